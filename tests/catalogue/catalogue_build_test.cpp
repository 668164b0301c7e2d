// The catalogue build as the host sees it: the objects in build order, each on
// its own service fetch, the command sets and the variable definition sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "commands/command_tables.h"
#include "frame/attribute_calculation.h"
#include "memory_host.h"
#include "support/component.h"
#include "support/listed_items.h"

namespace {

// Holds the variable ids in the order their definition sets are expected to be handed over. Each
// DD_VARIABLE_SET entry in the .def file expands to one element.
constexpr DDLong kVariableSetOrder[] = {
#define DD_VARIABLE_SET(id) id,
#include "catalogue/variable_set_order.def"
};

// The kinds in the order the build creates them.
constexpr enumDDObjectKind kBuildOrder[] = {DD_OBJECT_BLOCK, DD_OBJECT_VARIABLE,   DD_OBJECT_COMMAND,
                                            DD_OBJECT_MENU,  DD_OBJECT_METHOD,     DD_OBJECT_COLLECTION,
                                            DD_OBJECT_REFRESH};

// Returns the kind's position in kBuildOrder. Units take the refresh rank, so they keep their
// listed order among the refreshes. A kind missing from kBuildOrder gets 7, one past the end,
// which sorts it last.
int BuildRank(enumDDObjectKind kind) {
    if (kind == DD_OBJECT_UNIT) kind = DD_OBJECT_REFRESH;  // one relation list
    return int(std::find(std::begin(kBuildOrder), std::end(kBuildOrder), kind) - std::begin(kBuildOrder));
}

// Builds the expected log prefix. The stable sort groups the listed items by build rank and keeps
// their listed order within each rank. Each object is preceded by its own getObjectService entry,
// so the result has two entries per item.
std::vector<std::string> ExpectedAddObjects() {
    std::vector<ListedItem> items(std::begin(kListedItems), std::end(kListedItems));
    std::stable_sort(items.begin(), items.end(),
                     [](const ListedItem& a, const ListedItem& b) { return BuildRank(a.kind) < BuildRank(b.kind); });
    std::vector<std::string> calls;
    for (const ListedItem& item : items) {
        calls.push_back("getObjectService");
        calls.push_back("AddObject(" + std::to_string(item.id) + " " + item.name + ")");
    }
    return calls;
}

class CatalogueBuildTest : public testing::Test {
protected:
    void Build() {
        calculation->Init(&host);
        calculation->CreateObjects();
    }
    std::vector<std::string> Log() const { return const_cast<MemoryHost&>(host).log().compact(); }

    // Members are constructed in declaration order, so component and host exist before calculation
    // is created from component. They are destroyed in reverse, so calculation goes first.
    LoadedComponent component;
    MemoryHost host;
    std::unique_ptr<IDDAttributeCalculation> calculation{component.NewCalculation()};
};

TEST_F(CatalogueBuildTest, ObjectsArriveByKindThenIdEachOnItsOwnServiceFetch) {
    Build();
    const std::vector<std::string> log = Log();
    const std::vector<std::string> expected = ExpectedAddObjects();
    // This check stops the sub-range below from reading past the end of the log.
    ASSERT_GE(log.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + long(expected.size())), expected);
    // Index 1 is the first AddObject, because index 0 is the service fetch made for it.
    EXPECT_EQ(expected[1], "AddObject(25 physical_block)");
    EXPECT_EQ(expected.back(), "AddObject(1863 HMIACCESSCODE_to_HMISTATELOCKING)");
    // 1871 is the number of listed items, and each is added exactly once.
    EXPECT_EQ(host.log().count("AddObject"), 1871u);
}

TEST_F(CatalogueBuildTest, EachObjectGoesToTheServiceFetchedForIt) {
    // With a service per fetch, call.serial is read as the number of the fetch whose service took
    // the call. The kth AddObject must then carry serial k, which means no other fetch comes
    // between the objects.
    host.setServicePerFetch(true);
    Build();
    int serial = 0;
    for (const HostCall& call : host.log().calls()) {
        if (call.operation != "AddObject") continue;
        ++serial;
        ASSERT_EQ(call.serial, serial) << call.compact();
    }
    EXPECT_EQ(serial, 1871);
}

// Objects and command sets each go to a service fetched right before the
// call; the variable definition sets all go to the one service fetched for them.
TEST_F(CatalogueBuildTest, EveryHandOverGoesToTheServiceFetchedForIt) {
    host.setServicePerFetch(true);
    Build();
    std::map<std::string, int> handOvers;
    // lastFetched keeps the serial of the latest fetch. fetchUnused stays true from a fetch until
    // the first call made on it, so a second fetch with nothing in between is reported.
    int lastFetched = 0, variableSetService = 0;
    bool fetchUnused = false;
    for (const HostCall& call : host.log().calls()) {
        if (call.operation == "getObjectService") {
            EXPECT_FALSE(fetchUnused) << "a service fetched and not used before " << call.compact();
            lastFetched = call.serial;
            fetchUnused = true;
            continue;
        }
        ++handOvers[call.operation];
        if (call.operation == "putVariableDefinitions") {
            // The first variable set fixes the service. Every later set must use that same serial,
            // even though no fresh fetch comes before it.
            if (variableSetService == 0) variableSetService = lastFetched;
            ASSERT_EQ(call.serial, variableSetService) << call.compact();
        } else {
            ASSERT_TRUE(fetchUnused) << "no fresh service for " << call.compact();
            ASSERT_EQ(call.serial, lastFetched) << call.compact();
        }
        fetchUnused = false;
    }
    const std::map<std::string, int> expected = {{"AddObject", 1871},
                                                 {"putRequestDefinitions", 676},
                                                 {"putReplyDefinitions", 676},
                                                 {"putVariableDefinitions", 743}};
    EXPECT_EQ(handOvers, expected);
    // One fetch per object, two per command (request and reply) and one for all the variable sets:
    // 1871 + 1352 + 1 = 3224.
    EXPECT_EQ(lastFetched, 1871 + 2 * 676 + 1);
}

TEST_F(CatalogueBuildTest, ObjectsHaveTheClassOfTheirKind) {
    Build();
    std::map<enumDDObjectKind, int> counts;
    // Counts objects by the kind in their definition and checks that the dynamic class matches
    // that kind. The expected counts add up to 1871, the number of AddObject calls.
    for (const CDDObject* object : host.objects().inArrivalOrder()) {
        const CDDDefinition* definition = object->getcDefinition();
        ++counts[definition->getKind()];
        switch (definition->getKind()) {
            case DD_OBJECT_BLOCK: EXPECT_TRUE(dynamic_cast<const CDDBlock*>(object)); break;
            case DD_OBJECT_VARIABLE: EXPECT_TRUE(dynamic_cast<const CDDVariable*>(object)); break;
            case DD_OBJECT_COMMAND: EXPECT_TRUE(dynamic_cast<const CDDCommand*>(object)); break;
            case DD_OBJECT_MENU: EXPECT_TRUE(dynamic_cast<const CDDMenu*>(object)); break;
            case DD_OBJECT_METHOD: EXPECT_TRUE(dynamic_cast<const CDDMethod*>(object)); break;
            case DD_OBJECT_COLLECTION: EXPECT_TRUE(dynamic_cast<const CDDCollection*>(object)); break;
            case DD_OBJECT_REFRESH: EXPECT_TRUE(dynamic_cast<const CDDRefresh*>(object)); break;
            case DD_OBJECT_UNIT: EXPECT_TRUE(dynamic_cast<const CDDUnit*>(object)); break;
            default: ADD_FAILURE() << "unexpected kind " << definition->getKind() << " of " << definition->getID();
        }
    }
    const std::map<enumDDObjectKind, int> expected = {
        {DD_OBJECT_BLOCK, 8},   {DD_OBJECT_VARIABLE, 743},   {DD_OBJECT_COMMAND, 676}, {DD_OBJECT_MENU, 360},
        {DD_OBJECT_METHOD, 51}, {DD_OBJECT_COLLECTION, 21}, {DD_OBJECT_REFRESH, 2},   {DD_OBJECT_UNIT, 10}};
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(dynamic_cast<const CDDRefresh*>(host.objects().find(333)) != nullptr, true);
    EXPECT_EQ(dynamic_cast<const CDDUnit*>(host.objects().find(1862)) != nullptr, true);
    EXPECT_EQ(dynamic_cast<const CDDBlock*>(host.objects().find(25))->getBlockKind(), DD_BLOCK_KIND_STANDARD);
}

struct VariableCase {
    DDLong id;
    enumDDVariableType type;
    std::vector<int> classCodesSet;
};

TEST_F(CatalogueBuildTest, VariablesCarryTheirTypeAndExactlyTheClassBitsOfTheirMask) {
    Build();
    // Class code k in a mask is bit k. For example, 16896 = 512 + 16384 gives codes 9 and 14, and
    // 33280 = 512 + 32768 gives 9 and 15. The loop checks every code below DD_CLASS_CODE_COUNT, so
    // an extra bit set would also fail.
    const VariableCase cases[] = {
        {42, DD_TYPE_ENUMERATED, {9, 14}},  // mask 16896
        {173, DD_TYPE_STRING, {2}},         // mask 4
        {1687, DD_TYPE_FLOAT, {2, 9}},      // mask 516
        {12, DD_TYPE_UNSIGNED, {12}},       // mask 4096
        {545, DD_TYPE_FLOAT, {9, 15}},      // mask 33280
        {477, DD_TYPE_TIME_VALUE, {9, 14}},
    };
    for (const VariableCase& c : cases) {
        const auto* variable = dynamic_cast<const CDDVariable*>(host.objects().find(c.id));
        ASSERT_NE(variable, nullptr) << c.id;
        ASSERT_NE(variable->getTypeInfo(), nullptr);
        EXPECT_EQ(variable->getTypeInfo()->getType(), c.type) << c.id;
        for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code) {
            const bool expected = std::count(c.classCodesSet.begin(), c.classCodesSet.end(), code) > 0;
            EXPECT_EQ(variable->getClass()->getClassInfo(code), expected) << c.id << " code " << code;
        }
    }
}

TEST_F(CatalogueBuildTest, EveryCommandHandsOverARequestAndAReplySetOnFreshFetches) {
    Build();
    const std::vector<std::string> log = Log();
    // Skips the object section, which has two entries per object (fetch plus AddObject).
    const std::size_t first = 2 * 1871;
    std::vector<std::string> expected;
    for (const ListedItem& item : kListedItems) {
        if (item.kind != DD_OBJECT_COMMAND) continue;
        const std::string command = std::to_string(item.id) + " " + item.name;
        // The command hands over its data items on one side, an empty set on the other.
        std::string request = "[]", reply = "[]";
        const CommandRow* row = FindCommandRow(item.id);
        ASSERT_NE(row, nullptr) << command;
        std::string variables;
        for (const CommandDataItemRow& data : row->items) {
            if (!variables.empty()) variables += ' ';
            variables += std::to_string(data.variable);
        }
        (row->operation == DD_OPERATION_WRITE ? request : reply) = "[" + variables + "]";
        // Each command adds four entries in listed order: fetch, request, fetch, reply, with
        // transaction number 0.
        expected.insert(expected.end(), {"getObjectService", "putRequestDefinitions(" + command + ", 0, " + request + ")",
                                         "getObjectService", "putReplyDefinitions(" + command + ", 0, " + reply + ")"});
    }
    ASSERT_GE(log.size(), first + expected.size());
    EXPECT_EQ(std::vector<std::string>(log.begin() + long(first), log.begin() + long(first + expected.size())),
              expected);
    ASSERT_EQ(host.objects().requestSets.size(), 676u);
    EXPECT_EQ(host.objects().requestSets.front().command, 20);
    EXPECT_EQ(host.objects().replySets.back().command, 1877);
    for (const TransactionSetRecord& record : host.objects().requestSets) EXPECT_EQ(record.transaction, 0);
}

TEST_F(CatalogueBuildTest, VariableDefinitionSetsFollowTheirOrderOnOneServiceFetch) {
    Build();
    const std::vector<std::string> log = Log();
    // Skips 2 entries per object and 4 per command (3742 + 2704 = 6446). One fetch and 743 set
    // entries must then end the log exactly.
    const std::size_t start = 2 * 1871 + 4 * 676;
    ASSERT_EQ(log.size(), start + 1 + 743) << host.log().text();
    EXPECT_EQ(log[start], "getObjectService");
    const std::vector<VariableSetRecord>& sets = host.objects().variableSets;
    ASSERT_EQ(sets.size(), 743u);
    // Positions count from 1 in hand-over order.
    const std::pair<int, DDLong> positions[] = {{1, 114}, {51, 1493}, {80, 1412}, {117, 266}, {250, 429}, {743, 1881}};
    for (auto [position, id] : positions) EXPECT_EQ(sets[std::size_t(position - 1)].variable, id) << position;
    for (const VariableSetRecord& set : sets) EXPECT_EQ(set.size, 0);
    std::vector<DDLong> handedOver;
    for (const VariableSetRecord& set : sets) handedOver.push_back(set.variable);
    EXPECT_EQ(handedOver, std::vector<DDLong>(std::begin(kVariableSetOrder), std::end(kVariableSetOrder)));
}

TEST_F(CatalogueBuildTest, AHostThatRefusesObjectsChangesNothingAndASecondBuildDoesNothing) {
    // With adds refused, the host stores no objects, yet the build still makes every AddObject
    // call and hands over every variable set. Afterwards, a second CreateObjects on the same
    // calculation logs nothing at all.
    host.objects().setRefuseAdds(true);
    Build();
    EXPECT_EQ(host.objects().size(), 0u);
    EXPECT_EQ(host.log().count("AddObject"), 1871u);
    EXPECT_EQ(host.objects().variableSets.size(), 743u);
    host.log().clear();
    calculation->CreateObjects();
    EXPECT_TRUE(host.log().empty());
}

TEST(CatalogueDefinitionTableTest, HoldsEveryItemsDefinitionUnderItsId) {
    MemoryHost host;
    // Uses the concrete class without a loaded component so that Definition can be called on it
    // directly.
    CDDAttributeCalculation calculation;
    calculation.Init(&host);
    calculation.CreateObjects();
    for (const ListedItem& item : kListedItems) {
        const CDDDefinition* definition = calculation.Definition(item.id);
        ASSERT_NE(definition, nullptr) << item.id;
        EXPECT_EQ(definition->getID(), item.id);
        EXPECT_STREQ(definition->getName().ptr(), item.name);
        EXPECT_EQ(definition->getKind(), item.kind);
    }
    EXPECT_EQ(calculation.Definition(0), nullptr);
    // Id 0 and the ids 1706 to 1715 must have no entry, so lookups for them return null.
    for (DDLong id = 1706; id <= 1715; ++id) EXPECT_EQ(calculation.Definition(id), nullptr) << id;
}

TEST(CatalogueDefinitionTableTest, WithoutAHostNothingIsBuilt) {
    CDDAttributeCalculation calculation;
    // CreateObjects without a prior Init builds no definitions.
    calculation.CreateObjects();
    for (const ListedItem& item : kListedItems) ASSERT_EQ(calculation.Definition(item.id), nullptr);
}

}  // namespace
