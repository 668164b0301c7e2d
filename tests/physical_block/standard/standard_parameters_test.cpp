// The physical block's standard parameters 38-60: the mode items with their
// mode enumerations and defaults, the alarm sums, the diagnosis bit lists and
// the fixed read and write handling in every access state.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <set>

#include "support/device.h"

namespace {

// Mode values in enumerator order, shared by the target, actual and normal mode items.
const std::vector<DDLong> kAllModes = {2, 8, 16, 32, 128};

// Returns (bit, description) pairs in set order, the same shape as Enumerators, so a
// bit-enumerated list can be compared directly with an enumerated one. The bit enumerator set is
// dereferenced without a null check.
std::vector<std::pair<DDLong, std::string>> BitEntries(const CDDVariable& variable) {
    std::vector<std::pair<DDLong, std::string>> entries;
    const CDDBitEnumeratorSet* set = variable.getTypeInfo()->getBitEnumeratorSet();
    for (int i = 0; i < set->getCount(); ++i)
        entries.emplace_back(set->getItem(i)->getBit(), set->getItem(i)->getDescription().str());
    return entries;
}

TEST(StandardParametersTest, ModeItemsOfferEveryModeWithTheDefaultAuto) {
    Device device;
    for (DDLong id : {id::phys_target_mode, id::phys_actual_mode, id::phys_normal_mode}) {
        auto variable = device.Variable(id);
        const CDDType& type = *variable->getTypeInfo();
        EXPECT_EQ(type.getType(), DD_TYPE_ENUMERATED);
        EXPECT_EQ(type.getSize(), 1);
        EXPECT_EQ(type.getMaxEnumIndex(), 0);
        // All three mode items default to 8, one of the kAllModes values.
        EXPECT_EQ(type.getDefaultValue().getInt(), 8);
        std::vector<DDLong> values;
        for (int i = 0; i < type.getEnumeratorSet()->getCount(); ++i) {
            values.push_back(type.getEnumeratorSet()->getItem(i)->getValue());
            // None of the mode enumerators may carry a help text.
            EXPECT_STREQ(type.getEnumeratorSet()->getItem(i)->getHelp().ptr(), "");
        }
        EXPECT_EQ(values, kAllModes) << id;
    }
    auto permitted = device.Variable(id::phys_permitted_mode);
    const CDDType& type = *permitted->getTypeInfo();
    EXPECT_EQ(type.getType(), DD_TYPE_BIT_ENUMERATED);
    EXPECT_EQ(type.getMaxBitEnumIndex(), 0);
    EXPECT_EQ(type.getDefaultValue().getInt(), 8);
    // The permitted mode's bits and descriptions must equal the target mode's values and texts
    // pair by pair.
    EXPECT_EQ(BitEntries(*permitted), Enumerators(*device.Variable(id::phys_target_mode)));

    const auto modes = Enumerators(*device.Variable(id::phys_actual_mode));
    // Split after \xE9 because the following e is a hex digit. Entry 3 (value 32) is not checked
    // here.
    EXPECT_EQ(modes[0].second,
              "Remote Cascade (RCAS)  |de|Fernkaskade  |fr|Cascade d\xE9port\xE9" "e  |it|Cascata remota  |es|Cascada remota ");
    EXPECT_EQ(modes[1].second, "AUTO");
    EXPECT_EQ(modes[2].second, "MAN");
    EXPECT_EQ(modes[4].second, "Out of Service (O/S)  |de|Au\xDF" "er Betrieb  |fr|Hors service  |it|Fuori servizio"
                               "  |es|Fuera de servicio");
}

TEST(StandardParametersTest, AlarmSumsOfferNoAlarmAndParameterModification) {
    Device device;
    // The four alarm sums must share one type, default and pair of bits.
    for (DDLong id : {id::phys_current_state_alarm_sum, id::phys_unacknowledged_state_alarm_sum,
                      id::phys_unreported_state_alarm_sum, id::phys_disabled_state_alarm_sum}) {
        auto variable = device.Variable(id);
        const CDDType& type = *variable->getTypeInfo();
        EXPECT_EQ(type.getType(), DD_TYPE_BIT_ENUMERATED);
        EXPECT_EQ(type.getSize(), 2);
        EXPECT_EQ(type.getDefaultValue().getInt(), 0);
        const auto entries = BitEntries(*variable);
        // ASSERT rather than EXPECT, so the indexing below stays in bounds when the count is
        // wrong.
        ASSERT_EQ(entries.size(), 2u) << id;
        EXPECT_EQ(entries[0].first, 0);
        // Only the first ten characters are compared: the text plus the two blanks before the next
        // language marker.
        EXPECT_EQ(entries[0].second.substr(0, 10), "No Alarm  ");
        // The second entry is bit 0x8000. Its text is not checked.
        EXPECT_EQ(entries[1].first, 0x8000);
        // Only DD_CLASS_DYNAMIC is checked; whether other codes are also set is not tested.
        EXPECT_TRUE(variable->getClass()->getClassInfo(DD_CLASS_DYNAMIC));
    }
}

// The mask's bits in list order: bits 24 to 31, then 16 to 23, then 7. INT_MIN is bit 31, because
// 1 << 31 overflows a signed int.
const std::vector<DDLong> kDiagnosisBits = {
    1 << 24, 1 << 25, 1 << 26, 1 << 27, 1 << 28, 1 << 29, 1 << 30, INT_MIN, 1 << 16,
    1 << 17, 1 << 18, 1 << 19, 1 << 20, 1 << 21, 1 << 22, 1 << 23, 1 << 7};

TEST(StandardParametersTest, DiagnosisBitLists) {
    Device device;
    auto diagnosis = device.Variable(id::phys_diagnosis);
    auto mask = device.Variable(id::phys_diagnosis_mask);

    std::vector<DDLong> bits;
    for (const auto& [bit, text] : BitEntries(*diagnosis)) bits.push_back(bit);
    // The diagnosis list is the mask list with an extra leading entry for bit 0, giving 18 entries
    // against 17.
    std::vector<DDLong> expected = {0};
    expected.insert(expected.end(), kDiagnosisBits.begin(), kDiagnosisBits.end());
    EXPECT_EQ(bits, expected);
    bits.clear();
    for (const auto& [bit, text] : BitEntries(*mask)) bits.push_back(bit);
    EXPECT_EQ(bits, kDiagnosisBits);

    EXPECT_EQ(diagnosis->getTypeInfo()->getDefaultValue().getInt(), 0);
    EXPECT_EQ(diagnosis->getTypeInfo()->getMaxBitEnumIndex(), 0);
    EXPECT_TRUE(mask->getTypeInfo()->getDefaultValue().isEmpty());
    // The two lists differ here: diagnosis reports 0, while the mask reports INT_MIN and has an
    // empty default.
    EXPECT_EQ(mask->getTypeInfo()->getMaxBitEnumIndex(), INT_MIN);

    // Only entries 7, 9, 12, 13 and 17 carry a help text, in both lists.
    const std::set<int> withHelp = {7, 9, 12, 13, 17};
    const CDDBitEnumeratorSet& entries = *diagnosis->getTypeInfo()->getBitEnumeratorSet();
    const CDDBitEnumeratorSet& maskEntries = *mask->getTypeInfo()->getBitEnumeratorSet();
    // Positions are 1-based. Because of the leading bit-0 entry, diagnosis item position - 1 pairs
    // with mask item position - 2, and position 1 has no mask partner. For example, position 7 is
    // diagnosis item 6 and mask item 5.
    for (int position = 1; position <= entries.getCount(); ++position) {
        const CDDBitEnumerator& entry = *entries.getItem(position - 1);
        EXPECT_EQ(entry.getHelp().str().empty(), withHelp.count(position) == 0) << position;
        // Every diagnosis entry, with or without help, must refer to a method.
        EXPECT_NE(entry.getMethod(), nullptr);
        if (position > 1) {
            EXPECT_EQ(maskEntries.getItem(position - 2)->getDescription().str(), entry.getDescription().str());
            EXPECT_EQ(maskEntries.getItem(position - 2)->getHelp().str(), entry.getHelp().str());
        }
    }
    // Item 6 is position 7, one of those with help, and that help holds only a final language part
    // with a trailing blank.
    EXPECT_EQ(entries.getItem(6)->getHelp().str(), "  |es|Error de medici\xF3n. ");
    // Item 8 is position 9. The 25 characters cover the description plus the two blanks that
    // follow it.
    EXPECT_EQ(entries.getItem(8)->getDescription().str().substr(0, 25), "Selfcalibration failed.  ");
}

// The default is written as describeValue formats it, with numbers bare and strings in quotes.
// nullopt requires an empty default, while "\"\"" requires a present default holding an empty
// string.
struct ParameterCase {
    DDLong id;
    enumDDVariableType type;
    int size;
    std::optional<std::string> defaultValue;  // as the host log shows it
    bool writable;
};

// Every row must hold unchanged in all three access states; writable gives the expected write
// handling.
const ParameterCase kParameters[] = {
    {id::phys_st_rev, DD_TYPE_UNSIGNED, 2, "0", false},
    {id::phys_strategy, DD_TYPE_UNSIGNED, 2, "0", true},
    {id::phys_alert_key, DD_TYPE_UNSIGNED, 1, "0", true},
    {id::phys_target_mode, DD_TYPE_ENUMERATED, 1, "8", true},
    {id::phys_actual_mode, DD_TYPE_ENUMERATED, 1, "8", false},
    {id::phys_permitted_mode, DD_TYPE_BIT_ENUMERATED, 1, "8", false},
    {id::phys_normal_mode, DD_TYPE_ENUMERATED, 1, "8", false},
    {id::phys_current_state_alarm_sum, DD_TYPE_BIT_ENUMERATED, 2, "0", false},
    {id::phys_disabled_state_alarm_sum, DD_TYPE_BIT_ENUMERATED, 2, "0", false},
    {id::phys_device_man_id, DD_TYPE_ENUMERATED, 2, "17", false},
    {id::phys_device_ser_num, DD_TYPE_STRING, 16, std::nullopt, false},
    {id::phys_diagnosis, DD_TYPE_BIT_ENUMERATED, 4, "0", false},
    {id::phys_diagnosis_mask, DD_TYPE_BIT_ENUMERATED, 4, std::nullopt, false},
    {id::phys_diagnosis_extension, DD_TYPE_STRING, 6, std::nullopt, false},
    {id::phys_diagnosis_extension_mask, DD_TYPE_STRING, 6, std::nullopt, false},
    {id::phys_device_certification, DD_TYPE_STRING, 32, "\"CE,NE21, Exmarking see plate\"", false},
    {id::phys_factory_reset, DD_TYPE_ENUMERATED, 2, "0", true},
    {id::phys_descriptor, DD_TYPE_STRING, 32, "\"\"", true},
    {id::phys_message, DD_TYPE_STRING, 32, "\"\"", true},
    {id::phys_install_date, DD_TYPE_STRING, 16, "\"01.10.1998\"", true},
    {id::phys_local_operation_enable, DD_TYPE_ENUMERATED, 1, "1", true},
};

TEST(StandardParametersTest, FixedTypesDefaultsAndHandlingInEveryAccessState) {
    for (int state : {61954, 61955, 61956}) {
        Device device;
        device.Set(id::HMISTATELOCKING, state);
        // Here the write locking is 0 only in the second state, unlike the menus test; the
        // handling expected does not change with it.
        device.Set(id::phys_write_locking, state == 61955 ? 0 : 2457);
        for (const ParameterCase& c : kParameters) {
            auto variable = device.Variable(c.id);
            ASSERT_TRUE(variable) << c.id;
            const CDDType& type = *variable->getTypeInfo();
            EXPECT_EQ(type.getType(), c.type) << c.id;
            EXPECT_EQ(type.getSize(), c.size) << c.id;
            const CDDCommonVariant& defaultValue = type.getDefaultValue();
            // An empty default becomes nullopt, so it can be compared against rows with no default
            // in a single check.
            EXPECT_EQ(defaultValue.isEmpty() ? std::nullopt : std::optional(describeValue(defaultValue)),
                      c.defaultValue)
                << c.id;
            // "%u" for unsigned rows and an empty format for every other type.
            EXPECT_EQ(type.getDisplayFormat().str(), c.type == DD_TYPE_UNSIGNED ? "%u" : "") << c.id;
            EXPECT_TRUE(variable->getHandling(DD_HANDLING_READ)) << c.id;
            EXPECT_EQ(variable->getHandling(DD_HANDLING_WRITE), c.writable) << c.id;
            // Only DD_CLASS_CONTAINED is required here; unlike the record test, other codes are
            // not checked.
            EXPECT_TRUE(variable->getClass()->getClassInfo(DD_CLASS_CONTAINED));
            EXPECT_TRUE(device.Valid(c.id));
        }
        // Checked once per state: none of the lookups in that state may call the host.
        EXPECT_TRUE(device.Calls().empty()) << device.host().log().text();
    }
}

TEST(StandardParametersTest, FactoryResetCodesMatchTheResetMethods) {
    Device device;
    auto reset = device.Variable(id::phys_factory_reset);
    // Expected order 0, 1, 2506, 2712. The last three are the codes the params, warm and address
    // reset methods put.
    const auto entries = Enumerators(*reset);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].first, 0);
    EXPECT_EQ(entries[1].first, 1);
    EXPECT_EQ(entries[2].first, 2506);
    EXPECT_EQ(entries[3].first, 2712);
    // The variable's label is the text of enumerator 1, and the warm and address methods' labels
    // are the texts of 2506 and 2712.
    EXPECT_EQ(reset->getLabel().str(), entries[1].second);
    EXPECT_EQ(device.Method(id::method_phys_factory_reset_warm)->getLabel().str(), entries[2].second);
    EXPECT_EQ(device.Method(id::method_phys_factory_reset_address)->getLabel().str(), entries[3].second);
}

}  // namespace
