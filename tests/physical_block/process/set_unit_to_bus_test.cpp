// The set-unit-to-bus function: the write rule of PB_SET_UNIT_TO_BUS over the
// channels and the volume-flow unit, the post-write re-read with its abort
// points, and the offline derivation of the four blocks' output units.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "support/device.h"

namespace {

class SetUnitToBusTest : public testing::Test {
protected:
    void SetAccess(int state, int writeLocking) {
        device.Set(id::HMISTATELOCKING, state);
        device.Set(id::phys_write_locking, writeLocking);
    }
    // Position 0 to 3 of channels goes to the AI channel of func1 to func4.
    void SetChannels(const int (&channels)[4]) {
        const DDLong items[] = {id::func1_AI_channel, id::func2_AI_channel, id::func3_AI_channel, id::func4_AI_channel};
        for (int block = 0; block < 4; ++block) device.Set(items[block], channels[block]);
    }
    // The method-context entries of the host log as compact strings. These are compared whole
    // against the expected lists built below.
    std::vector<std::string> MethodCalls() { return device.host().log().compact(HostInterface::METHOD_CONTEXT); }
    // What the host holds for a variable: set by the test or saved by the method.
    CDDCommonVariant Held(const std::string& name) {
        // An unset name gives a default-constructed variant instead of null, so callers can read
        // getInt or getFloat directly.
        const CDDCommonVariant* value = device.Stored(name);
        return value ? *value : CDDCommonVariant();
    }

    Device device;
};

// A null list gives an empty vector; otherwise the ids come in list order.
std::vector<DDLong> ActionIds(const CDDDefinitionList* list) {
    std::vector<DDLong> ids;
    for (int i = 0; list && i < list->getCount(); ++i) ids.push_back(list->getItem(i)->getID());
    return ids;
}

// ---------------------------------------------------------------- write rule

TEST_F(SetUnitToBusTest, WritableUnlessABlockMeasuresVolumeFlowInACustomUnit) {
    constexpr DDLong kState = id::HMISTATELOCKING, kLocking = id::phys_write_locking, kUnit = id::trans1_volume_flow_units_vn;
    constexpr DDLong kCh1 = id::func1_AI_channel, kCh2 = id::func2_AI_channel, kCh3 = id::func3_AI_channel,
                     kCh4 = id::func4_AI_channel;
    // reads is the full sequence of host reads made by calculating PB_SET_UNIT_TO_BUS.
    struct BranchCase {
        const char* name;
        int state, writeLocking;
        int channels[4];
        int unit;
        bool writable;
        std::vector<DDLong> reads;
    };
    // Access is checked first. Under write access the channels are read in block order until one
    // is 273; only then is the unit item read. The unit reads trace a comparison against the
    // custom codes 57355 to 57358 in turn, stopping at a match: 57355 takes one read, 57357 three,
    // and 57358 and the standard 1349 four. With no 273 channel, all four channels are read and
    // the unit never is.
    const BranchCase cases[] = {
        {"locked: no channel read", 61954, 2457, {273, 273, 273, 273}, 57355, false, {kState, kState}},
        {"write locking on", 61956, 0, {273, 273, 273, 273}, 57355, false, {kState, kState, kLocking}},
        {"no volume flow: unit not read", 61955, 2457, {277, 285, 5, 99}, 57355, true,
         {kState, kLocking, kCh1, kCh2, kCh3, kCh4}},
        {"block 1 volume flow, custom per second", 61955, 2457, {273, 285, 5, 99}, 57355, false,
         {kState, kLocking, kCh1, kUnit}},
        {"block 3 volume flow, custom per hour", 61955, 2457, {277, 285, 273, 99}, 57357, false,
         {kState, kLocking, kCh1, kCh2, kCh3, kUnit, kUnit, kUnit}},
        {"block 3 volume flow, standard unit", 61956, 2457, {277, 285, 273, 99}, 1349, true,
         {kState, kState, kLocking, kCh1, kCh2, kCh3, kUnit, kUnit, kUnit, kUnit}},
        {"block 4 volume flow, custom per day", 61955, 2457, {5, 5, 5, 273}, 57358, false,
         {kState, kLocking, kCh1, kCh2, kCh3, kCh4, kUnit, kUnit, kUnit, kUnit}},
    };
    for (const BranchCase& c : cases) {
        SetAccess(c.state, c.writeLocking);
        SetChannels(c.channels);
        device.Set(kUnit, c.unit);
        // Cleared after all setup writes, so Reads holds only the reads of this calculation.
        device.ClearLog();
        auto variable = device.Variable(id::PB_SET_UNIT_TO_BUS);
        ASSERT_TRUE(variable);
        EXPECT_TRUE(variable->getHandling(DD_HANDLING_READ)) << c.name;
        EXPECT_EQ(variable->getHandling(DD_HANDLING_WRITE), c.writable) << c.name;
        EXPECT_EQ(device.Reads(), c.reads) << c.name;
    }
}

TEST_F(SetUnitToBusTest, VariablesCarryTheirEnumerationsAndActions) {
    // Both selectors show the same two choices. They differ in size, default and class, as checked
    // below.
    const std::vector<std::pair<DDLong, std::string>> choices = {{0, "Cancel"}, {1, "Set Unit to Bus"}};
    SetAccess(61955, 2457);
    SetChannels({5, 5, 5, 5});

    auto online = device.Variable(id::PB_SET_UNIT_TO_BUS);
    EXPECT_STREQ(online->getLabel().ptr(), "Set Unit to Bus");
    EXPECT_EQ(Enumerators(*online), choices);
    EXPECT_EQ(online->getTypeInfo()->getSize(), 1);
    EXPECT_EQ(online->getTypeInfo()->getMaxEnumIndex(), 1);
    EXPECT_TRUE(online->getTypeInfo()->getDefaultValue().isEmpty());
    EXPECT_TRUE(online->getClass()->getClassInfo(DD_CLASS_CONTAINED));
    // The online parameter triggers the bus re-read after a write. The offline selector triggers
    // the derivation after an edit instead, and each has no action of the other kind.
    EXPECT_EQ(ActionIds(online->getPostWriteActions()), std::vector<DDLong>{id::PB_SET_UNIT_TO_BUS_PostWrite});
    EXPECT_EQ(online->getPostEditActions(), nullptr);

    auto offline = device.Variable(id::SetUnitToBusOffline);
    EXPECT_STREQ(offline->getLabel().ptr(), "Set Unit to Bus");
    EXPECT_EQ(Enumerators(*offline), choices);
    EXPECT_EQ(offline->getTypeInfo()->getMaxEnumIndex(), 0);
    EXPECT_EQ(offline->getTypeInfo()->getDefaultValue().getInt(), 0);
    EXPECT_FALSE(offline->getTypeInfo()->getDefaultValue().isEmpty());
    for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code)
        EXPECT_EQ(offline->getClass()->getClassInfo(code), code == DD_CLASS_LOCAL);
    EXPECT_EQ(ActionIds(offline->getPostEditActions()), std::vector<DDLong>{id::SetUnitToBusOfflineMeth});
    EXPECT_EQ(offline->getPostWriteActions(), nullptr);

    // Deciding validity for these three makes no host calls at all.
    for (DDLong item : {id::PB_SET_UNIT_TO_BUS, id::SetUnitToBusOffline, id::dummy_float_value}) {
        device.ClearLog();
        EXPECT_TRUE(device.Valid(item));
        EXPECT_TRUE(device.Calls().empty()) << item;
    }
}

TEST_F(SetUnitToBusTest, OfflineSelectorIsWritableUnderWriteAccessOnly) {
    // The same access rows as the process values. The offline selector's write access depends only
    // on them, not on the channels or the volume-flow unit.
    for (auto [state, writeLocking, writable] : {std::tuple{61955, 2457, true}, std::tuple{61956, 2457, true},
                                                 std::tuple{61956, 0, false}, std::tuple{61954, 2457, false}}) {
        SetAccess(state, writeLocking);
        auto offline = device.Variable(id::SetUnitToBusOffline);
        EXPECT_TRUE(offline->getHandling(DD_HANDLING_READ));
        EXPECT_EQ(offline->getHandling(DD_HANDLING_WRITE), writable) << state << "/" << writeLocking;
    }
}

TEST_F(SetUnitToBusTest, FillerVariableHasAnEmptyLabelAndKeepsItsHandling) {
    // The clone is given a label and handling first, so the test can see which ones the
    // calculation overwrites.
    std::unique_ptr<CDDVariable> filler(device.host().objects().cloneAs<CDDVariable>(id::dummy_float_value));
    filler->putLabel("arrived");
    filler->putHandling(DD_HANDLING_WRITE, false);
    filler->putHandling(DD_HANDLING_READ, true);
    // The calculation works in place and returns the object it was given.
    ASSERT_EQ(device.component().CalculateVariable(0, filler.get()), filler.get());
    // The label set before is replaced by the empty one, while the handling set before is left as
    // it was.
    EXPECT_STREQ(filler->getLabel().ptr(), "");
    EXPECT_TRUE(filler->getHandling(DD_HANDLING_READ));
    EXPECT_FALSE(filler->getHandling(DD_HANDLING_WRITE));
    const CDDType& type = *filler->getTypeInfo();
    EXPECT_EQ(type.getType(), DD_TYPE_FLOAT);
    EXPECT_STREQ(type.getDisplayFormat().ptr(), "%G");
    EXPECT_STREQ(type.getEditFormat().ptr(), "%G");
    EXPECT_EQ(type.getMaxRangeNo(), -1);
    EXPECT_TRUE(filler->getClass()->getClassInfo(DD_CLASS_CONTAINED));
    EXPECT_TRUE(device.Calls().empty());
}

TEST_F(SetUnitToBusTest, MethodsAreContainedAndAlwaysValid) {
    struct MethodCase {
        DDLong id;
        const char* label;
        enumDDAccessType access;
    };
    const MethodCase cases[] = {
        {id::PB_SET_UNIT_TO_BUS_PostWrite, "", DD_ACCESS_ONLINE},
        {id::meth_set_unit_to_bus, "Set Unit to Bus  |de|Set Unit to Bus  |fr|Set Unit to Bus  |it|Set Unit to Bus",
         DD_ACCESS_OFFLINE},
        {id::SetUnitToBusOfflineMeth, "SetUnitToBusOfflineMeth", DD_ACCESS_OFFLINE},
    };
    // The most restrictive access setup: methods stay valid and still make no host calls.
    SetAccess(61954, 0);
    for (const MethodCase& c : cases) {
        device.ClearLog();
        auto method = device.Method(c.id);
        ASSERT_TRUE(method);
        EXPECT_STREQ(method->getLabel().ptr(), c.label);
        EXPECT_STREQ(method->getHelp().ptr(), "");
        EXPECT_EQ(method->getAccess(), c.access) << c.id;
        for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code)
            EXPECT_EQ(method->getClass()->getClassInfo(code), code == DD_CLASS_CONTAINED) << c.id;
        EXPECT_TRUE(method->getValidity());
        EXPECT_TRUE(device.Calls().empty()) << c.id;
    }
}

// ---------------------------------------------------------------- post-write re-read

const char* const kRereads[] = {
    "read_PB_SET_UNIT_TO_BUS",   "read_func1_AI_out_scale_2", "read_func1_AI_out_scale",
    "read_func2_AI_out_scale_2", "read_func2_AI_out_scale",   "read_func3_AI_out_scale_2",
    "read_func3_AI_out_scale",   "read_func4_AI_out_scale_2", "read_func4_AI_out_scale",
};

// The expected log: Begin, then one ReadCommand and one isAborted per command sent. After an abort
// come ProcessAbort(0) and putResult(-2), and getResult always comes last. For example, three
// commands with an abort give ten entries.
std::vector<std::string> RereadCalls(int commandsSent, bool aborted) {
    std::vector<std::string> calls = {"Begin(387 PB_SET_UNIT_TO_BUS_PostWrite, 0)"};
    for (int i = 0; i < commandsSent; ++i) {
        calls.push_back(std::string("ReadCommand(") + kRereads[i] + ")");
        calls.push_back("isAborted");
    }
    if (aborted) {
        calls.push_back("ProcessAbort(0)");
        calls.push_back("putResult(-2)");
    }
    calls.push_back("getResult");
    return calls;
}

TEST_F(SetUnitToBusTest, PostWriteRereadsTheParameterAndEachBlocksOutputScale) {
    // The result is 0, and every method context opened for the run is closed again.
    EXPECT_EQ(device.Execute(id::PB_SET_UNIT_TO_BUS_PostWrite), 0);
    EXPECT_EQ(MethodCalls(), RereadCalls(9, false));
    EXPECT_EQ(device.host().openMethodContexts(), 0);
}

TEST_F(SetUnitToBusTest, PostWriteStopsAtAnAbortReportedAfterAnyCommand) {
    // With abortAtCancellable set to n, the abort is reported after the nth command. The method
    // sends no further command and returns -2, for each n from the first command to the ninth.
    for (int abortAt = 1; abortAt <= 9; ++abortAt) {
        device.host().script().abortAtCancellable = abortAt;
        device.ClearLog();
        EXPECT_EQ(device.Execute(id::PB_SET_UNIT_TO_BUS_PostWrite), -2) << abortAt;
        EXPECT_EQ(MethodCalls(), RereadCalls(abortAt, true)) << abortAt;
        EXPECT_EQ(device.host().openMethodContexts(), 0);
    }
}

TEST_F(SetUnitToBusTest, PostWriteWithTheAbortFlagSetSendsAllNineCommands) {
    for (int abortAt : {1, 5, 9}) {
        device.host().script().abortAtCancellable = abortAt;
        device.ClearLog();
        // With Execute's second argument true, aborts scripted at 1, 5 and 9 are not acted on: all
        // nine commands go out and the result stays 0.
        EXPECT_EQ(device.Execute(id::PB_SET_UNIT_TO_BUS_PostWrite, true), 0) << abortAt;
        EXPECT_EQ(MethodCalls(), RereadCalls(9, false)) << abortAt;
    }
}

TEST_F(SetUnitToBusTest, EmptyMethodOnlyBeginsAndReturnsTheResult) {
    // The third argument to Execute appears as the second field of the Begin entry.
    EXPECT_EQ(device.Execute(id::meth_set_unit_to_bus, false, 7), 0);
    EXPECT_EQ(MethodCalls(), (std::vector<std::string>{"Begin(391 meth_set_unit_to_bus, 7)", "getResult"}));
    EXPECT_EQ(device.host().openMethodContexts(), 0);
}

// ---------------------------------------------------------------- offline derivation

struct ChannelCase {
    // unit is the code the method must write into each block's out_unit for this channel.
    int channel;
    const char* unitItem;  // null: a fixed code
    int unit;
};

// The unit items hold distinct codes so that each row shows which one it read.
const ChannelCase kChannelUnitMap[] = {
    {273, "trans1_volume_flow_units_vn", 57356},
    {277, "trans1_mass_flow_units_vn", 1322},
    {398, "SYSUNITSTDVOLFLOW", 1524},
    {285, "SYSUNITTEMPERATURE", 1001},
    {116, "SYSUNITHEATFLOW", 1190},
    {281, "SYSUNITDENSITY", 1103},
    {118, "SYSUNITSPECENTHALPY", 1214},
    {120, "SYSUNITPRESSURE", 1142},
    {198, nullptr, 1997},
    {289, "trans1_vortex_frequency_units", 1081},
    {89, "SYSUNITTEMPERATURE", 1001},
    {96, nullptr, 57364},
    {99, nullptr, 1997},
    {5, nullptr, 1010},
    {0, nullptr, 1010},
};

// Block n's process-value limits: -n.5 and n00.25.
float LowerLimit(int block) { return -(block + 0.5f); }
// Quarters and halves are exact in float, so the limits survive the copy, and EXPECT_EQ on them
// holds exactly.
float UpperLimit(int block) { return block * 100 + 0.25f; }

// Default stream formatting, e.g. 300.25 gives "300.25". The expected put strings must format a
// value the same way the host log does.
std::string Shown(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Order per run: read the selector, reset it to 0, then per block read the channel, read the unit
// item if any, put the unit, and copy the lower then the upper limit. SaveValues and getResult
// come last. A channel with a unit item gives 3 + 4·7 + 2 = 33 entries.
std::vector<std::string> DerivationCalls(const ChannelCase& c) {
    std::vector<std::string> calls = {"Begin(393 SetUnitToBusOfflineMeth, 0)", "getIntValue(SetUnitToBusOffline)",
                                      "putIntValue(SetUnitToBusOffline, 0)"};
    for (int block = 1; block <= 4; ++block) {
        const std::string prefix = "func" + std::to_string(block) + "_AI_";
        calls.push_back("getIntValue(" + prefix + "channel)");
        if (c.unitItem) calls.push_back(std::string("getIntValue(") + c.unitItem + ")");
        calls.push_back("putIntValue(" + prefix + "out_unit, " + std::to_string(c.unit) + ")");
        calls.push_back("getFloatValue(" + prefix + "pv_lower_range_value)");
        calls.push_back("putFloatValue(" + prefix + "out_lower_range_value, " + Shown(LowerLimit(block)) + ")");
        calls.push_back("getFloatValue(" + prefix + "pv_upper_range_value)");
        calls.push_back("putFloatValue(" + prefix + "out_upper_range_value, " + Shown(UpperLimit(block)) + ")");
    }
    calls.push_back("SaveValues");
    calls.push_back("getResult");
    return calls;
}

class OfflineDerivationTest : public SetUnitToBusTest {
protected:
    // Every unit item is seeded with its own code, and every block with its own limits. A row can
    // then show both which item was read and which block's limits were copied.
    OfflineDerivationTest() {
        for (const ChannelCase& c : kChannelUnitMap)
            if (c.unitItem) device.Set(c.unitItem, CDDCommonVariant(c.unit));
        for (int block = 1; block <= 4; ++block) {
            const std::string prefix = "func" + std::to_string(block) + "_AI_";
            device.Set(prefix + "pv_lower_range_value", CDDCommonVariant(LowerLimit(block)));
            device.Set(prefix + "pv_upper_range_value", CDDCommonVariant(UpperLimit(block)));
        }
    }
    int OutputUnit(int block) { return Held("func" + std::to_string(block) + "_AI_out_unit").getInt(); }
};

TEST_F(OfflineDerivationTest, EachChannelGivesItsUnitThenTheLimitsAreCopiedAndSaved) {
    for (const ChannelCase& c : kChannelUnitMap) {
        // Set again on each pass, because the method resets the selector to 0.
        device.Set("SetUnitToBusOffline", CDDCommonVariant(1));
        SetChannels({c.channel, c.channel, c.channel, c.channel});
        device.ClearLog();
        EXPECT_EQ(device.Execute(id::SetUnitToBusOfflineMeth), 0) << c.channel;
        EXPECT_EQ(MethodCalls(), DerivationCalls(c)) << c.channel;
        // The request is consumed: the selector is 0 after the derivation.
        EXPECT_EQ(Held("SetUnitToBusOffline").getInt(), 0);
        for (int block = 1; block <= 4; ++block) {
            const std::string prefix = "func" + std::to_string(block) + "_AI_";
            EXPECT_EQ(OutputUnit(block), c.unit) << c.channel;
            EXPECT_EQ(Held(prefix + "out_lower_range_value").getFloat(), LowerLimit(block));
            EXPECT_EQ(Held(prefix + "out_upper_range_value").getFloat(), UpperLimit(block));
        }
    }
    EXPECT_EQ(device.host().openMethodContexts(), 0);
}

TEST_F(OfflineDerivationTest, BlocksFollowTheirOwnChannels) {
    device.Set("SetUnitToBusOffline", CDDCommonVariant(1));
    // Different channels per block. Each out_unit follows its own channel, including the
    // fixed-code channels 99, 198, 96 and 5.
    SetChannels({99, 198, 96, 5});
    EXPECT_EQ(device.Execute(id::SetUnitToBusOfflineMeth), 0);
    EXPECT_EQ(OutputUnit(1), 1997);
    EXPECT_EQ(OutputUnit(2), 1997);
    EXPECT_EQ(OutputUnit(3), 57364);
    EXPECT_EQ(OutputUnit(4), 1010);
}

// Without the request only the save happens; there is nothing to cancel, so
// an abort changes nothing either.
TEST_F(OfflineDerivationTest, SelectorOtherThanOneOnlySaves) {
    // With selector 0 or 2, the selector is read and the values are saved; nothing is reset,
    // written or sent. An abort scripted at the first cancellable step never comes into play,
    // whatever the flag.
    for (int selector : {0, 2}) {
        for (bool abortFlag : {false, true}) {
            device.Set("SetUnitToBusOffline", CDDCommonVariant(selector));
            device.host().script().abortAtCancellable = 1;
            device.ClearLog();
            EXPECT_EQ(device.Execute(id::SetUnitToBusOfflineMeth, abortFlag), 0);
            EXPECT_EQ(MethodCalls(), (std::vector<std::string>{"Begin(393 SetUnitToBusOfflineMeth, 0)",
                                                               "getIntValue(SetUnitToBusOffline)", "SaveValues",
                                                               "getResult"}))
                << selector;
            EXPECT_EQ(Held("SetUnitToBusOffline").getInt(), selector);
        }
    }
}

TEST_F(OfflineDerivationTest, ASecondRequestRepeatsTheDerivation) {
    // The unit item changes between two requests. Each run reads it again, so the second
    // derivation gives the new unit.
    SetChannels({273, 273, 273, 273});
    for (int unit : {1349, 57355}) {
        device.Set("trans1_volume_flow_units_vn", CDDCommonVariant(unit));
        device.Set("SetUnitToBusOffline", CDDCommonVariant(1));
        EXPECT_EQ(device.Execute(id::SetUnitToBusOfflineMeth), 0);
        for (int block = 1; block <= 4; ++block) EXPECT_EQ(OutputUnit(block), unit);
    }
}

}  // namespace
