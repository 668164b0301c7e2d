// The sensor parameters that read more than the access: the filter
// frequencies, valid at service access for liquids only, and the units that
// follow the transducer block's frequency and nominal-size units.
#include <gtest/gtest.h>

#include "device/device_states.h"
#include "support/device.h"

namespace {

using namespace device_states;

constexpr DDLong kState = id::HMISTATELOCKING;
constexpr DDLong kLocking = id::phys_write_locking;

// The fluid selection that the filters' validity compares against.
constexpr DDLong kFluid = id::PROCPARASELECTFLUID;

const DDLong kFilters[] = {id::SENSVORTEXPARAFILTERLOWPASSVALFREQ, id::SENSVORTEXPARAFILTERHIGHPASSVALFREQ};

// One validity check: access state, write locking, selected fluid, the expected answer, and the
// exact ordered ids read.
struct FilterCase {
    int state;
    int writeLocking;
    int fluid;
    bool valid;
    std::vector<DDLong> reads;
};

// The condition reads the state, then write locking, then the fluid once per liquid compared until
// one matches. Water matches on the first fluid read, a user-defined liquid on the second, liquid
// volume on the third. Non-liquids fail after three reads, locking 0 stops after the locking read,
// and non-service states stop after the state read.
const FilterCase kFilterCases[] = {
    {kService, kLockingOff, 62282, true, {kState, kLocking, kFluid}},                  // water
    {kService, kLockingOff, 62285, true, {kState, kLocking, kFluid, kFluid}},          // user-defined liquid
    {kService, kLockingOff, 62287, true, {kState, kLocking, kFluid, kFluid, kFluid}},  // liquid volume
    {kService, kLockingOff, 62280, false, {kState, kLocking, kFluid, kFluid, kFluid}}, // saturated steam
    {kService, kLockingOff, 62286, false, {kState, kLocking, kFluid, kFluid, kFluid}}, // gas volume
    {kService, kLockingOff, 0, false, {kState, kLocking, kFluid, kFluid, kFluid}},
    {kService, 0, 62282, false, {kState, kLocking}},
    {kCustomer, kLockingOff, 62282, false, {kState}},
    {kLocked, kLockingOff, 62282, false, {kState}},
};

// The same Device serves every case; SetAccess overwrites the state and locking each time, and the
// fluid is set right after.
TEST(SensorFiltersTest, FiltersAreValidAtServiceAccessForLiquidsOnly) {
    Device device;
    for (DDLong filter : kFilters) {
        for (const FilterCase& c : kFilterCases) {
            SetAccess(device, c.state, c.writeLocking);
            device.Set(kFluid, c.fluid);
            device.ClearLog();
            EXPECT_EQ(device.Valid(filter), c.valid) << filter << " " << c.state << "/" << c.fluid;
            EXPECT_EQ(device.Reads(), c.reads) << filter << " " << c.state << "/" << c.fluid;
        }
    }
}

// The variable, the unit selector it follows, the selector's code, and the unit text expected; ""
// for codes with no unit.
struct UnitCase {
    DDLong variable;
    DDLong selector;
    int code;
    const char* unit;
};

const UnitCase kUnits[] = {
    {id::SENSVORTEXPARAFILTERLOWPASSVALFREQ, id::trans1_vortex_frequency_units, 1077, "Hz"},
    {id::SENSVORTEXPARAFILTERLOWPASSVALFREQ, id::trans1_vortex_frequency_units, 1081, "kHz"},
    {id::SENSVORTEXPARAFILTERHIGHPASSVALFREQ, id::trans1_vortex_frequency_units, 1080, "MHz"},
    {id::SENSVORTEXPARAFILTERHIGHPASSVALFREQ, id::trans1_vortex_frequency_units, 1078, ""},
    {id::SENSVORTEXPARACALIBDIAMETER, id::trans1_nominal_size_units, 1013, "mm"},
    {id::SENSVORTEXPARACALIBDIAMETER, id::trans1_nominal_size_units, 1019, "inch"},
    {id::SENSVORTEXPARACALIBDIAMETER, id::trans1_nominal_size_units, 1010, ""},
};

// The unit selector is read once, after the handling; the filters' handling
// reads nothing.
TEST(SensorFiltersTest, UnitsFollowTheirSelectorReadOnce) {
    // The state is fixed at locked, since only the diameter's handling reads it.
    Device device;
    device.Set(kState, kLocked);
    for (const UnitCase& c : kUnits) {
        device.Set(c.selector, c.code);
        device.ClearLog();
        auto variable = device.Variable(c.variable);
        ASSERT_TRUE(variable);
        EXPECT_STREQ(variable->getConstantUnit().ptr(), c.unit) << c.variable << " " << c.code;
        std::vector<DDLong> reads;
        // The expected reads are the state for the diameter only, then the selector once.
        if (c.variable == id::SENSVORTEXPARACALIBDIAMETER) reads.push_back(kState);
        reads.push_back(c.selector);
        EXPECT_EQ(device.Reads(), reads) << c.variable << " " << c.code;
    }
}

}  // namespace
