// Units of the transducer block: the flow-assignment rule of the low-flow
// cut-off, the selectors' enumerator texts against the units their chains
// set, and the unit relations.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "support/device.h"

namespace {

// The values the low-flow assignment is set to in the cases below.
constexpr int kOff = 61440;
constexpr int kMassFlow = 61456;
constexpr int kVolumeFlow = 61457;
constexpr int kCorrectedVolumeFlow = 61458;

// A `unitItem` of 0 means no unit item is set or expected to be read; `unit` is the unit text the
// cut-off must show.
struct AssignmentCase {
    const char* name;
    std::optional<int> assignment;  // none: the host has no value
    DDLong unitItem;                // 0: no unit item is read
    int unitCode;
    const char* unit;
};

// Each assignment takes its unit from its own chain. 1524 gives "Nm³/h" under corrected volume
// flow but an empty unit under mass flow, and an unknown volume code also gives an empty unit. Off
// gives a single blank rather than an empty unit. An assignment of 0 or a missing one reads no
// unit item and gives an empty unit.
const AssignmentCase kAssignments[] = {
    {"off_one_blank", kOff, 0, 0, " "},
    {"mass_chain_text", kMassFlow, id::trans1_mass_flow_units_vn, 1321, "g/day"},
    {"mass_last_code", kMassFlow, id::trans1_mass_flow_units_vn, 33287, "ton/day"},
    {"mass_with_corrected_code", kMassFlow, id::trans1_mass_flow_units_vn, 1524, ""},
    {"volume", kVolumeFlow, id::trans1_volume_flow_units_vn, 1349, "m\xB3/h"},
    {"volume_unknown_code", kVolumeFlow, id::trans1_volume_flow_units_vn, 1322, ""},
    {"corrected_chain_text", kCorrectedVolumeFlow, id::SYSUNITSTDVOLFLOW, 33025, "Sm\xB3/min"},
    {"corrected_first_codes", kCorrectedVolumeFlow, id::SYSUNITSTDVOLFLOW, 1524, "Nm\xB3/h"},
    {"other_assignment", 0, 0, 0, ""},
    {"missing_assignment", std::nullopt, 0, 0, ""},
};

class FlowAssignmentUnitTest : public testing::TestWithParam<AssignmentCase> {};

// The selector is read once after the write access; only the assigned flow's
// unit item follows it.
TEST_P(FlowAssignmentUnitTest, ReadsOnlyTheAssignedFlowsUnitItem) {
    const AssignmentCase& c = GetParam();
    Device device;
    // This state and write-locking pair grant write access, so the write-access reads come first
    // in the expected order.
    device.Set(id::HMISTATELOCKING, 61955);
    device.Set(id::phys_write_locking, 2457);
    if (c.assignment) {
        device.Set(id::PROCPARAASSIGNLOWFLOW, *c.assignment);
    } else {
        device.host().values().setMissing(id::PROCPARAASSIGNLOWFLOW);
    }
    if (c.unitItem) device.Set(c.unitItem, c.unitCode);

    auto cutoff = device.Variable(id::trans1_low_flow_cutoff_vn);
    ASSERT_TRUE(cutoff);
    EXPECT_STREQ(cutoff->getConstantUnit().ptr(), c.unit);
    std::vector<DDLong> reads = {id::HMISTATELOCKING, id::phys_write_locking, id::PROCPARAASSIGNLOWFLOW};
    // The unit item is read last, and only when the case has one.
    if (c.unitItem) reads.push_back(c.unitItem);
    EXPECT_EQ(device.Reads(), reads);
    // The cut-off is writable in every case here, including off and a missing assignment.
    EXPECT_TRUE(cutoff->getHandling(DD_HANDLING_WRITE));
}

// Valid unless the cut-off is assigned to nothing; each request reads anew.
TEST_P(FlowAssignmentUnitTest, ValidUnlessOff) {
    const AssignmentCase& c = GetParam();
    Device device;
    if (c.assignment) {
        device.Set(id::PROCPARAASSIGNLOWFLOW, *c.assignment);
    } else {
        device.host().values().setMissing(id::PROCPARAASSIGNLOWFLOW);
    }
    // Comparing an empty optional with `kOff` gives false, so the missing case is tested on its
    // own line below.
    const bool off = c.assignment == kOff;
    const bool missing = !c.assignment;
    EXPECT_EQ(device.Valid(id::trans1_low_flow_cutoff_vn), !off && !missing);
    // Validity reads the assignment once and nothing else, and no access state at all.
    EXPECT_EQ(device.Reads(), std::vector<DDLong>{id::PROCPARAASSIGNLOWFLOW});
    // The profile's cut-off stays valid whatever the assignment, even off or missing.
    EXPECT_TRUE(device.Valid(id::trans1_low_flow_cutoff)) << "the profile's cut-off stays valid";
}

INSTANTIATE_TEST_SUITE_P(Assignments, FlowAssignmentUnitTest, testing::ValuesIn(kAssignments),
                         [](const auto& info) { return std::string(info.param.name); });

// A code whose selector entry and unit text differ: the selector offers one
// text, the values that follow it show the other.
struct SplitCase {
    DDLong selector;
    DDLong value;
    int code;
    const char* entry;
    const char* unit;
};

// Code 1321 offers "g/d" in the selector but shows "g/day" on the value; codes such as 33284 or
// 1349 show the same text in both places.
const SplitCase kSplits[] = {
    {id::trans1_mass_flow_units_vn, id::trans1_mass_flow_value_vn, 1321, "g/d", "g/day"},
    {id::trans1_mass_flow_units_vn, id::trans1_mass_flow_lo_limit, 33281, "oz/m (US)", "oz/min"},
    {id::trans1_mass_flow_units_vn, id::trans1_mass_flow_hi_limit, 33285, "ton/m", "ton/min"},
    {id::trans1_mass_flow_units_vn, id::trans1_mass_flow_value_vn, 33284, "ton/s", "ton/s"},
    {id::SYSUNITDENSITY, id::MEASVARDENSITY, 1103, "kg/L", "kg/l"},
    {id::SYSUNITDENSITY, id::TB_DENSITY_LO_LIM, 1430, "lb/ImpGal", "lb/gal 1430"},
    {id::SYSUNITDENSITY, id::TB_DENSITY_HI_LIM, 34311, "lb/US bbl NORM.", "llb/US bbl NORM."},
    {id::SYSUNITTEMPERATURE, id::MEASVARTEMPERATURE, 1000, "K", "|en|K"},
    {id::SYSUNITTEMPERATURE, id::TB_TEMPERATURE_HI_LIM, 1003, "\xB0R", "|en|R"},
    {id::trans1_vortex_frequency_units, id::trans1_vortex_frequency_value, 1080, "MHz", "MHz"},
    {id::trans1_volume_flow_units_vn, id::trans1_volume_flow_upper_limit_vn, 1349, "m\xB3/h", "m\xB3/h"},
};

std::string EntryText(const CDDVariable& selector, DDLong code) {
    for (const auto& [value, text] : Enumerators(selector))
        if (value == code) return text;
    return "<none>";
}

TEST(TransducerUnitTextTest, SelectorEntryAndChainTextKeepTheirOwnTexts) {
    Device device;
    for (const SplitCase& c : kSplits) {
        device.Set(c.selector, c.code);
        auto selector = device.Variable(c.selector);
        ASSERT_TRUE(selector);
        EXPECT_EQ(EntryText(*selector, c.code), c.entry) << c.selector << " " << c.code;
        // Clears the log so that `Reads` below covers only the dependent value's request.
        device.ClearLog();
        auto value = device.Variable(c.value);
        ASSERT_TRUE(value);
        EXPECT_STREQ(value->getConstantUnit().ptr(), c.unit) << c.value << " " << c.code;
        const std::vector<DDLong> reads = device.Reads();
        // The value's chain reads its selector exactly once, and that read is the last one.
        EXPECT_EQ(std::count(reads.begin(), reads.end(), c.selector), 1) << c.value;
        EXPECT_EQ(reads.back(), c.selector) << c.value;
    }
}

TEST(TransducerUnitTextTest, ACodeOutsideTheTableLeavesTheEmptyUnit) {
    Device device;
    // Every selector is set to 1078, a code none of their tables maps to a unit.
    for (DDLong selector : {id::trans1_mass_flow_units_vn, id::SYSUNITDENSITY, id::SYSUNITTEMPERATURE,
                            id::trans1_vortex_frequency_units, id::trans1_volume_flow_units_vn})
        device.Set(selector, 1078);
    for (DDLong value : {id::trans1_mass_flow_value_vn, id::MEASVARDENSITY, id::TB_TEMPERATURE_LO_LIM,
                         id::trans1_vortex_frequency_value, id::trans1_volume_flow_value_vn}) {
        auto variable = device.Variable(value);
        ASSERT_TRUE(variable);
        // Each dependent value then shows an empty unit rather than failing.
        EXPECT_STREQ(variable->getConstantUnit().ptr(), "") << value;
    }
}

// Selectors list their codes in table order, which is not always ascending.
TEST(TransducerUnitTextTest, SelectorsListTheirTablesInOrder) {
    Device device;
    // `last` of 0 skips the check of the last code; the volume selector uses that.
    struct {
        DDLong selector;
        std::size_t count;
        DDLong first, last;
        int defaultCode;
    } const selectors[] = {
        {id::trans1_mass_flow_units_vn, 24, 1318, 33287, 1322},
        {id::trans1_volume_flow_units_vn, 88, 1347, 0, 1349},
        {id::trans1_nominal_size_units, 2, 1013, 1019, 1013},
        {id::trans1_vortex_frequency_units, 3, 1077, 1080, 1077},
        {id::SYSUNITDENSITY, 20, 1097, 34316, 1103},
        {id::SYSUNITTEMPERATURE, 4, 1000, 1003, 1000},
    };
    for (const auto& s : selectors) {
        auto selector = device.Variable(s.selector);
        ASSERT_TRUE(selector);
        auto entries = Enumerators(*selector);
        ASSERT_EQ(entries.size(), s.count) << s.selector;
        EXPECT_EQ(entries.front().first, s.first) << s.selector;
        if (s.last) {
            EXPECT_EQ(entries.back().first, s.last) << s.selector;
        }
        // The defaults are codes inside each table, for example 1349 for volume, which is not the
        // first entry, 1347.
        EXPECT_EQ(selector->getTypeInfo()->getDefaultValue().getInt(), s.defaultCode) << s.selector;
        EXPECT_EQ(selector->getTypeInfo()->getMaxEnumIndex(), 0) << s.selector;
        EXPECT_STREQ(selector->getConstantUnit().ptr(), "") << s.selector;
    }
    auto frequency = device.Variable(id::trans1_vortex_frequency_units);
    // The frequency list runs 1077, 1081, 1080, which shows the table order is kept rather than
    // sorted.
    EXPECT_EQ(Enumerators(*frequency)[1].first, 1081);
    auto massUnits = device.Variable(id::trans1_mass_flow_units_vn);
    const CDDEnumeratorSet& mass = *massUnits->getTypeInfo()->getEnumeratorSet();
    // Help is set per entry: mass entry 3 has a multilingual text while entry 16 has none.
    EXPECT_STREQ(mass.getItem(3)->getHelp().ptr(),
                 "Gram per day  |de|Gramm pro Tag  |fr|Gramme par jour  |it|Grammi al giorno  |es|Gramo/d\xED" "a");
    EXPECT_STREQ(mass.getItem(16)->getHelp().ptr(), "");
    // The `trans1_volume_flow_units` selector has 20 entries, not the 88 of its `_vn` counterpart.
    EXPECT_EQ(device.Variable(id::trans1_volume_flow_units)->getTypeInfo()->getEnumeratorSet()->getCount(), 20);
}

TEST(TransducerUnitRelationTest, UnitVariableAndRereadSetInOrder) {
    // For each unit relation: the unit variable it names and the variables to reread, in order.
    struct {
        DDLong relation;
        DDLong unit;
        std::vector<DDLong> reread;
    } const relations[] = {
        {id::unitrelation_trans1_nominal_size, id::trans1_nominal_size_units, {id::trans1_nominal_size}},
        {id::unitrelation_trans1_volume_flow_units, id::trans1_volume_flow_units,
         {id::trans1_volume_flow_value, id::trans1_volume_flow_lower_limit, id::trans1_volume_flow_upper_limit}},
        {id::unitrelation_trans1_vortex_frequency, id::trans1_vortex_frequency_units, {id::trans1_vortex_frequency}},
    };
    Device device;
    for (const auto& r : relations) {
        // Two requests per relation must give the same unit and reread list.
        for (int request = 0; request < 2; ++request) {
            auto unit = device.Calculate<CDDUnit>(r.relation);
            ASSERT_TRUE(unit);
            ASSERT_NE(unit->getUnit(), nullptr);
            EXPECT_EQ(unit->getUnit()->getID(), r.unit);
            std::vector<DDLong> reread;
            for (int i = 0; i < unit->getReread()->getCount(); ++i) reread.push_back(unit->getReread()->getItem(i)->getID());
            EXPECT_EQ(reread, r.reread) << r.relation;
            EXPECT_TRUE(unit->getAttributesAvailable());
        }
    }
    // Computing all the relations made no host calls; the host log is printed if any were made.
    EXPECT_TRUE(device.Calls().empty()) << device.host().log().text();
}

}  // namespace
