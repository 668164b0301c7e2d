// Every item's own callback agrees with the item list: a variable gets the
// list's type code and exactly the class bits of its mask, whatever the host
// holds; every entry, data item and member names an item of the catalogue.
#include <gtest/gtest.h>

#include "support/device.h"

namespace {

// One row per DD_VARIABLE entry of catalogue/items.def; the name argument is dropped, so rows are
// matched to the device's variables by ID alone, and the mask is kept as an int whose bit n
// answers class code n.
struct ListedVariable {
    DDLong id;
    enumDDVariableType type;
    int mask;
};

constexpr ListedVariable kVariables[] = {
#define DD_VARIABLE(id, name, type, mask) {id, enumDDVariableType(type), mask},
#include "catalogue/items.def"
};

// Host states under which the callbacks take their different branches.
void SetState(Device& device, int state) {
    // The three states give HMISTATELOCKING three different values, and only state 1 clears
    // phys_write_locking; hardware write protection stays 0 throughout, so only the locking values
    // vary between states.
    device.Set(id::HMISTATELOCKING, state == 0 ? 61954 : state == 1 ? 61955 : 61956);
    device.Set(id::phys_write_locking, state == 1 ? 0 : 2457);
    device.Set(id::phys_hw_write_protection, 0);
}

// Each state is run in turn because the type and class callbacks may branch on the locking values;
// the expected answer is the same in all three.
TEST(ItemAgreementTest, VariablesGetTheListsTypeAndExactlyTheirMasksClassBits) {
    Device device;
    for (int state = 0; state < 3; ++state) {
        SetState(device, state);
        for (const ListedVariable& listed : kVariables) {
            auto variable = device.Variable(listed.id);
            ASSERT_TRUE(variable) << listed.id;
            ASSERT_NE(variable->getTypeInfo(), nullptr) << listed.id;
            EXPECT_EQ(variable->getTypeInfo()->getType(), listed.type) << listed.id;
            // Bit `code` of the mask gives the expected answer: mask 16896 is 16384 + 512, bits 14
            // and 9, so only class codes 9 and 14 must report true.
            for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code)
                EXPECT_EQ(variable->getClass()->getClassInfo(code), (listed.mask >> code & 1) != 0)
                    << listed.id << " class code " << code;
        }
    }
}

// A definition is known only if it is non-null, an object with its ID is stored in the host, and
// that object's definition carries the same name, so a right ID under a wrong name still fails.
bool Known(Device& device, const CDDDefinition* definition) {
    if (!definition) return false;
    const CDDObject* stored = device.host().objects().find(definition->getID());
    return stored && stored->getcDefinition()->getName().str() == definition->getName().str();
}

// Walks every stored object in arrival order under state 2 and checks the references each kind
// carries.
TEST(ItemAgreementTest, EntriesDataItemsAndActionsNameCatalogueItems) {
    Device device;
    SetState(device, 2);
    for (const CDDObject* stored : device.host().objects().inArrivalOrder()) {
        const DDLong item = stored->getcDefinition()->getID();
        switch (stored->getcDefinition()->getKind()) {
            case DD_OBJECT_MENU: {
                auto menu = device.Menu(item);
                const CDDMenuItemList* entries = menu->getMenuItems();
                // A null entry list counts as no entries and passes.
                for (int i = 0; entries && i < entries->getCount(); ++i)
                    EXPECT_TRUE(Known(device, entries->getItem(i)->getDefinition())) << "menu " << item << " entry " << i;
                break;
            }
            case DD_OBJECT_COMMAND: {
                auto command = device.Command(item);
                const CDDTransactionSet* transactions = command->getTransactionSet();
                // A command without a transaction set is passed over rather than failed; one that
                // has a set must hold exactly one transaction.
                if (!transactions) break;  // still pending
                ASSERT_EQ(transactions->getCount(), 1) << item;
                for (const CDDDataItemList* list : {transactions->getItem(0)->getRequest(), transactions->getItem(0)->getReply()})
                    for (int i = 0; list && i < list->getCount(); ++i)
                        EXPECT_TRUE(Known(device, list->getItem(i)->getReference()->getDefinition())) << "command " << item;
                break;
            }
            case DD_OBJECT_VARIABLE: {
                auto variable = device.Variable(item);
                // Post-edit, post-read and post-write action lists are checked alike, and a
                // missing list is skipped.
                for (const CDDDefinitionList* actions : {variable->getPostEditActions(), variable->getPostReadActions(),
                                                         variable->getPostWriteActions()})
                    for (int i = 0; actions && i < actions->getCount(); ++i)
                        EXPECT_TRUE(Known(device, actions->getItem(i))) << "variable " << item;
                break;
            }
            default: break;
        }
    }
}

}  // namespace
