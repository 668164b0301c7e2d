// Each analog input block as a host sees it: write access by access state and
// mode, the fail-safe value's validity, the unit relation, the member
// entries its menus take from its collections, its tabs and its commands.
// The cases name block 1's items; every block runs them with its own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analog_input_blocks.h"
#include "support/commands.h"

namespace {

using namespace analog_input_blocks;

// The access state and write locking are set and expected as given, as values the whole device
// shares, while the target mode is block 1's item and goes through block() before every use.
constexpr DDLong kAccess = id::HMISTATELOCKING;
constexpr DDLong kLocking = id::phys_write_locking;
constexpr DDLong kMode = id::func1_AI_target_mode;
constexpr auto kRead = DD_OPERATION_READ;
constexpr auto kWrite = DD_OPERATION_WRITE;

// One device state and what it implies for the block under test; the cases run in table order on
// one device, and every case sets all three values anew, so no case depends on the one before.
struct AccessCase {
    const char* name;
    int accessState, writeLocking, mode;
    bool writeAccess;                   // WriteAccessCondition
    // Block 1's items that deciding the output value's handling reads, in order and with repeats,
    // so "service, MAN" expects the access state twice before the locking and the mode, and
    // "locked, MAN" stops after two reads of the access state.
    std::vector<DDLong> outputReads;    // the output value's handling
};

const AccessCase kAccessCases[] = {
    {"customer, MAN", 61955, 2457, 16, true, {kAccess, kLocking, kMode}},
    {"service, MAN", 61956, 2457, 16, true, {kAccess, kAccess, kLocking, kMode}},
    {"service, AUTO", 61956, 2457, 8, true, {kAccess, kAccess, kLocking, kMode}},
    {"customer, O/S", 61955, 2457, 128, true, {kAccess, kLocking, kMode}},
    {"locked, MAN", 61954, 2457, 16, false, {kAccess, kAccess}},
    {"customer, write locked, MAN", 61955, 0, 16, false, {kAccess, kLocking}},
};

// Writable with write access, whatever the mode.
constexpr DDLong kWriteAccessItems[] = {id::func1_AI_tag_desc, id::func1_AI_out_decimal_point, id::func1_AI_channel,
                                        id::func1_AI_pv_upper_range_value, id::func1_AI_alarm_hys};
// Writable in every state.
constexpr DDLong kAlwaysWritable[] = {id::func1_AI_strategy, id::func1_AI_alert_key, id::func1_AI_batch_id,
                                      id::func1_AI_batch_phase, id::func1_AI_pv_ftime, id::func1_AI_pv_lower_range_value,
                                      id::func1_AI_out_upper_range_value, id::func1_AI_lin_type, id::func1_AI_FSafeType,
                                      id::func1_AI_FSafeValue, id::func1_AI_out_unit_text};
// Never writable.
constexpr DDLong kReadOnly[] = {id::func1_AI_blk_object, id::func1_AI_blk_profile_rev, id::func1_AI_st_rev,
                                id::func1_AI_actual_mode, id::func1_AI_permitted_mode,
                                id::func1_AI_current_state_alarm_sum, id::func1_AI_hi_hi_alm_state,
                                id::func1_AI_lo_lo_alm_time_stamp, id::func1_AI_lo_alm_value};

using AnalogInputBlock = BlockTest;

// For each case every listed item must stay readable; only its write handling is compared, and the
// output value is checked last against a fresh log.
TEST_P(AnalogInputBlock, WriteAccessByAccessStateAndMode) {
    for (const AccessCase& c : kAccessCases) {
        SCOPED_TRACE(c.name);
        device.Set(kAccess, c.accessState);
        device.Set(kLocking, c.writeLocking);
        device.Set(block(kMode), c.mode);
        // A missing variable counts as not writable and also fails the readability expectation, so
        // an absent item is reported and not mistaken for a read-only one.
        const auto writable = [&](DDLong item) {
            auto variable = device.Variable(block(item));
            EXPECT_TRUE(variable && variable->getHandling(DD_HANDLING_READ)) << item;
            return variable && variable->getHandling(DD_HANDLING_WRITE);
        };
        // These items follow the case's write access alone: the same mode 16 gives true for
        // "customer, MAN" and false for "locked, MAN".
        for (DDLong item : kWriteAccessItems) EXPECT_EQ(writable(item), c.writeAccess) << item;
        for (DDLong item : kAlwaysWritable) EXPECT_TRUE(writable(item)) << item;
        for (DDLong item : kReadOnly) EXPECT_FALSE(writable(item)) << item;

        // Block 4's output value asks the mode alone.
        device.ClearLog();
        if (block.outputWritableInManualAlone) {
            // Block 4 follows the mode alone: "locked, MAN" gives writable because the mode is 16,
            // and "customer, O/S" gives not writable despite write access, each after one read of
            // block 4's target mode.
            EXPECT_EQ(writable(id::func1_AI_out_value), c.mode == 16);
            EXPECT_EQ(device.Reads(), block.Items({kMode}));
        } else {
            // Other blocks need both: "service, AUTO" has write access but mode 8, so the output
            // value is not writable there.
            EXPECT_EQ(writable(id::func1_AI_out_value), c.writeAccess && c.mode == 16);
            // The expected reads are mapped item by item, so the count and order of reads must
            // match the case exactly.
            EXPECT_EQ(device.Reads(), block.Items(c.outputReads));
        }
    }
}

TEST_P(AnalogInputBlock, FailSafeValueIsValidOnlyWhileTheFailSafeTypeIsZero) {
    // The type returns to 0 at the end, so validity has to come back after being false; it is
    // decided from the current type on each request and does not stay false.
    for (auto [type, valid] : {std::pair{0, true}, {1, false}, {2, false}, {0, true}}) {
        device.Set(block(id::func1_AI_FSafeType), type);
        // Clearing first leaves exactly the reads of one validity request, which must be a single
        // read of the block's fail-safe type.
        device.ClearLog();
        EXPECT_EQ(device.Valid(block(id::func1_AI_FSafeValue)), valid) << type;
        EXPECT_EQ(device.Reads(), block.Items({id::func1_AI_FSafeType}));
        // The type itself and the fail-safe tab stay valid whatever the type's value.
        EXPECT_TRUE(device.Valid(block(id::func1_AI_FSafeType)));
        EXPECT_TRUE(device.Valid(block(id::Tab_ro_func1_FSafe)));
    }
    // With the type's value missing on the host, the value cannot be decided valid.
    device.host().values().setMissing(block(id::func1_AI_FSafeType), true);
    EXPECT_FALSE(device.Valid(block(id::func1_AI_FSafeValue))) << "an unknown fail-safe type";
}

TEST_P(AnalogInputBlock, ChannelDecimalPointAndHysteresisTypes) {
    auto channel = device.Variable(block(id::func1_AI_channel));
    ASSERT_TRUE(channel);
    std::vector<DDLong> channels;
    // Only the enumerator values are compared; their texts are not checked here.
    for (const auto& [value, text] : Enumerators(*channel)) channels.push_back(value);
    // The list is the same on every block, and the first four values are the four blocks'
    // channelDefault values in block order, so each block defaults to a channel the others also
    // offer.
    EXPECT_EQ(channels, (std::vector<DDLong>{273, 277, 398, 285, 116, 281, 118, 120, 198, 289, 89, 96, 99}));
    EXPECT_EQ(channel->getTypeInfo()->getDefaultValue().getInt(), block.channelDefault);

    auto decimalPoint = device.Variable(block(id::func1_AI_out_decimal_point));
    ASSERT_TRUE(decimalPoint);
    const CDDDedicatedValueSet& dedicated = *decimalPoint->getTypeInfo()->getDedicatedValues();
    // Exactly eight dedicated values, 0 to 7, each described by its own digit.
    ASSERT_EQ(dedicated.getCount(), 8);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(dedicated.getItem(k)->getValue().getInt(), k);
        EXPECT_EQ(dedicated.getItem(k)->getDescription().str(), std::to_string(k));
    }
    // The decimal point declares no range, whereas the hysteresis below declares one, number 0.
    EXPECT_EQ(decimalPoint->getTypeInfo()->getMaxRangeNo(), -1);

    auto hysteresis = device.Variable(block(id::func1_AI_alarm_hys));
    ASSERT_TRUE(hysteresis);
    const CDDType& type = *hysteresis->getTypeInfo();
    EXPECT_STREQ(type.getDisplayFormat().ptr(), ".2f");
    EXPECT_STREQ(type.getEditFormat().ptr(), "%G");
    EXPECT_EQ(type.getMaxRangeNo(), 0);
    EXPECT_EQ(type.getMinValue(0).getDouble(), 0.0);
    // An empty maximum leaves the range open above its minimum of 0.
    EXPECT_TRUE(type.getMaxValue(0).isEmpty());
}

TEST_P(AnalogInputBlock, UnitRelationRereadsEverythingInTheOutputUnit) {
    // The relation is looked up through block(), and its unit must be the block's own output unit.
    auto relation = device.Calculate<CDDUnit>(block(id::AI_1_OUT_SCALE_UNIT));
    ASSERT_TRUE(relation);
    EXPECT_EQ(relation->getUnit()->getID(), block(id::func1_AI_out_unit));
    std::vector<DDLong> reread;
    // The reread items are collected in the relation's order, and the comparison below needs that
    // order.
    for (int i = 0; i < relation->getReread()->getCount(); ++i) reread.push_back(relation->getReread()->getItem(i)->getID());
    EXPECT_EQ(reread, block.Items({id::func1_AI_out_value, id::func1_AI_out_upper_range_value,
                                           id::func1_AI_out_lower_range_value, id::func1_AI_alarm_hys,
                                           id::func1_AI_hi_hi_lim, id::func1_AI_hi_lim, id::func1_AI_lo_lim,
                                           id::func1_AI_lo_lo_lim, id::func1_AI_hi_hi_alm_value,
                                           id::func1_AI_hi_alm_value, id::func1_AI_lo_alm_value,
                                           id::func1_AI_lo_lo_alm_value, id::func1_AI_FSafeValue}));
    // No log was cleared, so nothing since the device was built may have read the host, and
    // building the relation reads no value.
    EXPECT_TRUE(device.Reads().empty());
}

// ---------------------------------------------------------------- menus

struct EntryView {
    // The entry's definition ID, or 0 where the entry has none.
    DDLong item;
    bool readOnly;
    std::string description;
    // The defaulted comparison covers all three fields, so a vector comparison fails on any item,
    // read-only flag or description.
    bool operator==(const EntryView&) const = default;
};

// One view per menu item, in menu order, so the comparisons also check the order of entries.
std::vector<EntryView> Entries(const CDDMenu& menu) {
    std::vector<EntryView> entries;
    const CDDMenuItemList& items = *menu.getMenuItems();
    for (int i = 0; i < items.getCount(); ++i) {
        const CDDMenuItem& item = *items.getItem(i);
        // Only an entry's definition is taken from its item; the read-only flag and description
        // come straight from the menu item.
        entries.push_back({item.getDefinition() ? item.getDefinition()->getID() : 0, item.isReadOnly(),
                           item.getDescription().str()});
    }
    return entries;
}

// Block 1's entries as the block under test has them.
std::vector<EntryView> EntriesOf(const Block& block, std::vector<EntryView> block1Entries) {
    // Only the item is mapped; read-only flags and descriptions must be the same on every block.
    for (EntryView& entry : block1Entries) entry.item = block(entry.item);
    return block1Entries;
}

// Menus whose entries come from collection members need those collections registered before the
// first Menu call.
class AnalogInputMenus : public BlockTest {
protected:
    // The host keeps the collections with the members their callbacks give.
    AnalogInputMenus() {
        // Block 1's collection IDs are mapped to the block under test; the dereference needs each
        // calculation to succeed.
        for (DDLong collection : {id::func1, id::func1_short, id::func1_blank})
            device.host().objects().add(*device.Calculate<CDDCollection>(block(collection)));
    }
};

TEST_P(AnalogInputMenus, AlarmOverviewShowsTheBlankMembersAfterTheLimits) {
    // The log then holds only what building this menu asks of the host.
    device.ClearLog();
    auto menu = device.Menu(block(id::Page_alarm_overview_func1));
    ASSERT_TRUE(menu);
    // Twelve entries: the four limits come read-only, and the eight alarm states and values follow
    // them, none read-only.
    EXPECT_EQ(Entries(*menu),
              EntriesOf(block, {{id::func1_AI_hi_hi_lim, true, ""},
                                      {id::func1_AI_hi_lim, true, ""},
                                      {id::func1_AI_lo_lim, true, ""},
                                      {id::func1_AI_lo_lo_lim, true, ""},
                                      {id::func1_AI_hi_hi_alm_state, false, ""},
                                      {id::func1_AI_hi_alm_state, false, ""},
                                      {id::func1_AI_lo_alm_state, false, ""},
                                      {id::func1_AI_lo_lo_alm_state, false, ""},
                                      {id::func1_AI_hi_hi_alm_value, false, ""},
                                      {id::func1_AI_hi_alm_value, false, ""},
                                      {id::func1_AI_lo_alm_value, false, ""},
                                      {id::func1_AI_lo_lo_alm_value, false, ""}}));
    // The log reduced to the three kinds of call that show how the entries were resolved.
    const std::vector<std::string> lookUps =
        device.host().log().compactOf({"getCollection", "getCollectionMember", "getVariableValue"});
    // Twelve entries give 24 lookups, so the four limits cost none and each of the eight alarm
    // entries costs three: 8 times 3 is 24.
    ASSERT_EQ(lookUps.size(), 24u) << "collection, member, collection again per member entry; no value read";
    // The log names collections by decimal ID, so the expected calls are built from the mapped ID.
    const std::string blank = std::to_string(block(id::func1_blank));
    // The first alarm entry, hi_hi_alm_state, opens the log with its three lookups in the blank
    // collection.
    EXPECT_EQ(std::vector<std::string>(lookUps.begin(), lookUps.begin() + 3),
              (std::vector<std::string>{"getCollection(" + blank + ")",
                                        "getCollectionMember(" + blank + ", hi_hi_alm_state)",
                                        "getCollection(" + blank + ")"}));
}

// Blocks 2-4 show the alarm summary also at the end of the display group.
TEST_P(AnalogInputMenus, DisplayGroupsShowTheAlarmSummary) {
    // The description the alarm-summary entry carries in both groups, all its language segments in
    // one string of Windows-1252 bytes.
    const std::string alarmSummary = "Alarm Summary  |de|Summenalarm  |fr|Alarme group\xE9" "e  |it|Allarme cumulativo"
                                     "  |es|Alarma agrupada";
    // The output group ends with the alarm summary on every block.
    auto output = device.Menu(block(id::Group_display_func1_out));
    ASSERT_TRUE(output);
    EXPECT_EQ(Entries(*output), EntriesOf(block, {{id::func1_AI_actual_mode, false, ""},
                                                        {id::func1_AI_out_status_quality, true, ""},
                                                        {id::func1_AI_out_status_limit, true, ""},
                                                        {id::func1_AI_current_state_alarm_sum, false, alarmSummary}}));
    auto group = device.Menu(block(id::Group_display_func1));
    ASSERT_TRUE(group);
    std::vector<EntryView> groupEntries = {{id::BarVal_out_display_func1, false, ""},
                                           {id::func1_AI_out_status_quality, true, ""},
                                           {id::func1_AI_out_status_limit, true, ""}};
    // The group ends with the alarm summary only where the block says so, which in kBlocks is
    // blocks 2 to 4.
    if (block.displayGroupShowsAlarmSum) groupEntries.push_back({id::func1_AI_current_state_alarm_sum, false, alarmSummary});
    EXPECT_EQ(Entries(*group), EntriesOf(block, groupEntries));
}

// Only block 1 lists the unit-to-bus switch, in its offline read-only tab.
TEST_P(AnalogInputMenus, OnlyBlock1sOfflineReadOnlyTabListsTheUnitToBusSwitch) {
    for (auto [tab, listed] :
         {std::pair{id::Tab_ro_func1_offline, block.offlineTabListsSetUnitToBus}, {id::Tab_ro_func1, false}}) {
        auto menu = device.Menu(block(tab));
        ASSERT_TRUE(menu);
        std::vector<DDLong> items = EntryIds(*menu);
        std::vector<DDLong> expected = {id::func1_AI_st_rev, id::func1_AI_out_value, id::func1_AI_channel,
                                        id::func1_AI_out_unit, id::func1_AI_pv_ftime};
        // The switch stands after the five variables and before the six sub-tabs.
        if (listed) expected.push_back(id::PB_SET_UNIT_TO_BUS);
        for (DDLong sub : {id::Tab_ro_func1_batch, id::Tab_ro_func1_pv_range, id::Tab_ro_func1_outscale,
                           id::Tab_ro_func1_limits, id::Tab_ro_func1_FSafe, id::Tab_ro_func1_interface})
            expected.push_back(sub);
        // The whole list is mapped, so the switch, like the sub-tabs, becomes the block's own item
        // where it falls in a mapped range.
        expected = block.Items(expected);
        EXPECT_EQ(items, expected) << tab;
        const std::vector<EntryView> entries = Entries(*menu);
        for (std::size_t i = 0; i < entries.size(); ++i)
            EXPECT_EQ(entries[i].readOnly, i < expected.size() - 6) << tab << " entry " << i;
        // Both tabs are offline menus.
        EXPECT_EQ(menu->getAccess(), DD_ACCESS_OFFLINE);
    }
}

// ---------------------------------------------------------------- commands

// Block 1's command shape as the block under test has it.
CommandShape ShapeOf(const Block& block, CommandShape shape) {
    // Only IDs are mapped (the command, the addressed number and each item's variable); every
    // other field of the shape stays as block 1 has it.
    shape.command = block(shape.command);
    shape.addressing.number = block(shape.addressing.number);
    for (DataItemView& item : shape.items) item.variable = block(item.variable);
    return shape;
}

TEST_P(AnalogInputBlock, CommandsCarryTheirRecordsInRecordOrder) {
    // Block 1's function block as the addressed number; ShapeOf maps it to the block under test.
    const Addressing addressing = Addressing::Block(id::function_block_1);
    // The literal IDs 429 to 440 are mapped like the named items; the masks 0xFC and 0x03 split
    // one transferred value between quality and limit, and the second scale read carries
    // dummy_float_value where the scale write carries the two range values.
    const CommandShape shapes[] = {
        {id::read_func1_AI_blk, addressing, 0, kRead,
         PlainReferences({429, 430, 431, 432, 433, 434, 435, 436, 437, 438, 439, 440})},
        {id::write_func1_AI_pv_ftime, addressing, 16, kWrite, PlainReferences({id::func1_AI_pv_ftime})},
        {id::read_func1_AI_channel, addressing, 14, kRead, PlainReferences({id::func1_AI_channel})},
        {id::write_func1_AI_out, addressing, 10, kWrite,
         {{id::func1_AI_out_value}, {id::func1_AI_out_status_quality, 0xFC}, {id::func1_AI_out_status_limit, 0x03}}},
        {id::read_func1_AI_pv, addressing, 11, kRead,
         PlainReferences({id::func1_AI_pv_upper_range_value, id::func1_AI_pv_lower_range_value})},
        {id::write_func1_AI_out_scale, addressing, 12, kWrite,
         PlainReferences({id::func1_AI_out_upper_range_value, id::func1_AI_out_lower_range_value,
                          id::func1_AI_out_unit, id::func1_AI_out_decimal_point})},
        {id::read_func1_AI_out_scale_2, addressing, 12, kRead,
         PlainReferences({id::dummy_float_value, id::dummy_float_value, id::func1_AI_out_unit,
                          id::func1_AI_out_decimal_point})},
        {id::read_func1_AI_lo_alm, addressing, 32, kRead,
         PlainReferences({id::func1_AI_lo_alm_unacknowledged, id::func1_AI_lo_alm_state,
                          id::func1_AI_lo_alm_time_stamp, id::func1_AI_lo_alm_subcode, id::func1_AI_lo_alm_value})},
        {id::write_func1_AI_simulate, addressing, 34, kWrite,
         {{id::func1_AI_simulate_status_quality, 0xFC},
          {id::func1_AI_simulate_status_limit, 0x03},
          {id::func1_AI_simulate_value},
          {id::func1_AI_simulation_enabled}}},
        {id::write_func1_AI_lo_lo_lim, addressing, 27, kWrite, PlainReferences({id::func1_AI_lo_lo_lim})},
        {id::read_func1_AI_out_unit_text, addressing, 35, kRead, PlainReferences({id::func1_AI_out_unit_text})},
    };
    // Each shape is checked as the block under test has it.
    for (const CommandShape& shape : shapes) ExpectCommandShape(device, ShapeOf(block, shape));
}

// Every one of the 49 commands: the variables it carries are the ones the
// catalogue registered on that side, and the other side is empty.
TEST_P(AnalogInputBlock, TheCatalogueRegistersEveryCommandAsItCarriesIt) {
    // Five commands lie outside the contiguous range below and are listed by hand; the range adds
    // the other 44.
    std::vector<DDLong> commands = {id::read_func1_AI_pv_ftime, id::write_func1_AI_pv_ftime, id::read_func1_AI_channel,
                                    id::write_func1_AI_channel, id::read_func1_AI_out_scale_2};
    for (DDLong command = id::read_func1_AI_blk; command <= id::write_func1_AI_out_unit_text; ++command)
        commands.push_back(command);
    // The count fails first if the range's IDs do not span the expected 44 commands.
    ASSERT_EQ(commands.size(), 49u);
    // Block 1's commands are mapped to the block under test before each is calculated.
    for (DDLong command : block.Items(commands)) {
        auto calculated = device.Command(command);
        ASSERT_TRUE(calculated) << command;
        EXPECT_FALSE(TransferredItems(*calculated).empty()) << command;
        // Carried variables must match what the catalogue registered on the command's own
        // operation side, and the other side must be empty.
        ExpectRegisteredSets(device.host().objects(), command, calculated->getOperation(),
                             Variables(TransferredItems(*calculated)));
    }
}

// Both suites run once per block, named block1 to block4 by BlockName.
INSTANTIATE_TEST_SUITE_P(Blocks, AnalogInputBlock, testing::ValuesIn(kBlocks), BlockName);
INSTANTIATE_TEST_SUITE_P(Blocks, AnalogInputMenus, testing::ValuesIn(kBlocks), BlockName);

}  // namespace
