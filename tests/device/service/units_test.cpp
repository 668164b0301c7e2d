// Units of the service, sensor and fluid parameters by their selector's
// value: each value reads its selector once and shows the first matching
// code's text, the empty text or, for two of them, a default; the selectors
// offer their own enumerator texts, which differ from the unit texts for
// some codes.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/device.h"

namespace {

struct UnitCase {
    DDLong item;
    // Set to the code before the item is built; the item must read it exactly once.
    DDLong selector;
    int code;
    // The expected getConstantUnit text, with the language marker where the item's table has one.
    std::string unit;
};

// Gives the empty text for most items and the default "K" for the temperature offset.
constexpr int kOutside = 1;  // no code of any unit table

// One code can give different texts. 1003 gives the offset a different text than PT2. 1013, 1160
// and 1347 are outside their item's table and give the empty text; 1160 is in the kinematic
// selector's list, not the dynamic one's.
const UnitCase kUnits[] = {
    {id::SERVICEVORTEXMAXFREQ, id::trans1_vortex_frequency_units, 1077, "Hz"},
    {id::SERVICEVORTEXMAXFREQ, id::trans1_vortex_frequency_units, 1081, "kHz"},
    {id::SERVICEVORTEXMAXFREQ, id::trans1_vortex_frequency_units, 1080, "MHz"},
    {id::SERVICEVORTEXMAXFREQ, id::trans1_vortex_frequency_units, kOutside, ""},
    {id::FILTERLOWPASSVALFREQG, id::trans1_vortex_frequency_units, 1081, "kHz"},
    {id::FILTERLOWPASSVALFREQG, id::trans1_vortex_frequency_units, kOutside, ""},
    {id::FILTERHIGHPASSVALFREQG, id::trans1_vortex_frequency_units, 1080, "MHz"},
    {id::FILTERHIGHPASSVALFREQG, id::trans1_vortex_frequency_units, kOutside, ""},
    // The selector's own texts without a marker, "°R" and the default "K".
    {id::SENSVORTEXPARATSENSOFFSET, id::SYSUNITTEMPERATURE, 1000, "K"},
    {id::SENSVORTEXPARATSENSOFFSET, id::SYSUNITTEMPERATURE, 1001, "\xB0" "C"},
    {id::SENSVORTEXPARATSENSOFFSET, id::SYSUNITTEMPERATURE, 1002, "\xB0" "F"},
    {id::SENSVORTEXPARATSENSOFFSET, id::SYSUNITTEMPERATURE, 1003, "\xB0" "R"},
    {id::SENSVORTEXPARATSENSOFFSET, id::SYSUNITTEMPERATURE, kOutside, "K"},
    {id::SENSVORTEXPARACABLELENGTH, id::UNIT_LENGHT_CABLE_Local, 1010, "|en|m"},
    {id::SENSVORTEXPARACABLELENGTH, id::UNIT_LENGHT_CABLE_Local, 1018, "|en|ft"},
    {id::SENSVORTEXPARACABLELENGTH, id::UNIT_LENGHT_CABLE_Local, 1013, ""},
    {id::SERVICEVORTEXDYNVISCOSITY, id::SYSUNIT_VISCOSITY_DYNAMIC, 1130, "|en|Pas"},
    {id::SERVICEVORTEXDYNVISCOSITY, id::SYSUNIT_VISCOSITY_DYNAMIC, 1161, "|en|P"},
    {id::SERVICEVORTEXDYNVISCOSITY, id::SYSUNIT_VISCOSITY_DYNAMIC, 1162, "|en|cP"},
    {id::SERVICEVORTEXDYNVISCOSITY, id::SYSUNIT_VISCOSITY_DYNAMIC, 1160, ""},
    {id::SERVICEVORTEXKINVISCOSITY, id::SYSUNIT_VISCOSITY_KINETIC, 36096, "|en|mm\xB2/s"},
    {id::SERVICEVORTEXKINVISCOSITY, id::SYSUNIT_VISCOSITY_KINETIC, 1163, "|en|St"},
    {id::SERVICEVORTEXKINVISCOSITY, id::SYSUNIT_VISCOSITY_KINETIC, 1134, "|en|m\xB2/s"},
    {id::SERVICEVORTEXTHERMCONDUCTIVITY, id::SYSUNITTHERMCONDUCT, 1199, "|en|W/m*K"},
    {id::SERVICEVORTEXTHERMCONDUCTIVITY, id::SYSUNITTHERMCONDUCT, 36640, "|en|Btu/fthF"},
    {id::SERVICEVORTEXTHERMCONDUCTIVITY, id::SYSUNITTHERMCONDUCT, kOutside, ""},
    // The table's chain texts: marker included, "R" for 1003.
    {id::SERVICEVORTEXTEMPPT1, id::SYSUNITTEMPERATURE, 1001, "|en|\xB0" "C"},
    {id::SERVICEVORTEXTEMPPT2, id::SYSUNITTEMPERATURE, 1003, "|en|R"},
    {id::SERVICEVORTEXMINTEMPFLUIDINVENT, id::SYSUNITTEMPERATURE, 1000, "|en|K"},
    {id::SERVICEVORTEXMAXTEMPFLUIDINVENT, id::SYSUNITTEMPERATURE, 1002, "|en|\xB0" "F"},
    {id::SERVICEVORTEXTEMPELECTR, id::SYSUNITTEMPERATURE, kOutside, ""},
    {id::SERVICEVORTEXMINTEMPELECTRINVENT, id::SYSUNITTEMPERATURE, 1001, "|en|\xB0" "C"},
    {id::SERVICEVORTEXMAXTEMPELECTRINVENT, id::SYSUNITTEMPERATURE, 1003, "|en|R"},
    // Chain texts longer than the selector's enumerator texts.
    {id::STDVOLFLOW, id::SYSUNITSTDVOLFLOW, 1524, "Nm\xB3/h"},
    {id::STDVOLFLOW, id::SYSUNITSTDVOLFLOW, 33025, "Sm\xB3/min"},
    {id::STDVOLFLOW, id::SYSUNITSTDVOLFLOW, 33027, "Sm\xB3/day"},
    {id::STDVOLFLOW, id::SYSUNITSTDVOLFLOW, 33029, "Scf/min"},
    {id::STDVOLFLOW, id::SYSUNITSTDVOLFLOW, 33031, "Scf/day"},
    {id::STDVOLFLOW, id::SYSUNITSTDVOLFLOW, 1347, ""},
};

class ServiceUnitTest : public testing::Test {
protected:
    void SetUp() override {
        // Applies to every test in the fixture; the no-unit test allows only reads of these two
        // items.
        device.Set(id::HMISTATELOCKING, 61955);
        device.Set(id::phys_write_locking, 2457);
    }

    Device device;
};

TEST_F(ServiceUnitTest, EachValueReadsItsSelectorOnceAndShowsItsUnit) {
    for (const UnitCase& c : kUnits) {
        device.Set(c.selector, c.code);
        // Clears the log after the Set, so the count below covers only the building of this
        // variable.
        device.ClearLog();
        auto variable = device.Variable(c.item);
        ASSERT_TRUE(variable) << c.item;
        EXPECT_EQ(variable->getConstantUnit().str(), c.unit) << c.item << " code " << c.code;
        const std::vector<DDLong> reads = device.Reads();
        EXPECT_EQ(std::count(reads.begin(), reads.end(), c.selector), 1) << c.item;
        // The selector must also be the last entry in the log, after any access reads.
        EXPECT_EQ(reads.back(), c.selector) << c.item;
    }
}

// A missing selector value matches no code: the chain's default or the empty text.
TEST_F(ServiceUnitTest, MissingSelectorValueGivesTheDefaultOrTheEmptyText) {
    // Only the offset and kinematic viscosity fall back to a default; the dynamic viscosity and
    // the corrected volume flow give the empty text.
    const std::pair<DDLong, std::string> cases[] = {
        {id::SENSVORTEXPARATSENSOFFSET, "K"},
        {id::SERVICEVORTEXKINVISCOSITY, "|en|m\xB2/s"},
        {id::SERVICEVORTEXDYNVISCOSITY, ""},
        {id::STDVOLFLOW, ""},
    };
    // Overrides the values set in SetUp as well, so the access state is missing too.
    device.host().values().setAllMissing(true);
    for (const auto& [item, unit] : cases) EXPECT_EQ(device.Variable(item)->getConstantUnit().str(), unit) << item;
}

// Items without a unit set none, not even the empty text: the unit the
// object arrived with stays.
TEST_F(ServiceUnitTest, ItemsWithoutUnitLeaveTheUnitUntouchedAndReadNoSelector) {
    // Includes SYSUNITSTDVOLFLOW, itself a selector, and TSENSOFFSET1/2, whose neighbour
    // TSENSOFFSET does have a unit.
    const DDLong items[] = {id::SERVICEVORTEXREYNOLDSNO, id::SENSVORTEXPARATSENSOFFSET1,
                            id::SENSVORTEXPARATSENSOFFSET2, id::SENSVORTEXPARAHEATCOEFF1,
                            id::TOTSUMINVENTTOT, id::SERVICEVORTEXSENSORCHECK, id::SYSUNITSTDVOLFLOW};
    for (DDLong item : items) {
        // Cloned from the host's object store and owned here, so a marker unit can be put on it
        // before CalculateVariable runs.
        std::unique_ptr<CDDVariable> variable(device.host().objects().cloneAs<CDDVariable>(item));
        ASSERT_TRUE(variable) << item;
        // If the calculation wrote any unit, even the empty text, this marker would be replaced.
        variable->putConstantUnit("arrived");
        device.ClearLog();
        // The calculation must return the object it was given, not a new one.
        ASSERT_EQ(device.component().CalculateVariable(0, variable.get()), variable.get());
        EXPECT_EQ(variable->getConstantUnit().str(), "arrived") << item;
        // Only access-state and write-locking reads may appear; a selector read fails the check.
        for (DDLong read : device.Reads())
            EXPECT_TRUE(read == id::HMISTATELOCKING || read == id::phys_write_locking) << item << " read " << read;
    }
}

struct SelectorCase {
    DDLong selector;
    // Compared with getDefaultValue as an integer variant.
    int defaultCode;
    std::vector<std::pair<DDLong, std::string>> enumerators;
};

// Defaults differ in position: 1134 is the second dynamic-viscosity enumerator, while 1160 is the
// first kinematic one. The corrected-volume-flow texts here are shorter than the item's unit
// texts, for example 33025.
const SelectorCase kSelectors[] = {
    {id::UNIT_LENGHT_CABLE_Local, 1010, {{1010, "|en|m"}, {1018, "|en|ft"}}},
    {id::SYSUNIT_VISCOSITY_DYNAMIC, 1134,
     {{1130, "|en|Pas"}, {1134, "|en|mPas"}, {1162, "|en|cP"}, {1161, "|en|P"}}},
    {id::SYSUNIT_VISCOSITY_KINETIC, 1160,
     {{1160, "|en|m\xB2/s"}, {1164, "|en|cSt"}, {1163, "|en|St"}, {36096, "|en|mm\xB2/s"}}},
    {id::SYSUNITTHERMCONDUCT, 1199, {{1199, "|en|W/(m*K)"}, {36640, "|en|Btu/fthF"}}},
    {id::SYSUNITSTDVOLFLOW, 1524,
     {{1522, "Nm\xB3/s"}, {1523, "Nm\xB3/min"}, {1524, "Nm\xB3/h"}, {1525, "Nm\xB3/day"}, {1532, "Nl/s"},
      {1533, "Nl/min"}, {1534, "Nl/h"}, {1535, "Nl/day"}, {33024, "Sm\xB3/s"}, {33025, "Sm\xB3/m"},
      {33026, "Sm\xB3/h"}, {33027, "Sm\xB3/d"}, {33028, "Scf/s"}, {33029, "Scf/m"}, {33030, "Scf/h"},
      {33031, "Scf/d"}}},
};

TEST_F(ServiceUnitTest, SelectorsOfferTheirEnumerationWithItsDefault) {
    for (const SelectorCase& c : kSelectors) {
        auto variable = device.Variable(c.selector);
        ASSERT_TRUE(variable) << c.selector;
        const CDDType& type = *variable->getTypeInfo();
        EXPECT_EQ(type.getType(), DD_TYPE_ENUMERATED) << c.selector;
        EXPECT_EQ(type.getSize(), 2) << c.selector;
        // Every selector must report 0, as the enumerations with a default do in the types test.
        EXPECT_EQ(type.getMaxEnumIndex(), 0) << c.selector;
        EXPECT_EQ(type.getDefaultValue(), CDDCommonVariant(c.defaultCode)) << c.selector;
        EXPECT_EQ(Enumerators(*variable), c.enumerators) << c.selector;
        const CDDEnumeratorSet& set = *type.getEnumeratorSet();
        // Every enumerator's help text must be empty.
        for (int i = 0; i < set.getCount(); ++i) EXPECT_EQ(set.getItem(i)->getHelp().str(), "") << c.selector;
    }
}

}  // namespace
