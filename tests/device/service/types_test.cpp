// Types of the service, sensor and fluid parameters where they differ from
// one another: formats, ranges with a missing limit, defaults that some
// items have and their neighbours lack, and the maximum enumerator index
// that follows from having a default or not.
#include <gtest/gtest.h>

#include <optional>

#include "support/device.h"

namespace {

struct TypeCase {
    DDLong item;
    // Compared with getType.
    enumDDVariableType code;
    // In these cases it is 16 for strings, 2 for enumerated and unsigned items, and 0 for floats.
    int size;
    // Compared with both the display and the edit format; it is empty for strings and
    // enumerations.
    const char* format;
    // 0 where range 0 has at least one limit (SERVICEVORTEXMAXFREQ has only an upper one), -1
    // where both limits are empty.
    int maxRangeNo;
    CDDCommonVariant min;  // empty: no limit set
    CDDCommonVariant max;
    CDDCommonVariant defaultValue;  // empty: none
    // For enumerations in this table it is 0 in the cases with a default, and an enumerator code
    // in those without one.
    int maxEnumIndex;               // -1: not set
};

// Default-constructed, so isEmpty holds; stands for a limit or default the type must leave unset.
const CDDCommonVariant kNone;
// A double zero; SameValue compares it with ==, so the type must report the same value.
const CDDCommonVariant kZero(0.0);

// Neighbours differ on purpose. The SV items have both limits at ±5, while MAXFREQ has only 4000.
// HEATCOEFF1 has a zero default and TSENSOFFSET has none. TEMPPT1 and TEMPPT2 carry a range, but
// TEMPELECTR does not.
const TypeCase kTypes[] = {
    {id::VERSIONINFOSENSTYPE, DD_TYPE_STRING, 16, "", -1, kNone, kNone, CDDCommonVariant("TALVEN F"), -1},
    {id::VERSIONINFODSCSENSNR, DD_TYPE_STRING, 16, "", -1, kNone, kNone, kNone, -1},
    {id::SERVICEVORTEXCURRENTSV1, DD_TYPE_FLOAT, 0, "7.2f", 0, CDDCommonVariant(-5.0), CDDCommonVariant(5.0), kZero, -1},
    {id::SERVICEVORTEXMAXSV2CHANGE, DD_TYPE_FLOAT, 0, "7.2f", 0, CDDCommonVariant(-5.0), CDDCommonVariant(5.0), kZero,
     -1},
    {id::SERVICEVORTEXMAXFREQ, DD_TYPE_FLOAT, 0, "7.2f", 0, kNone, CDDCommonVariant(4000.0), kZero, -1},
    {id::SERVICEVORTEXWARNLEVEL, DD_TYPE_ENUMERATED, 2, "", -1, kNone, kNone, kNone, 61446},
    {id::SERVICEVORTEXDSCRESONANCEFREQALARM, DD_TYPE_ENUMERATED, 2, "", -1, kNone, kNone, kNone, 62216},
    {id::SERVICEVORTEXHIGHERFREQALARM, DD_TYPE_ENUMERATED, 2, "", -1, kNone, kNone, CDDCommonVariant(61440), 0},
    {id::SENSVORTEXPARAHEATCOEFF1, DD_TYPE_FLOAT, 0, "7.4f", -1, kNone, kNone, kZero, -1},
    {id::SENSVORTEXPARATSENSOFFSET, DD_TYPE_FLOAT, 0, "%G", -1, kNone, kNone, kNone, -1},
    {id::SENSVORTEXPARATEMPCALCULATE, DD_TYPE_ENUMERATED, 2, "", -1, kNone, kNone, kNone, 62218},
    {id::SENSVORTEXPARACABLELENGTH, DD_TYPE_FLOAT, 0, "5.0f", 0, kZero, CDDCommonVariant(98.0), kZero, -1},
    {id::UNIT_LENGHT_CABLE_Local, DD_TYPE_ENUMERATED, 2, "", -1, kNone, kNone, CDDCommonVariant(1010), 0},
    {id::SERVICEVORTEXDYNVISCOSITY, DD_TYPE_FLOAT, 0, "7.4f", -1, kNone, kNone, kNone, -1},
    {id::SERVICEVORTEXREYNOLDSNO, DD_TYPE_FLOAT, 0, "8.0f", -1, kNone, kNone, kNone, -1},
    {id::SERVICEVORTEXTEMPPT1, DD_TYPE_FLOAT, 0, "5.1f", 0, CDDCommonVariant(-1e21), CDDCommonVariant(1e21), kZero, -1},
    {id::SERVICEVORTEXTEMPPT2, DD_TYPE_FLOAT, 0, "5.1f", 0, CDDCommonVariant(-1e21), CDDCommonVariant(1e21), kZero, -1},
    {id::SERVICEVORTEXTEMPELECTR, DD_TYPE_FLOAT, 0, "5.1f", -1, kNone, kNone, kNone, -1},
    {id::TOTSUMINVENTTOT, DD_TYPE_FLOAT, 0, "%G", -1, kNone, kNone, kNone, -1},
    {id::FILTERLOWPASSVALFREQG, DD_TYPE_FLOAT, 0, "7.3f", -1, kNone, kNone, kNone, -1},
    {id::SERVICEVORTEXSENSORCHECK, DD_TYPE_UNSIGNED, 2, "%u", -1, kNone, kNone, kNone, -1},
    {id::STDVOLFLOW, DD_TYPE_FLOAT, 0, "5.2f", -1, kNone, kNone, kZero, -1},
};

// Two empty values count as equal without calling ==, and one empty against one set value fails.
// Otherwise == decides: kNone matches an empty minimum, but kZero fails against an empty default.
bool SameValue(const CDDCommonVariant& actual, const CDDCommonVariant& expected) {
    return actual.isEmpty() == expected.isEmpty() && (expected.isEmpty() || actual == expected);
}

TEST(ServiceTypesTest, FormatsRangesDefaultsAndEnumeratorIndexes) {
    Device device;
    // The access state is set once, and every case in the loop is read under that one state.
    device.Set(id::HMISTATELOCKING, 61954);
    for (const TypeCase& c : kTypes) {
        auto variable = device.Variable(c.item);
        // ASSERT rather than EXPECT, because the next line dereferences the type info.
        ASSERT_TRUE(variable && variable->getTypeInfo()) << c.item;
        const CDDType& type = *variable->getTypeInfo();
        EXPECT_EQ(type.getType(), c.code) << c.item;
        EXPECT_EQ(type.getSize(), c.size) << c.item;
        // The scaling factor must be 1.0 for every item in the table.
        EXPECT_EQ(type.getScalingFactor(), 1.0) << c.item;
        EXPECT_EQ(type.getDisplayFormat().str(), c.format) << c.item;
        EXPECT_EQ(type.getEditFormat().str(), c.format) << c.item;
        EXPECT_EQ(type.getMaxRangeNo(), c.maxRangeNo) << c.item;
        // Range 0 is checked even where maxRangeNo is -1; there both limits must be empty.
        EXPECT_TRUE(SameValue(type.getMinValue(0), c.min)) << c.item;
        EXPECT_TRUE(SameValue(type.getMaxValue(0), c.max)) << c.item;
        EXPECT_TRUE(SameValue(type.getDefaultValue(), c.defaultValue)) << c.item;
        EXPECT_EQ(type.getMaxEnumIndex(), c.maxEnumIndex) << c.item;
    }
}

TEST(ServiceTypesTest, SwitchesListTheirChoicesInTheDevicesOrder) {
    Device device;
    // Pairs of value and text, compared in order, so the device's order matters (STANDARD before
    // OFF).
    const std::vector<std::pair<DDLong, std::string>> warning = {
        {61446, "STANDARD  |de|STANDARD|fr|STANDARD|it|STANDARD"}, {61440, "OFF  |de|AUS|fr|ARRET|it|INATTIVO"}};
    const std::vector<std::pair<DDLong, std::string>> alarm = {
        {61440, "OFF  |de|AUS|fr|ARRET|it|INATTIVO"},
        {62215, "30 MINUTES  |de|30 MINUTEN|fr|30Min|it|30 MINUTI"},
        {62216, "AUTOMATIC  |de|AUTOMATISCH|fr|AUTOMATIQUE|it|AUTOMATICO"}};
    EXPECT_EQ(Enumerators(*device.Variable(id::SERVICEVORTEXWARNLEVEL)), warning);
    // Both alarm switches must offer the same list.
    EXPECT_EQ(Enumerators(*device.Variable(id::SERVICEVORTEXDSCRESONANCEFREQALARM)), alarm);
    EXPECT_EQ(Enumerators(*device.Variable(id::SERVICEVORTEXHIGHERFREQALARM)), alarm);
    // Unlike the three lists above, these texts begin with the language marker.
    EXPECT_EQ(Enumerators(*device.Variable(id::SENSVORTEXPARATEMPCALCULATE)),
              (std::vector<std::pair<DDLong, std::string>>{
                  {62216, "|en|AUTOMATIC|de|AUTOMATISCH|fr|AUTOMATIQUE|it|AUTOMATICO"},
                  {62217, "|en|PT1|de|PT1|fr|PT1|it|PT1"},
                  {62218, "|en|PT2|de|PT2|fr|PT2|it|PT2"}}));
}

}  // namespace
