// What the host holds at the moment of each hand-over of the catalogue build:
// the item's definition already stands in the table when its object arrives,
// the command references and variable sets carry the table's own definitions,
// and every command's sets are the variables its own callback transfers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/attribute_calculation.h"
#include "support/commands.h"

namespace {

// A host that checks each hand-over against the component's definition table
// while the call is running.
class TableCheckingHost : public IDDCalculationHost, public IDDObjectService {
public:
    // Keeps a reference to the calculation, so the calculation must outlive this host; the test
    // declares it first.
    explicit TableCheckingHost(const CDDAttributeCalculation& calculation) : m_calculation(calculation) {}

    IDDMethodContext* CreateMethodContext(int) override { return nullptr; }
    // The host is its own object service, so every fetch returns this same object.
    IDDObjectService* getObjectService() override { return this; }
    IDDErrorReporter* getErrorReporter() override { return nullptr; }

    // Looks up the arriving id in the table while the call runs. A missing entry, or a different
    // kind or name, means the object arrived before its definition was stored. Failures are
    // collected as text, and the test compares the list to empty at the end.
    int AddObject(CDDObject* object) override {
        const CDDDefinition* arrived = object->getcDefinition();
        const CDDDefinition* stored = m_calculation.Definition(arrived->getID());
        ++objects;
        if (!stored || stored->getKind() != arrived->getKind() || stored->getName().str() != arrived->getName().str())
            failures.push_back("object " + std::to_string(arrived->getID()) + " arrived before its definition");
        return 0;
    }
    int putRequestDefinitions(CDDTransactionRef* reference, CDDDefinitionSet* set) override {
        return CheckCommandSet(*reference, *set);
    }
    int putReplyDefinitions(CDDTransactionRef* reference, CDDDefinitionSet* set) override {
        return CheckCommandSet(*reference, *set);
    }
    int putVariableDefinitions(CDDDefinition* variable, CDDDefinitionSet* set) override {
        ++variableSets;
        // Compares pointers rather than contents, so the set must be keyed by the very definition
        // object the table holds.
        if (variable != m_calculation.Definition(variable->getID()))
            failures.push_back("variable set " + std::to_string(variable->getID()) + " not on the table's definition");
        if (set->getCount() != 0)
            failures.push_back("variable set " + std::to_string(variable->getID()) + " not empty");
        return 0;
    }
    CDDBlock* getBlock(int, CDDDefinition*) override { return nullptr; }
    CDDCollection* getCollection(int, CDDDefinition*) override { return nullptr; }
    CDDObject* getCollectionMember(int, CDDCollection*, CStrPP) override { return nullptr; }
    CDDCommonVariant* getVariableValue(int, CDDDefinition*) override { return nullptr; }

    int objects = 0;
    int commandSets = 0;
    int variableSets = 0;
    std::vector<std::string> failures;

private:
    // Serves both request and reply sets. The reference must carry transaction number 0 and name a
    // stored command of the same name, and every item in the set must resolve to a stored
    // variable.
    int CheckCommandSet(const CDDTransactionRef& reference, const CDDDefinitionSet& set) {
        ++commandSets;
        const CDDDefinition& command = reference.getCommand();
        const CDDDefinition* stored = m_calculation.Definition(command.getID());
        if (reference.getNumber() != 0 || !stored || stored->getKind() != DD_OBJECT_COMMAND ||
            stored->getName().str() != command.getName().str())
            failures.push_back("command set of " + std::to_string(command.getID()) + " on a wrong reference");
        for (int i = 0; i < set.getCount(); ++i) {
            const CDDDefinition* variable = m_calculation.Definition(set.getItem(i)->getID());
            if (!variable || variable->getKind() != DD_OBJECT_VARIABLE)
                failures.push_back("command set of " + std::to_string(command.getID()) + " names a non-variable");
        }
        return 0;
    }

    const CDDAttributeCalculation& m_calculation;
};

TEST(CatalogueHandOverTest, EachHandOverFindsTheTablesOwnDefinitions) {
    CDDAttributeCalculation calculation;
    TableCheckingHost host(calculation);
    calculation.Init(&host);
    calculation.CreateObjects();
    // These counts show every hand-over reached the host: one per object, two per command and one
    // per variable set.
    EXPECT_EQ(host.objects, 1871);
    EXPECT_EQ(host.commandSets, 2 * 676);
    EXPECT_EQ(host.variableSets, 743);
    EXPECT_EQ(host.failures, std::vector<std::string>{});
}

std::vector<DDLong> Carried(const CDDDataItemList* list) {
    // A null list counts as no variables, which matches the empty side registered for a command.
    return list ? Variables(DataItems(*list)) : std::vector<DDLong>{};
}

// The registration and the command's callback read one source: the variables
// registered on each side are the ones the command's transaction carries
// there, for every command.
TEST(CatalogueHandOverTest, EveryCommandRegistersTheVariablesItsCallbackCarries) {
    Device device;
    const MemoryObjectStore& objects = device.host().objects();
    int commands = 0;
    for (const CDDObject* stored : objects.inArrivalOrder()) {
        if (stored->getcDefinition()->getKind() != DD_OBJECT_COMMAND) continue;
        ++commands;
        const DDLong id = stored->getcDefinition()->getID();
        // Builds each stored command afresh and compares the request and reply of its first
        // transaction with the variables the build registered for that id.
        std::unique_ptr<CDDCommand> command = device.Command(id);
        ASSERT_TRUE(command) << id;
        const CDDTransactionSet* transactions = command->getTransactionSet();
        ASSERT_TRUE(transactions && transactions->getCount() > 0) << id;
        const CDDTransaction& transaction = *transactions->getItem(0);
        EXPECT_EQ(RegisteredVariables(objects.requestSets, id), Carried(transaction.getRequest()))
            << "request of " << id;
        EXPECT_EQ(RegisteredVariables(objects.replySets, id), Carried(transaction.getReply())) << "reply of " << id;
    }
    EXPECT_EQ(commands, 676);
}

}  // namespace
