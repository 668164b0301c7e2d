// Values whose unit or validity follows another variable: the simulated
// value by the simulated measured variable, the low-flow cut-off values by
// their assignment, and the mating pipe diameter by the nominal-size unit that
// it reaches through a member of the menu tree's alias collection, as the
// host hands that collection out.
#include <gtest/gtest.h>

#include <optional>

#include "device/device_states.h"
#include "support/device.h"

namespace {

using namespace device_states;

constexpr DDLong kMeasuredVariable = id::SUPERVISIONSIMMEASVAR;

// The simulated measured variable, the unit selector read in its branch (if any), that selector's
// code, the unit text expected, and whether the simulated value is valid.
struct SimulatedUnitCase {
    int measuredVariable;
    std::optional<DDLong> unitItem;  // read only in the chosen branch
    int unitCode;
    const char* unit;
    bool valid;
};

// Only 61440 gives " " and is invalid. Each branch has its own unit table, so 1324 is kg/h for
// mass flow but "" for standard volume flow. 61441 and 0 read no selector and give "".
const SimulatedUnitCase kSimulatedUnits[] = {
    {61440, std::nullopt, 0, " ", false},
    {61456, id::trans1_mass_flow_units_vn, 1324, "kg/h", true},
    {61456, id::trans1_mass_flow_units_vn, 1321, "g/day", true},
    {61456, id::trans1_mass_flow_units_vn, 33281, "oz/min", true},
    {61457, id::trans1_volume_flow_units_vn, 1349, "m\xB3/h", true},
    {61457, id::trans1_volume_flow_units_vn, 57358, "CUSTOM UNIT/day", true},
    {61458, id::SYSUNITSTDVOLFLOW, 1522, "Nm\xB3/s", true},
    {61458, id::SYSUNITSTDVOLFLOW, 33031, "Scf/day", true},
    {61458, id::SYSUNITSTDVOLFLOW, 1324, "", true},
    {61457, id::trans1_volume_flow_units_vn, 0, "", true},
    {61441, std::nullopt, 0, "", true},
    {0, std::nullopt, 0, "", true},
};

TEST(UnitsAndAssignmentsTest, SimulatedValueTakesTheUnitOfTheSimulatedFlow) {
    Device device;
    device.Set(id::HMISTATELOCKING, kLocked);
    for (const SimulatedUnitCase& c : kSimulatedUnits) {
        device.Set(kMeasuredVariable, c.measuredVariable);
        if (c.unitItem) device.Set(*c.unitItem, c.unitCode);
        device.ClearLog();
        auto value = device.Variable(id::SUPERVISIONSIMVAL);
        ASSERT_TRUE(value);
        EXPECT_STREQ(value->getConstantUnit().ptr(), c.unit) << c.measuredVariable << "/" << c.unitCode;
        // The state is read twice, then the measured variable, then the selector of the chosen
        // branch.
        std::vector<DDLong> reads = {id::HMISTATELOCKING, id::HMISTATELOCKING, kMeasuredVariable};
        if (c.unitItem) reads.push_back(*c.unitItem);
        EXPECT_EQ(device.Reads(), reads) << c.measuredVariable << "/" << c.unitCode;
        device.ClearLog();
        // Validity reads only the measured variable, so the unit selector cannot affect it.
        EXPECT_EQ(device.Valid(id::SUPERVISIONSIMVAL), c.valid) << c.measuredVariable;
        EXPECT_EQ(device.Reads(), std::vector<DDLong>{kMeasuredVariable});
    }
}

TEST(UnitsAndAssignmentsTest, LowFlowValuesAreValidWhileTheCutOffIsAssigned) {
    Device device;
    for (DDLong value : {id::PP_LF_CUTTOFF_ON_VALUE, id::PROCPARALOWFLOWCUTHYST}) {
        // 4711 is valid as well; only 61440 makes the cut-off values invalid.
        for (int assignment : {61440, 61456, 61457, 61458, 4711}) {
            device.Set(id::PROCPARAASSIGNLOWFLOW, assignment);
            device.ClearLog();
            EXPECT_EQ(device.Valid(value), assignment != 61440) << value << " " << assignment;
            EXPECT_EQ(device.Reads(), std::vector<DDLong>{id::PROCPARAASSIGNLOWFLOW});
        }
    }
}

class MatingPipeUnitTest : public testing::Test {
protected:
    // Sets the nominal-size unit, clears the log, and fetches the mating pipe. It returns "no
    // object" when the fetch fails, so a failed fetch is never mistaken for an empty unit.
    std::string UnitAt(int nominalSizeUnit) {
        device.Set(id::trans1_nominal_size_units, nominalSizeUnit);
        device.ClearLog();
        auto pipe = device.Variable(id::PROCPARAMATINGPIPE);
        return pipe ? pipe->getConstantUnit().str() : "no object";
    }

    Device device;
};

TEST_F(MatingPipeUnitTest, UnitFollowsTheNominalSizeUnitThroughTheCollectionMember) {
    device.Set(id::HMISTATELOCKING, kLocked);
    const std::pair<int, const char*> cases[] = {{1013, "mm"}, {1019, "inch"}, {1010, ""}};
    for (const auto& [code, unit] : cases) {
        EXPECT_EQ(UnitAt(code), unit) << code;
        // The expected calls are two value reads of id 1493, then collection 1727, then its member
        // SYSUNITNOMINALDIAMETER, then a value read of 1421. Each step goes through its own
        // getObjectService call.
        EXPECT_EQ(device.Calls(),
                  (std::vector<std::string>{"getObjectService", "getVariableValue(1493)", "getObjectService",
                                            "getVariableValue(1493)", "getObjectService", "getCollection(1727)",
                                            "getObjectService",
                                            "getCollectionMember(1727, SYSUNITNOMINALDIAMETER)",
                                            "getObjectService", "getVariableValue(1421)"}))
            << code;
    }
}

// The host finds no collection: no member is looked up and no value read.
TEST_F(MatingPipeUnitTest, AMissingCollectionLeavesTheEmptyUnit) {
    device.Set(id::HMISTATELOCKING, kLocked);
    device.host().objects().setLookupsMissing(true);
    // The result is "" and not "no object", so the pipe variable is still built when the
    // collection lookup fails.
    EXPECT_EQ(UnitAt(1013), "");
    EXPECT_EQ(device.host().log().count("getCollectionMember"), 0u);
    EXPECT_EQ(device.Reads(), (std::vector<DDLong>{id::HMISTATELOCKING, id::HMISTATELOCKING}));
}

}  // namespace
