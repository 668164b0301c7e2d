// The process unit tables as unit chains and as selector enumerations: every
// variable that applies a table reads its selector once and shows the unit
// text of the first matching code; the selectors offer the enumerator texts,
// which differ from the unit texts for some codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "support/device.h"

namespace {

// The last pair in each units list gives an empty unit for a code the chain doesn't match, so
// every chain also checks the fall-through.
struct ChainCase {
    DDLong selector;
    std::vector<DDLong> variables;  // every variable that applies the table
    std::vector<std::pair<int, std::string>> units;  // a code and the unit it gives
};

// Unit texts are byte strings; a literal is split after a hex escape, as in "\xB0" "C", because C
// is a hex digit and would otherwise be taken into the escape. Density units carry no |en| prefix,
// unlike the others.
const ChainCase kChains[] = {
    {id::SYSUNITTEMPERATURE,
     {id::PB_MAINTVORTEX_MINTEMPFLUID, id::PB_MAINTVORTEX_MAXTEMPFLUID, id::PB_MAINTVORTEX_WARNTEMPFLUIDLOW,
      id::PB_MAINTVORTEX_WARNTEMPFLUIDHIGH, id::PB_MAINTVORTEX_TEMPELECTR_value, id::PB_MAINTVORTEX_MAXTEMPELECRT,
      id::PB_MAINTVORTEX_MINTEMPELECRT, id::PB_MAINTVORTEX_WARNTEMPELECRTLOW, id::PB_MAINTVORTEX_WARNTEMPELECRTHIGH,
      id::PROCPARAREFERENCETEMP},
     {{1000, "|en|K"}, {1001, "|en|\xB0" "C"}, {1003, "|en|R"}, {1061, ""}, {0, ""}}},
    {id::SYSUNITDENSITY,
     {id::PROCPARAFIXREFDENSITY},
     {{1097, "kg/m\xB3"}, {1103, "kg/l"}, {1108, "lb/gal 1108"}, {1430, "lb/gal 1430"}, {34305, "SD4\xB0" "C"},
      {34311, "llb/US bbl NORM."}, {34316, "lb/imp.bbl PETR."}, {1098, ""}}},
    {id::SYSUNITFLOWSPEED, {id::MEASVARFLOWVELOCITY}, {{1061, "|en|m/s"}, {1067, "|en|ft/s"}, {1000, ""}}},
    {id::SYSUNITPRESSURE,
     {id::PROCPARAOPNPRESSURE, id::MEASVARCALCSATPRESS, id::PROCPARAREFPRESSURE},
     {{1142, "psia"}, {34560, "bara"}, {1097, ""}}},
    {id::SYSUNITHEATFLOW,
     {id::MEASVARHEATFLOW},
     {{1189, "|en|MW"}, {1190, "|en|kW"}, {1432, "|en|kcal/m"}, {34838, "|en|GBtu/d"}, {1445, ""}}},
    {id::SYSUNITSPECENTHALPY,
     {id::MEASVARSPECENTHALPY},
     {{35072, "|en|kWh/kg"}, {1207, "|en|MJ/kg"}, {35074, "|en|Btu/lb"}, {1209, ""}}},
    {id::PROCPARAEXPCOEFFUNIT,
     {id::PROCPARAEXPCOEFF},
     {{36624, "|en|E-4 /\xB0" "C"}, {36626, "|en|E-4 /\xB0" "F"}, {36627, "|en|E-4 /R"}, {36628, ""}}},
};

// gtest creates a new fixture for each test, so a selector value set in one test is gone in the
// next.
class ProcessUnitChainTest : public testing::Test {
protected:
    Device device;
};

TEST_F(ProcessUnitChainTest, EachVariableReadsItsSelectorOnceAndShowsTheTablesUnitText) {
    // Set once before all loops because it is the same for every variable.
    device.Set(id::HMISTATELOCKING, 61954);  // the handling of writable variables reads no more than the state
    for (const ChainCase& chain : kChains) {
        // For each code the selector is set, then every variable of the table is built anew and
        // its unit checked.
        for (const auto& [code, unit] : chain.units) {
            device.Set(chain.selector, code);
            for (DDLong item : chain.variables) {
                // Cleared per variable, so the reads counted belong to this one build alone.
                device.ClearLog();
                auto variable = device.Variable(item);
                ASSERT_TRUE(variable) << item;
                EXPECT_EQ(variable->getConstantUnit().str(), unit) << item << " code " << code;
                const std::vector<DDLong> reads = device.Reads();
                // The selector must be read exactly once and last, so any other read, such as the
                // state, comes before it.
                EXPECT_EQ(std::count(reads.begin(), reads.end(), chain.selector), 1) << item;
                EXPECT_EQ(reads.back(), chain.selector) << item;
            }
        }
    }
}

TEST_F(ProcessUnitChainTest, AMissingSelectorValueLeavesTheEmptyUnit) {
    for (const ChainCase& chain : kChains) {
        // The selector first holds a matching code, so an empty unit shows that the missing mark,
        // not the code, decides.
        device.Set(chain.selector, chain.units.front().first);
        device.host().values().setMissing(chain.selector);
        for (DDLong item : chain.variables) EXPECT_EQ(device.Variable(item)->getConstantUnit().str(), "") << item;
    }
}

// count is the full number of enumerators; entries check only chosen places. For example, heat
// flow has 39 entries, and place 38 checks the last.
struct SelectorCase {
    DDLong selector;
    std::size_t count;
    // Entries by their place in the list: code, description, help.
    std::vector<std::tuple<std::size_t, DDLong, std::string, std::string>> entries;
};

// Enumerator texts may differ from the chain's units for the same code: 1190 reads KW here but
// |en|kW in the chain, and heat-flow places 0 to 15 have no |en| prefix while 16 and 38 do.
// Specific enthalpy codes are not in ascending order: 1208 sits between 35072 and 1207.
const SelectorCase kSelectors[] = {
    {id::SYSUNITPRESSURE,
     2,
     {{0, 1142, "psia",
       "Pounds per square inch absolute; referenced to a vacuum  |de|Pfund pro Quadratzoll absolut; bezogen auf "
       "Vakuum  |fr|Livres par pouce carr\xE9 absolu ; rapport\xE9 au vide  |it|Libbre per pollice "
       "quadratopressione assoluta riferita al vuoto  |es|Libras/pulgada cuadrada absoluta; referidas al vac\xEDo"},
      {1, 34560, "bara", ""}}},
    {id::SYSUNITHEATFLOW,
     39,
     {{0, 1189, "MW", "MW"},
      {1, 1190, "KW", "KW"},
      {3, 1432, "kcal/min", "kcal/min"},
      {15, 1444, "MJ/d", "MJ/d"},
      {16, 34816, "|en|MJ/h", ""},
      {38, 34838, "|en|GBtu/d", ""}}},
    {id::SYSUNITSPECENTHALPY,
     5,
     {{0, 35072, "|en|kWh/kg", ""}, {1, 1208, "|en|kJ/kg", ""}, {2, 1207, "|en|MJ/kg", ""},
      {4, 35074, "|en|Btu/lb", ""}}},
    {id::PROCPARAEXPCOEFFUNIT,
     4,
     {{0, 36624, "|en|E-4 /\xB0" "C", ""}, {3, 36627, "|en|E-4 /R", ""}}},
};

TEST_F(ProcessUnitChainTest, SelectorsOfferTheirTableInOrderWithEnumeratorTexts) {
    for (const SelectorCase& c : kSelectors) {
        device.ClearLog();
        auto selector = device.Variable(c.selector);
        ASSERT_TRUE(selector) << c.selector;
        const CDDEnumeratorSet& set = *selector->getTypeInfo()->getEnumeratorSet();
        // getCount's int is cast to size_t to compare it with count.
        ASSERT_EQ(std::size_t(set.getCount()), c.count) << c.selector;
        for (const auto& [place, code, description, help] : c.entries) {
            const CDDEnumerator& entry = *set.getItem(int(place));
            EXPECT_EQ(entry.getValue(), code) << c.selector << " place " << place;
            EXPECT_EQ(entry.getDescription().str(), description) << c.selector << " place " << place;
            EXPECT_EQ(entry.getHelp().str(), help) << c.selector << " place " << place;
        }
        // Building a selector may read only the state and the write locking, never the selector
        // itself or any other item.
        for (DDLong read : device.Reads()) EXPECT_TRUE(read == id::HMISTATELOCKING || read == id::phys_write_locking);
        // A selector carries no unit of its own.
        EXPECT_STREQ(selector->getConstantUnit().ptr(), "") << c.selector;
    }
}

}  // namespace
