// The transducer block's parameters: the class list chosen by the parent
// class, the low-flow cut-off computed from the upper volume-flow limit, the
// status quality and limit lists, write access and validity.
#include <gtest/gtest.h>

#include <optional>

#include "items/rules/status_enumerations.h"
#include "support/device.h"

namespace {

// Walks the enumerators in the order `Enumerators` returns them and keeps only the values, so an
// enumeration can be compared with a plain vector and its texts ignored.
std::vector<DDLong> Values(const CDDVariable& variable) {
    std::vector<DDLong> values;
    for (const auto& [value, text] : Enumerators(variable)) values.push_back(value);
    return values;
}

// One expected class list for one parent-class value; `firstText` only has to start the first
// entry's text, so the other language parts after it are not checked.
struct ClassCase {
    std::optional<int> parentClass;  // none: the host has no value
    std::vector<DDLong> classes;
    const char* firstText;
};

// Parent classes 1 to 4 add their own codes before 250 to 253, and 6 keeps the generic list under
// another first text. Classes 7, 252 and 5 and a missing value all get {1, 250, 251, 252, 253}
// starting with "Standard". One Device serves every row, so each row must set its own parent class
// or mark it missing.
const ClassCase kClassLists[] = {
    {1, {1, 2, 3, 250, 251, 252, 253}, "Differential"},
    {2, {1, 2, 3, 16, 17, 18, 250, 251, 252, 253}, "Thermocouple (TC)"},
    {3, {1, 2, 3, 4, 5, 250, 251, 252, 253}, "Electromagnetic Flow"},
    {4, {1, 2, 4, 250, 251, 252, 253}, "Hydrostatic Level Meter"},
    {6, {1, 250, 251, 252, 253}, "trans_DI_blk_class_IO"},
    {7, {1, 250, 251, 252, 253}, "Standard"},
    {252, {1, 250, 251, 252, 253}, "Standard"},
    {5, {1, 250, 251, 252, 253}, "Standard"},
    {std::nullopt, {1, 250, 251, 252, 253}, "Standard"},
};

TEST(TransducerBlockClassTest, ClassListFollowsTheParentClassReadOnce) {
    Device device;
    for (const ClassCase& c : kClassLists) {
        if (c.parentClass) {
            // Clears any missing mark before the value is set, so this row's value is present
            // whatever earlier rows left behind.
            device.host().values().setMissing(id::trans1_blk_parent_class, false);
            device.Set(id::trans1_blk_parent_class, *c.parentClass);
        } else {
            device.host().values().setMissing(id::trans1_blk_parent_class);
        }
        // Drops the log of the set calls above, so `Reads` shows only what computing the class
        // list read.
        device.ClearLog();
        auto blockClass = device.Variable(id::trans1_blk_class);
        ASSERT_TRUE(blockClass);
        const std::string label = c.parentClass ? std::to_string(*c.parentClass) : "missing";
        // Exactly one read, of the parent class, and none of the class item itself; this also
        // holds when the parent class is missing.
        EXPECT_EQ(device.Reads(), std::vector<DDLong>{id::trans1_blk_parent_class}) << label;
        EXPECT_EQ(Values(*blockClass), c.classes) << label;
        // `rfind(text, 0) == 0` is a prefix test: it passes only when the first entry's text
        // begins with `firstText`.
        EXPECT_EQ(Enumerators(*blockClass).front().second.rfind(c.firstText, 0), 0u) << label;
        // The last entry is the same multilingual "Special" text for every parent class; `|de|`
        // and the like separate the language parts.
        EXPECT_EQ(Enumerators(*blockClass).back().second,
                  "Special  |de|Sonder  |fr|Sp\xE9" "cial  |it|Speciale  |es|Especial");
        const CDDType& type = *blockClass->getTypeInfo();
        // The default stays 2 for every row, even for lists such as {1, 250, ...} that have no
        // value 2.
        EXPECT_EQ(type.getDefaultValue().getInt(), 2) << label;
        EXPECT_EQ(type.getMaxEnumIndex(), 0);
        EXPECT_TRUE(blockClass->getHandling(DD_HANDLING_READ));
        // The class is readable but never writable, for every parent class.
        EXPECT_FALSE(blockClass->getHandling(DD_HANDLING_WRITE));
        EXPECT_TRUE(blockClass->getAttributesAvailable());
    }
}

TEST(TransducerBlockClassTest, HeaderDiagnosisPageAndCollection) {
    Device device;
    auto page = device.Menu(id::Page_diagnosis_trans1);
    ASSERT_TRUE(page);
    // The diagnosis page holds exactly these header items in this order and is offered offline.
    EXPECT_EQ(EntryIds(*page),
              (std::vector<DDLong>{id::trans1_blk_object, id::trans1_blk_parent_class, id::trans1_blk_class,
                                   id::trans1_blk_dd_reference, id::trans1_blk_dd_rev, id::trans1_blk_profile,
                                   id::trans1_blk_profile_rev, id::trans1_st_rev, id::trans1_actual_mode}));
    EXPECT_EQ(page->getAccess(), DD_ACCESS_OFFLINE);
    // The `trans1` collection has an empty label and one member, `actual_mode`, whose description
    // is the diagnosis page's label.
    auto collection = device.Calculate<CDDCollection>(id::trans1);
    ASSERT_TRUE(collection);
    EXPECT_STREQ(collection->getLabel().ptr(), "");
    ASSERT_EQ(collection->getMemberSet()->getCount(), 1);
    const CDDMember& member = *collection->getMemberSet()->getItemAt(0);
    EXPECT_STREQ(member.getName().ptr(), "actual_mode");
    EXPECT_EQ(member.getDefinition()->getID(), id::trans1_actual_mode);
    EXPECT_STREQ(member.getDescription().ptr(), page->getLabel().ptr());
    auto block = device.Calculate<CDDBlock>(id::transducer_block_1);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->getType(), DD_BLOCK_TRANSDUCER);
    EXPECT_EQ(block->getNumber(), 1);
    // The profile is unsigned with default 16385 and four dedicated values.
    auto profile = device.Variable(id::trans1_blk_profile);
    EXPECT_EQ(profile->getTypeInfo()->getType(), DD_TYPE_UNSIGNED);
    EXPECT_EQ(profile->getTypeInfo()->getDefaultValue().getInt(), 16385);
    EXPECT_EQ(profile->getTypeInfo()->getDedicatedValues()->getCount(), 4);
    // Building the page, collection, block and profile made no host calls; the host log is printed
    // if any were made.
    EXPECT_TRUE(device.Calls().empty()) << device.host().log().text();
}

// An empty `upperLimit` marks the limit as missing on the host; an empty `defaultValue` or
// `maximum` means that value must come out empty.
struct CutoffCase {
    const char* name;
    std::optional<CDDCommonVariant> upperLimit;
    std::optional<double> defaultValue;
    std::optional<double> maximum;
};

// The default is the limit divided by 500 and the maximum the limit divided by 5. For 1000 that
// gives 2 and 200. The integer 2500 gives 5 and 500, so an integer limit is divided as a number
// too. For -50 the results are -0.1 and -10, with no clamp to the minimum of 0. A missing limit
// leaves both values empty.
const CutoffCase kCutoffs[] = {
    {"thousand", CDDCommonVariant(1000.0f), 2.0, 200.0},
    {"zero", CDDCommonVariant(0.0f), 0.0, 0.0},
    {"int_limit", CDDCommonVariant(2500), 5.0, 500.0},
    {"profile_default", CDDCommonVariant(26397.9), 26397.9 / 500, 26397.9 / 5},
    {"negative", CDDCommonVariant(-50.0), -0.1, -10.0},
    {"missing", std::nullopt, std::nullopt, std::nullopt},
};

class LowFlowCutoffTest : public testing::TestWithParam<CutoffCase> {};

// Default upper limit / 500 and maximum upper limit / 5, each from a read of
// its own; no access state counts.
TEST_P(LowFlowCutoffTest, DefaultAndMaximumFollowTheUpperLimit) {
    const CutoffCase& c = GetParam();
    Device device;
    // A locked-looking state is set, yet the reads below list only the upper limit, so the state
    // is never read.
    device.Set(id::HMISTATELOCKING, 61954);
    if (c.upperLimit) {
        device.Set(id::trans1_volume_flow_upper_limit, *c.upperLimit);
    } else {
        device.host().values().setMissing(id::trans1_volume_flow_upper_limit);
    }
    auto cutoff = device.Variable(id::trans1_low_flow_cutoff);
    ASSERT_TRUE(cutoff);
    EXPECT_EQ(device.Reads(),
              (std::vector<DDLong>{id::trans1_volume_flow_upper_limit, id::trans1_volume_flow_upper_limit}));
    const CDDType& type = *cutoff->getTypeInfo();
    // A single range, index 0, whose minimum is 0 for every limit, even when the maximum comes out
    // negative.
    EXPECT_EQ(type.getMaxRangeNo(), 0);
    EXPECT_EQ(type.getMinValue(0).getDouble(), 0.0);
    // The emptiness of each value must match the case: empty exactly when the case gives no
    // expected number.
    EXPECT_EQ(type.getDefaultValue().isEmpty(), !c.defaultValue);
    EXPECT_EQ(type.getMaxValue(0).isEmpty(), !c.maximum);
    if (c.defaultValue) {
        EXPECT_DOUBLE_EQ(type.getDefaultValue().getDouble(), *c.defaultValue);
    }
    if (c.maximum) {
        EXPECT_DOUBLE_EQ(type.getMaxValue(0).getDouble(), *c.maximum);
    }
    // The display format is always `%G`, and the cut-off stays readable and writable whatever the
    // limit.
    EXPECT_STREQ(type.getDisplayFormat().ptr(), "%G");
    EXPECT_TRUE(cutoff->getHandling(DD_HANDLING_READ));
    EXPECT_TRUE(cutoff->getHandling(DD_HANDLING_WRITE));
}

// The case name becomes the test name suffix, for example `.../thousand`; each name is a valid
// identifier.
INSTANTIATE_TEST_SUITE_P(UpperLimits, LowFlowCutoffTest, testing::ValuesIn(kCutoffs),
                         [](const auto& info) { return std::string(info.param.name); });

// The same device is asked twice. With 1000 the default is 2; after the limit changes to 50 it
// must be 50/500 = 0.1 and 50/5 = 10, so nothing from the first request may be reused.
TEST(LowFlowCutoffTest, NothingIsKeptBetweenRequests) {
    Device device;
    device.Set(id::trans1_volume_flow_upper_limit, CDDCommonVariant(1000.0));
    EXPECT_DOUBLE_EQ(device.Variable(id::trans1_low_flow_cutoff)->getTypeInfo()->getDefaultValue().getDouble(), 2.0);
    device.Set(id::trans1_volume_flow_upper_limit, CDDCommonVariant(50.0));
    auto cutoff = device.Variable(id::trans1_low_flow_cutoff);
    EXPECT_DOUBLE_EQ(cutoff->getTypeInfo()->getDefaultValue().getDouble(), 0.1);
    EXPECT_DOUBLE_EQ(cutoff->getTypeInfo()->getMaxValue(0).getDouble(), 10.0);
}

TEST(StatusEnumerationTest, QualityListHasItsTwentyFiveEntriesAtEveryRequest) {
    Device device;
    // These are the 25 quality values in list order, which is not ascending: 32 to 41 without 39,
    // then 16 to 23, then 0 to 7.
    const std::vector<DDLong> order = {32, 33, 34, 35, 36, 37, 38, 40, 41, 16, 17, 18, 19,
                                       20, 21, 22, 23, 0,  1,  2,  3,  4,  5,  6,  7};
    // Two requests on one device must give the same list, so the first request must leave nothing
    // behind that changes the second.
    for (int request = 0; request < 2; ++request) {
        auto quality = device.Variable(id::trans1_volume_flow_status_quality);
        ASSERT_TRUE(quality);
        EXPECT_EQ(Values(*quality), order);
        const CDDType& type = *quality->getTypeInfo();
        EXPECT_EQ(type.getDefaultValue().getInt(), 0);
        EXPECT_EQ(type.getMaxEnumIndex(), 0);
        EXPECT_EQ(type.getSize(), 1);
        const CDDEnumeratorSet& entries = *type.getEnumeratorSet();
        // Entry 0 is value 32, "Good"; the text ends in a trailing space.
        EXPECT_STREQ(entries.getItem(0)->getDescription().ptr(), "Good  |de|Gut  |fr|Bon  |it|Buono  |es|Bueno ");
        // Entry 19 is value 2 in the order above, "Bad: not connected".
        EXPECT_STREQ(entries.getItem(19)->getDescription().ptr(),
                     "Bad: not connected  |de|Schlecht: keine Verbindung  |fr|Mauvais : pas de liaison"
                     "  |it|Scarto: nessun collegamento  |es|Malo: sin conexi\xF3n");
        // No quality entry has help text.
        for (int i = 0; i < entries.getCount(); ++i) EXPECT_STREQ(entries.getItem(i)->getHelp().ptr(), "");
    }
}

TEST(StatusEnumerationTest, LimitListHasFourEntriesAndNoDefault) {
    Device device;
    for (int request = 0; request < 2; ++request) {
        auto limit = device.Variable(id::trans1_volume_flow_status_limit);
        ASSERT_TRUE(limit);
        // The limit list is 0 to 3 and, unlike the quality list, has no default and has a maximum
        // enum index of 3.
        EXPECT_EQ(Values(*limit), (std::vector<DDLong>{0, 1, 2, 3}));
        EXPECT_TRUE(limit->getTypeInfo()->getDefaultValue().isEmpty());
        EXPECT_EQ(limit->getTypeInfo()->getMaxEnumIndex(), 3);
        // The first limit text has French, Italian and Spanish parts but no German one.
        EXPECT_EQ(Enumerators(*limit).front().second, "OK  |fr|OK  |it|OK  |es|OK");
    }
}

// The manual list is the full one without Bad 2 and Bad 5, in the same order
// and with the same texts.
TEST(StatusEnumerationTest, ManualQualityListLeavesOutTwoBadEntries) {
    // Builds the expected manual list by copying pointers to every full-list entry except values 2
    // and 5, keeping their order.
    std::vector<const EnumeratorRow*> kept;
    for (const EnumeratorRow& entry : QualityEnumeration)
        if (entry.value != 2 && entry.value != 5) kept.push_back(&entry);
    ASSERT_EQ(std::size(QualityEnumeration), 25u);
    ASSERT_EQ(std::size(ManualQualityEnumeration), 23u);
    // Together with the two sizes above, this proves that exactly the entries with values 2 and 5
    // were dropped and no others.
    ASSERT_EQ(kept.size(), std::size(ManualQualityEnumeration));
    for (std::size_t i = 0; i < kept.size(); ++i) {
        EXPECT_EQ(ManualQualityEnumeration[i].value, kept[i]->value);
        EXPECT_STREQ(ManualQualityEnumeration[i].description, kept[i]->description);
        EXPECT_STREQ(ManualQualityEnumeration[i].help, "");
        // Manual entries carry no help text and no `presentIf` condition.
        EXPECT_EQ(ManualQualityEnumeration[i].presentIf, nullptr);
    }
}

TEST(TransducerModeTest, EachModeItemOffersItsModes) {
    Device device;
    auto target = device.Variable(id::trans1_target_mode);
    // The target mode offers only AUTO (8) and MAN (16), with default 8.
    EXPECT_EQ(Enumerators(*target), (std::vector<std::pair<DDLong, std::string>>{{8, "AUTO"}, {16, "MAN"}}));
    EXPECT_EQ(target->getTypeInfo()->getDefaultValue().getInt(), 8);
    auto actual = device.Variable(id::trans1_actual_mode);
    // The actual mode lists five modes, from 2 (Remote Cascade, the first text) to 128.
    EXPECT_EQ(Values(*actual), (std::vector<DDLong>{2, 8, 16, 32, 128}));
    EXPECT_EQ(Enumerators(*actual).front().second,
              "Remote Cascade (RCAS)  |de|Fernkaskade  |fr|Cascade d\xE9port\xE9" "e  |it|Cascata remota"
              "  |es|Cascada remota ");
    auto normal = device.Variable(id::trans1_normal_mode);
    EXPECT_EQ(Values(*normal), std::vector<DDLong>{8});
    // The normal mode offers only 8 and has no default; its maximum enum index is 8.
    EXPECT_TRUE(normal->getTypeInfo()->getDefaultValue().isEmpty());
    EXPECT_EQ(normal->getTypeInfo()->getMaxEnumIndex(), 8);
    auto permitted = device.Variable(id::trans1_permitted_mode);
    const CDDBitEnumeratorSet& bits = *permitted->getTypeInfo()->getBitEnumeratorSet();
    ASSERT_EQ(bits.getCount(), 5);
    EXPECT_EQ(bits.getItem(4)->getBit(), 128);
    // Permitted-mode bit 128 has the same text as the actual mode's last entry.
    EXPECT_STREQ(bits.getItem(4)->getDescription().ptr(), Enumerators(*actual).back().second.c_str());
    EXPECT_EQ(permitted->getTypeInfo()->getMaxBitEnumIndex(), 0);
    auto alarmSum = device.Variable(id::trans1_disabled_state_alarm_sum);
    const CDDBitEnumeratorSet& alarms = *alarmSum->getTypeInfo()->getBitEnumeratorSet();
    ASSERT_EQ(alarms.getCount(), 2);
    EXPECT_EQ(alarms.getItem(0)->getBit(), 0);
    EXPECT_EQ(alarms.getItem(1)->getBit(), 32768);
    // The alarm sum has bits 0 and 32768, and its maximum bit enum index is 32768.
    EXPECT_EQ(alarmSum->getTypeInfo()->getMaxBitEnumIndex(), 32768);
}

// ALWAYS is writable in every state, WRITE_ACCESS only when the state grants write access, and
// NEVER is read-only.
enum class Access { ALWAYS, WRITE_ACCESS, NEVER };

struct HandlingCase {
    DDLong id;
    Access write;
};

const HandlingCase kHandlings[] = {
    {id::TB_DENSITY_LO_LIM, Access::ALWAYS},
    {id::TB_DENSITY_HI_LIM, Access::ALWAYS},
    {id::TB_TEMPERATURE_LO_LIM, Access::ALWAYS},
    {id::TB_TEMPERATURE_HI_LIM, Access::ALWAYS},
    {id::trans1_volume_flow_units, Access::ALWAYS},
    {id::trans1_target_mode, Access::ALWAYS},
    {id::trans1_tag_desc, Access::ALWAYS},
    {id::DynDummyInt1, Access::ALWAYS},
    {id::trans1_volume_flow_lower_limit_vn, Access::WRITE_ACCESS},
    {id::trans1_volume_flow_upper_limit_vn, Access::WRITE_ACCESS},
    {id::trans1_volume_flow_units_vn, Access::WRITE_ACCESS},
    {id::trans1_mass_flow_lo_limit, Access::WRITE_ACCESS},
    {id::trans1_mass_flow_hi_limit, Access::WRITE_ACCESS},
    {id::trans1_mass_flow_units_vn, Access::WRITE_ACCESS},
    {id::trans1_low_flow_cutoff_vn, Access::WRITE_ACCESS},
    {id::trans1_nominal_size_units, Access::WRITE_ACCESS},
    {id::SYSUNITDENSITY, Access::WRITE_ACCESS},
    {id::SYSUNITTEMPERATURE, Access::WRITE_ACCESS},
    {id::trans1_volume_flow_lower_limit, Access::NEVER},
    {id::trans1_volume_flow_upper_limit, Access::NEVER},
    {id::trans1_volume_flow_value_vn, Access::NEVER},
    {id::trans1_mass_flow_value_vn, Access::NEVER},
    {id::trans1_calibration_factor_vn, Access::NEVER},
    {id::trans1_nominal_size, Access::NEVER},
    {id::trans1_vortex_frequency_units, Access::NEVER},
    {id::MEASVARDENSITY, Access::NEVER},
};

// A state and write-locking pair plus the expected result: whether that pair grants write access.
struct AccessState {
    int state;
    int writeLocking;
    bool writeAccess;
};

// Write access is granted only by state 61955 or 61956 together with write locking 2457. State
// 61954 with 2457 does not grant it, and write locking 0 removes it for both of the other states.
const AccessState kAccessStates[] = {
    {61954, 2457, false}, {61955, 2457, true}, {61956, 2457, true}, {61956, 0, false}, {61955, 0, false},
};

TEST(TransducerHandlingTest, LimitsWritableAlwaysOrUnderWriteAccess) {
    Device device;
    // One device runs through all the states; each item is requested after the state is set, so
    // its handling must follow the current state and not an earlier request.
    for (const AccessState& access : kAccessStates) {
        device.Set(id::HMISTATELOCKING, access.state);
        device.Set(id::phys_write_locking, access.writeLocking);
        for (const HandlingCase& c : kHandlings) {
            auto variable = device.Variable(c.id);
            ASSERT_TRUE(variable) << c.id;
            // Expected write handling: ALWAYS is writable; WRITE_ACCESS is writable only if the
            // pair grants access; NEVER is never writable.
            const bool writable = c.write == Access::ALWAYS || (c.write == Access::WRITE_ACCESS && access.writeAccess);
            EXPECT_TRUE(variable->getHandling(DD_HANDLING_READ)) << c.id;
            EXPECT_EQ(variable->getHandling(DD_HANDLING_WRITE), writable) << c.id << " in " << access.state;
        }
    }
}

// The profile calibration factor makes no handling call at all.
TEST(TransducerHandlingTest, CalibrationFactorKeepsTheHandlingItArrivedWith) {
    Device device;
    // `cloneAs` gives a copy that this test owns; the `unique_ptr` frees it.
    std::unique_ptr<CDDVariable> factor(device.host().objects().cloneAs<CDDVariable>(id::trans1_calibration_factor));
    ASSERT_TRUE(factor);
    // The handling is preset to read-only, so the checks below show whether the calculation
    // changes it.
    factor->putHandling(DD_HANDLING_READ, true);
    factor->putHandling(DD_HANDLING_WRITE, false);
    // The calculation works on the object passed in and returns that same pointer.
    ASSERT_EQ(device.component().CalculateVariable(0, factor.get()), factor.get());
    EXPECT_TRUE(factor->getHandling(DD_HANDLING_READ));
    EXPECT_FALSE(factor->getHandling(DD_HANDLING_WRITE));
    const CDDType& type = *factor->getTypeInfo();
    // Six decimals are shown and edited, and the range is 0.1 to 9.9.
    EXPECT_STREQ(type.getDisplayFormat().ptr(), ".6f");
    EXPECT_STREQ(type.getEditFormat().ptr(), "8.6f");
    EXPECT_DOUBLE_EQ(type.getMinValue(0).getDouble(), 0.1);
    EXPECT_DOUBLE_EQ(type.getMaxValue(0).getDouble(), 9.9);
}

// Every menu, variable and method of the block is valid whatever the host
// holds, except the manufacturer's low-flow cut-off while it is assigned to
// nothing and the density for the fluids it does not apply to.
TEST(TransducerValidityTest, OnlyCutoffAndDensityDependOnTheHost) {
    Device device;
    // 61440 is the value the units test calls `kOff`; 61457 is its volume-flow assignment. Only
    // fluid code 62280 makes the density valid.
    for (int assignment : {61440, 61457}) {
        for (int fluidCode : {62280, 62286}) {
            device.Set(id::PROCPARAASSIGNLOWFLOW, assignment);
            device.Set(id::PROCPARASELECTFLUID, fluidCode);
            // The state is set again on each pass, so the checks below are not tied to a state
            // left by earlier tests.
            device.Set(id::HMISTATELOCKING, 61954);
            // Visits every id from `trans1` to `trans1_vortex_frequency_units` inclusive; each id
            // in that range must exist in the host's objects.
            for (DDLong item = id::trans1; item <= id::trans1_vortex_frequency_units; ++item) {
                const CDDObject* stored = device.host().objects().find(item);
                ASSERT_TRUE(stored) << item;
                const enumDDObjectKind kind = stored->getcDefinition()->getKind();
                // Only variables, menus and methods are checked for validity; any other kind in
                // the range is skipped.
                if (kind != DD_OBJECT_VARIABLE && kind != DD_OBJECT_MENU && kind != DD_OBJECT_METHOD) continue;
                bool valid = true;
                if (item == id::trans1_low_flow_cutoff_vn) valid = assignment != 61440;
                if (item == id::MEASVARDENSITY) valid = fluidCode == 62280;
                EXPECT_EQ(device.Valid(item), valid) << item;
            }
        }
    }
    // None of the four host combinations made the host report an error.
    EXPECT_TRUE(device.host().reportedErrors().empty());
}

}  // namespace
