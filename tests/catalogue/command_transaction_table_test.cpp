// The command transaction table as the host receives it at catalogue build
// time, over all 676 commands: one request and one reply set per command on
// transaction 0, in ascending command ID, each equal entry for entry to the
// data items the command's own calculation carries; the counts of each stage
// of the registration; and the rows that show its shapes (status byte split,
// fillers named twice, block headers, status placeholders).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "catalogue/item_ids.h"
#include "memory_host.h"
#include "support/commands.h"
#include "support/component.h"
#include "support/listed_items.h"

namespace {

std::vector<DDLong> CommandIds() {
    std::vector<DDLong> ids;
    for (const ListedItem& item : kListedItems)
        if (item.kind == DD_OBJECT_COMMAND) ids.push_back(item.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::string NameOf(DDLong id) {
    for (const ListedItem& item : kListedItems)
        if (item.id == id) return item.name;
    return "?";
}

// The component catalogued once against an in-memory host, with the whole log
// of the build kept.
class CommandTransactionTableTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        component = new LoadedComponent;
        host = new MemoryHost;
        calculation = component->NewCalculation();
        calculation->Init(host);
        host->setComponent(calculation);
        calculation->CreateObjects();
    }
    static void TearDownTestSuite() {
        host->setComponent(nullptr);
        calculation->Exit();
        delete calculation;
        delete host;
        delete component;
    }

    static const MemoryObjectStore& Objects() { return host->objects(); }

    // The command calculated as a host asks for it, on a fresh copy.
    static std::unique_ptr<CDDCommand> Calculated(DDLong id) {
        std::unique_ptr<CDDCommand> command(Objects().cloneAs<CDDCommand>(id));
        if (!command || calculation->CalculateCommand(0, command.get()) != command.get()) return nullptr;
        return command;
    }

    // The set that travels with the command, as registered.
    static std::vector<DDLong> Transferred(DDLong id, enumDDCommandOperationType operation) {
        return RegisteredVariables(TransferredSets(Objects(), operation), id);
    }

    static LoadedComponent* component;
    static MemoryHost* host;
    static IDDAttributeCalculation* calculation;
};

LoadedComponent* CommandTransactionTableTest::component = nullptr;
MemoryHost* CommandTransactionTableTest::host = nullptr;
IDDAttributeCalculation* CommandTransactionTableTest::calculation = nullptr;

// Request then reply, command after command in ascending ID, each on
// transaction 0, all after the last object and before the first variable set.
TEST_F(CommandTransactionTableTest, EveryCommandHandsOverRequestThenReplyInAscendingId) {
    std::vector<std::string> handOvers;
    std::size_t lastObject = 0, firstSet = 0, lastSet = 0, firstVariableSet = 0, position = 0;
    for (const HostCall& call : host->log().calls()) {
        ++position;
        if (call.operation == "AddObject") lastObject = position;
        if (call.operation == "putVariableDefinitions" && firstVariableSet == 0) firstVariableSet = position;
        if (call.operation != "putRequestDefinitions" && call.operation != "putReplyDefinitions") continue;
        if (firstSet == 0) firstSet = position;
        lastSet = position;
        ASSERT_TRUE(call.item) << call.compact();
        ASSERT_EQ(call.args.size(), 1u) << call.compact();
        handOvers.push_back(call.operation + " " + std::to_string(call.item->id) + " " + call.item->name + " " +
                            call.args[0].text);
    }
    std::vector<std::string> expected;
    for (DDLong id : CommandIds()) {
        const std::string command = std::to_string(id) + " " + NameOf(id) + " 0";
        expected.push_back("putRequestDefinitions " + command);
        expected.push_back("putReplyDefinitions " + command);
    }
    EXPECT_EQ(handOvers, expected);
    EXPECT_EQ(expected.size(), 2u * 676);
    EXPECT_LT(lastObject, firstSet);
    EXPECT_LT(lastSet, firstVariableSet);
}

// The registered sets equal, entry for entry and with repeats, the variables
// of the calculated command's transaction 0: the travelling side holds its
// data items, the other side is empty on both counts.
TEST_F(CommandTransactionTableTest, RegisteredSetsEqualTheCalculatedTransactionOfEveryCommand) {
    int compared = 0;
    for (DDLong id : CommandIds()) {
        SCOPED_TRACE(testing::Message() << "command " << id << " " << NameOf(id));
        const std::unique_ptr<CDDCommand> command = Calculated(id);
        ASSERT_TRUE(command);
        ASSERT_NE(command->getTransactionSet(), nullptr);
        ASSERT_EQ(command->getTransactionSet()->getCount(), 1);
        EXPECT_EQ(command->getTransactionSet()->getItem(0)->getNumber(), 0);
        const std::vector<DDLong> transferred = Variables(TransferredItems(*command));
        EXPECT_FALSE(transferred.empty());
        EXPECT_EQ(Transferred(id, command->getOperation()), transferred);
        EXPECT_TRUE(UntransferredListEmpty(*command));
        EXPECT_TRUE(RegisteredVariables(UntransferredSets(Objects(), command->getOperation()), id).empty());
        const std::string name = NameOf(id);
        EXPECT_EQ(name.rfind(command->getOperation() == DD_OPERATION_WRITE ? "write_" : "read_", 0), 0u);
        ++compared;
    }
    EXPECT_EQ(compared, 676);
    for (const TransactionSetRecord& record : Objects().requestSets) EXPECT_EQ(record.transaction, 0);
    for (const TransactionSetRecord& record : Objects().replySets) EXPECT_EQ(record.transaction, 0);
}

// What one stage of the registration hands over.
struct StageCounts {
    DDLong first, last;
    int commands, reads, writes, requestInsertions, replyInsertions, largestSet;
};

StageCounts CountStage(const MemoryObjectStore& objects, DDLong first, DDLong last) {
    StageCounts counts{first, last, 0, 0, 0, 0, 0, 0};
    for (DDLong id : CommandIds()) {
        if (id < first || id > last) continue;
        ++counts.commands;
        const std::vector<DDLong> request = RegisteredVariables(objects.requestSets, id);
        const std::vector<DDLong> reply = RegisteredVariables(objects.replySets, id);
        // Exactly one side is filled; the write commands fill the request.
        if (!request.empty() && reply.empty()) ++counts.writes;
        if (request.empty() && !reply.empty()) ++counts.reads;
        counts.requestInsertions += int(request.size());
        counts.replyInsertions += int(reply.size());
        counts.largestSet = std::max({counts.largestSet, int(request.size()), int(reply.size())});
    }
    return counts;
}

TEST_F(CommandTransactionTableTest, EachStageHandsOverItsCounts) {
    const StageCounts stages[] = {
        // first, last, commands, reads, writes, request + reply insertions, largest set
        {20, 252, 99, -1, -1, -1, -1, 12},
        {253, 506, 99, -1, -1, -1, -1, 12},
        {20, 506, 198, 126, 72, 74, 169, 12},
        {507, 837, 99, 59, 40, 64, 155, 12},
        {838, 1159, 99, 59, 40, 69, 161, 12},
        {1160, 1419, 99, 61, 38, 43, 132, 12},
        {1420, 1587, 99, 54, 45, 45, 59, 2},
        {1588, 1877, 82, 54, 28, 28, 65, 12},
    };
    for (const StageCounts& expected : stages) {
        SCOPED_TRACE(testing::Message() << "commands " << expected.first << "-" << expected.last);
        const StageCounts counts = CountStage(Objects(), expected.first, expected.last);
        EXPECT_EQ(counts.commands, expected.commands);
        if (expected.reads >= 0) {
            EXPECT_EQ(counts.reads, expected.reads);
            EXPECT_EQ(counts.writes, expected.writes);
            EXPECT_EQ(counts.requestInsertions, expected.requestInsertions);
            EXPECT_EQ(counts.replyInsertions, expected.replyInsertions);
        }
        EXPECT_EQ(counts.largestSet, expected.largestSet);
    }
}

// Among the commands 20-506 the reply sets hold 1 to 12 variables, 111 of them
// one; the request sets 1 or 2, 70 of them one.
TEST_F(CommandTransactionTableTest, FirstTwoStagesSetSizes) {
    std::vector<int> replySizes, requestSizes;
    for (DDLong id : CommandIds()) {
        if (id > 506) break;
        const std::vector<DDLong> request = RegisteredVariables(Objects().requestSets, id);
        const std::vector<DDLong> reply = RegisteredVariables(Objects().replySets, id);
        (request.empty() ? replySizes : requestSizes).push_back(int(request.empty() ? reply.size() : request.size()));
    }
    EXPECT_EQ(std::count(replySizes.begin(), replySizes.end(), 1), 111);
    EXPECT_EQ(*std::min_element(replySizes.begin(), replySizes.end()), 1);
    EXPECT_EQ(*std::max_element(replySizes.begin(), replySizes.end()), 12);
    EXPECT_EQ(std::count(requestSizes.begin(), requestSizes.end(), 1), 70);
    EXPECT_EQ(std::count(requestSizes.begin(), requestSizes.end(), 2), 2);
    EXPECT_EQ(requestSizes.size(), 72u);
}

struct TellingRow {
    DDLong command;
    enumDDCommandOperationType operation;
    std::vector<DDLong> variables;  // the filled set, in order
};

constexpr auto R = DD_OPERATION_READ;
constexpr auto W = DD_OPERATION_WRITE;

std::vector<DDLong> IdRange(DDLong first, DDLong last) {
    std::vector<DDLong> ids;
    for (DDLong id = first; id <= last; ++id) ids.push_back(id);
    return ids;
}

TEST_F(CommandTransactionTableTest, TellingRowsHandOverTheirVariablesInOrder) {
    using namespace id;
    const TellingRow rows[] = {
        // the first command registered
        {20, R, IdRange(phys_software_rev_000, phys_software_rev_rest)},
        {64, W, {phys_tag_desc}},
        // a status placeholder after the value
        {250, W, {PROCPARAOPNPRESSURE, DynDummyInt1}},
        // block headers of twelve variables
        {61, R, IdRange(phys_blk_reserve, phys_blk_num_view_lists)},
        {497, R, IdRange(func1_AI_blk_reserve, func1_AI_blk_num_view_lists)},
        {662, R, IdRange(func2_AI_blk_reserve, func2_AI_blk_num_view_lists)},
        {1144, R,
         {func5_TOT_blk_reserve, func5_TOT_blk_object, func5_TOT_blk_parent_class, func5_TOT_blk_class,
          func5_TOT_blk_dd_reference, func5_TOT_blk_dd_rev, func5_TOT_blk_profile, func5_TOT_blk_profile_rev,
          func5_TOT_blk_execution_time, func5_TOT_blk_num_parameters, func5_TOT_blk_index_view_1,
          func5_TOT_blk_num_view_lists}},
        {1345, R,
         {trans1_blk_reserve, trans1_blk_object, trans1_blk_parent_class, trans1_blk_class, trans1_blk_dd_reference,
          trans1_blk_dd_rev, trans1_blk_profile, trans1_blk_profile_rev, trans1_blk_execution_time,
          trans1_blk_highest_rel_offset, trans1_blk_index_view_1, trans1_blk_num_view_lists}},
        // one variable on both sides of the boundary between the first two stages
        {252, R, {SYSUNITPRESSURE}},
        {253, W, {SYSUNITPRESSURE}},
        {506, W, {func1_AI_target_mode}},
        // a status byte split into quality and limit
        {511, R, {func1_AI_out_value, func1_AI_out_status_quality, func1_AI_out_status_limit}},
        {537, R,
         {func1_AI_simulate_status_quality, func1_AI_simulate_status_limit, func1_AI_simulate_value,
          func1_AI_simulation_enabled}},
        {538, W,
         {func1_AI_simulate_status_quality, func1_AI_simulate_status_limit, func1_AI_simulate_value,
          func1_AI_simulation_enabled}},
        {1032, R,
         {func4_AI_simulate_status_quality, func4_AI_simulate_status_limit, func4_AI_simulate_value,
          func4_AI_simulation_enabled}},
        {1158, R, {func5_TOT_total_value, func5_TOT_total_status_quality, func5_TOT_total_status_limit}},
        {1303, W, {func6_TOT_total_value, func6_TOT_total_status_quality, func6_TOT_total_status_limit}},
        {1393, R, {trans1_volume_flow_value, trans1_volume_flow_status_quality, trans1_volume_flow_status_limit}},
        // a filler named twice, in the places of the range values
        {515, R,
         {func1_AI_out_upper_range_value, func1_AI_out_lower_range_value, func1_AI_out_unit,
          func1_AI_out_decimal_point}},
        {547, R, {dummy_float_value, dummy_float_value, func1_AI_out_unit, func1_AI_out_decimal_point}},
        {712, R, {dummy_float_value, dummy_float_value, func2_AI_out_unit, func2_AI_out_decimal_point}},
        {877, R, {dummy_float_value, dummy_float_value, func3_AI_out_unit, func3_AI_out_decimal_point}},
        // alarm records of five variables
        {533, R,
         {func1_AI_hi_hi_alm_unacknowledged, func1_AI_hi_hi_alm_state, func1_AI_hi_hi_alm_time_stamp,
          func1_AI_hi_hi_alm_subcode, func1_AI_hi_hi_alm_value}},
        {863, R,
         {func3_AI_hi_hi_alm_unacknowledged, func3_AI_hi_hi_alm_state, func3_AI_hi_hi_alm_time_stamp,
          func3_AI_hi_hi_alm_subcode, func3_AI_hi_hi_alm_value}},
        // variables whose IDs lie above the command's own
        {1388, R, {trans1_nominal_size_units}},
        {1409, W, {trans1_vortex_frequency_units}},
        // value reads with the status placeholder
        {1424, R, {trans1_volume_flow_value_vn, DynDummyInt1}},
        {1435, R, {trans1_mass_flow_value_vn, DynDummyInt1}},
        {1446, R, {MEASVARDENSITY, DynDummyInt1}},
        {1457, R, {MEASVARTEMPERATURE, DynDummyInt1}},
        {1468, R, {trans1_vortex_frequency_value, DynDummyInt1}},
        // the last command: a block record read through fillers of each width
        {1877, R,
         {__QLX__dummy__8bit, __QLX__dummy__8bit, __QLX__dummy__8bit, __QLX__dummy__8bit, __QLX__dummy__32bit,
          __QLX__dummy__16bit, __QLX__dummy__16bit, __QLX__phys_profile_rev, __QLX__dummy__8bit,
          __QLX__dummy__16bit, __QLX__dummy__16bit, __QLX__dummy__8bit}},
    };
    for (const TellingRow& row : rows) ExpectRegisteredSets(Objects(), row.command, row.operation, row.variables);
    EXPECT_EQ(CommandIds().front(), 20);
    EXPECT_EQ(CommandIds().back(), 1877);
}

}  // namespace
