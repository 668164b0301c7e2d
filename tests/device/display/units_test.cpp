// Units of the display-line reference values by their line's assignment:
// the assignment is read once, and only a flow in percent or as a bargraph
// among the value's own codes reads that flow's unit item, once.  Every
// other assignment leaves the empty text.
#include <gtest/gtest.h>

#include "support/device.h"

namespace {

constexpr int kVolumeFlowUnit = 1349;   // "m³/h"
constexpr int kMassFlowUnit = 1324;     // "kg/h"
constexpr int kCorrectedUnit = 1524;    // "Nm³/h"
constexpr int kHeatFlowUnit = 1190;     // "|en|kW"

// A case holds the line's assignment code, the unit item the value is expected to read, and the
// expected unit text in Windows-1252 bytes.
struct UnitCase {
    int assignment;
    DDLong unitItem;  // 0: none is read
    std::string unit;
};

// The percent and bargraph codes of one flow share the same unit item and text. They differ only
// in which sites give them a unit.
const UnitCase kVolumePercent = {61959, id::trans1_volume_flow_units_vn, "m\xB3/h"};
const UnitCase kMassPercent = {61958, id::trans1_mass_flow_units_vn, "kg/h"};
const UnitCase kCorrectedPercent = {61984, id::SYSUNITSTDVOLFLOW, "Nm\xB3/h"};
const UnitCase kHeatPercent = {61988, id::SYSUNITHEATFLOW, "|en|kW"};
const UnitCase kVolumeBargraph = {61964, id::trans1_volume_flow_units_vn, "m\xB3/h"};
const UnitCase kMassBargraph = {61963, id::trans1_mass_flow_units_vn, "kg/h"};
const UnitCase kCorrectedBargraph = {61983, id::SYSUNITSTDVOLFLOW, "Nm\xB3/h"};
const UnitCase kHeatBargraph = {61989, id::SYSUNITHEATFLOW, "|en|kW"};

// An assignment under which no unit item is read and the unit stays the empty text.
UnitCase NoUnit(int assignment) { return {assignment, 0, ""}; }

// Codes without a unit on every site: relative values of other quantities
// and plain values.
const int kNeverAUnit[] = {61478, 61479, 61480, 61481, 61482, 61483, 61484, 61485, 61970, 61961,
                           61440, 61457, 61456, 61458, 61470, 61497, 1};

struct Site {
    DDLong item;
    DDLong line;
    std::vector<UnitCase> cases;
};

// Every site's list gets all of kNeverAUnit appended, so each site also checks that those codes
// read no unit item.
std::vector<UnitCase> With(std::vector<UnitCase> cases) {
    for (int code : kNeverAUnit) cases.push_back(NoUnit(code));
    return cases;
}

const std::vector<UnitCase> kEveryFlow = With({kVolumePercent, kMassPercent, kCorrectedPercent, kHeatPercent,
                                               kVolumeBargraph, kMassBargraph, kCorrectedBargraph, kHeatBargraph});

const Site kSites[] = {
    {id::HMI_LINE_1_VALUE_000_proc, id::HMI_LINE_1_ASSIGN, kEveryFlow},
    {id::HMI_LINE_1_VALUE_100_proc, id::HMI_LINE_1_ASSIGN, kEveryFlow},
    {id::HMI_LINE_2_VALUE_000_proc, id::HMI_LINE_2_ASSIGN, kEveryFlow},
    {id::HMI_LINE_2_VALUE_100_proc, id::HMI_LINE_2_ASSIGN, kEveryFlow},
    // No bargraph.
    {id::HMI_100p_VALUE_LINE1, id::HMI_LINE_1_ASSIGN,
     With({kVolumePercent, kMassPercent, kCorrectedPercent, kHeatPercent, NoUnit(61964), NoUnit(61963),
           NoUnit(61983), NoUnit(61989)})},
    // No heat flow.
    {id::HMIHUNDREDPERCENTVALMULTMAIN, id::HMI_LINE_2_ASSIGN,
     With({kVolumePercent, kMassPercent, kCorrectedPercent, kVolumeBargraph, kMassBargraph, kCorrectedBargraph,
           NoUnit(61988), NoUnit(61989)})},
};

class DisplayUnitTest : public testing::Test {
protected:
    void SetUp() override {
        // 61954 is kLocked. The state matches neither customer nor service, so the handling makes
        // its two state tests and never reads write locking.
        device.Set(id::HMISTATELOCKING, 61954);  // the handling reads the state twice, nothing more
        device.Set(id::trans1_volume_flow_units_vn, kVolumeFlowUnit);
        device.Set(id::trans1_mass_flow_units_vn, kMassFlowUnit);
        device.Set(id::SYSUNITSTDVOLFLOW, kCorrectedUnit);
        device.Set(id::SYSUNITHEATFLOW, kHeatFlowUnit);
    }

    Device device;
};

TEST_F(DisplayUnitTest, EachSiteReadsItsLineOnceAndAtMostOneUnitItem) {
    for (const Site& site : kSites) {
        for (const UnitCase& c : site.cases) {
            // Both lines show the code: the value must read its own.
            device.Set(id::HMI_LINE_1_ASSIGN, c.assignment);
            device.Set(id::HMI_LINE_2_ASSIGN, c.assignment);
            device.ClearLog();
            auto variable = device.Variable(site.item);
            ASSERT_TRUE(variable) << site.item;
            EXPECT_EQ(variable->getConstantUnit().str(), c.unit) << site.item << " shows " << c.assignment;
            // The expected log is two state reads, then the site's own line assignment, then the
            // unit item only when the case names one.
            std::vector<DDLong> reads = {id::HMISTATELOCKING, id::HMISTATELOCKING, site.line};
            if (c.unitItem) reads.push_back(c.unitItem);
            EXPECT_EQ(device.Reads(), reads) << site.item << " shows " << c.assignment;
        }
    }
}

// Each unit item is set to a code outside the flows table. The unit is then the empty text, and
// the variable must still be valid.
TEST_F(DisplayUnitTest, UnitCodeOutsideTheFlowsTableLeavesTheEmptyText) {
    const std::pair<int, DDLong> flows[] = {{61959, id::trans1_volume_flow_units_vn},
                                            {61958, id::trans1_mass_flow_units_vn},
                                            {61983, id::SYSUNITSTDVOLFLOW},
                                            {61989, id::SYSUNITHEATFLOW}};
    for (const auto& [assignment, unitItem] : flows) {
        device.Set(id::HMI_LINE_2_ASSIGN, assignment);
        device.Set(unitItem, 1000);  // a temperature unit
        EXPECT_EQ(device.Variable(id::HMI_LINE_2_VALUE_100_proc)->getConstantUnit().str(), "") << assignment;
        EXPECT_TRUE(device.Valid(id::HMI_LINE_2_VALUE_100_proc)) << assignment;
    }
}

// The heat-flow unit item changes between requests, and each new variable shows the new text. The
// unit is read anew at each request, not kept from an earlier one.
TEST_F(DisplayUnitTest, TheFlowsUnitFollowsItsItemAtEveryRequest) {
    device.Set(id::HMI_LINE_1_ASSIGN, 61988);
    const std::pair<int, std::string> units[] = {{1189, "|en|MW"}, {34838, "|en|GBtu/d"}, {1431, "|en|kcal/s"}};
    for (const auto& [code, unit] : units) {
        device.Set(id::SYSUNITHEATFLOW, code);
        EXPECT_EQ(device.Variable(id::HMI_LINE_1_VALUE_000_proc)->getConstantUnit().str(), unit) << code;
    }
}

// With the assignment missing, the reads stop at the line assignment and no unit item is read. The
// unit stays empty.
TEST_F(DisplayUnitTest, MissingAssignmentReadsNoUnitItem) {
    device.host().values().setMissing(id::HMI_LINE_1_ASSIGN);
    device.ClearLog();
    EXPECT_EQ(device.Variable(id::HMI_LINE_1_VALUE_000_proc)->getConstantUnit().str(), "");
    EXPECT_EQ(device.Reads(), (std::vector<DDLong>{id::HMISTATELOCKING, id::HMISTATELOCKING, id::HMI_LINE_1_ASSIGN}));
}

}  // namespace
