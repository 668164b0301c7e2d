// Validity of the service, sensor and fluid parameters: most are valid only
// at service access with write locking off, some of them only for certain
// fluids; the rest are valid whatever the host holds and read nothing.
#include <gtest/gtest.h>

#include "device/device_states.h"

namespace {

using namespace device_states;

constexpr int kFluidCodes[] = {62280, 62281, 62282, 62283, 62288, 62284, 62285, 62286, 62287};
constexpr int kUnknownFluid = 0;

// The 34 service items: 28 valid at service access alone, six more by the fluid.
// Valid at service access alone: the access state first, write locking only then.
const DDLong kServiceAccessItems[] = {
    id::SERVICEVORTEXCURRENTSV1, id::SERVICEVORTEXCURRENTSV2, id::SERVICEVORTEXCURRENTDIFFSV,
    id::SERVICEVORTEXMAXSV1CHANGE, id::SERVICEVORTEXMAXSV2CHANGE, id::SERVICEVORTEXMAXDIFFSV,
    id::SERVICEVORTEXWARNLEVEL, id::SERVICEVORTEXDSCRESONANCEFREQALARM, id::SERVICEVORTEXHIGHERFREQALARM,
    id::SERVICEVORTEXMAXFREQ,
    id::SENSVORTEXPARAHEATCOEFF1, id::SENSVORTEXPARAHEATCOEFF2, id::SENSVORTEXPARATSENSOFFSET,
    id::SENSVORTEXPARATSENSOFFSET1, id::SENSVORTEXPARATSENSOFFSET2, id::SENSVORTEXPARATEMPCALCULATE,
    id::SYSUNIT_VISCOSITY_DYNAMIC, id::SYSUNIT_VISCOSITY_KINETIC, id::SYSUNITTHERMCONDUCT,
    id::SERVICEVORTEXTEMPPT1, id::SERVICEVORTEXTEMPPT2, id::SERVICEVORTEXMINTEMPFLUIDINVENT,
    id::SERVICEVORTEXMAXTEMPFLUIDINVENT, id::SERVICEVORTEXTEMPELECTR, id::SERVICEVORTEXMINTEMPELECTRINVENT,
    id::SERVICEVORTEXMAXTEMPELECTRINVENT,
    id::TOTSUMINVENTTOT, id::SERVICEVORTEXSENSORCHECK,
};

// Valid at service access and then by the fluid selection.
struct FluidRule {
    DDLong item;
    std::vector<int> fluids;
    bool excluded;  // true: valid for every fluid but these (tests joined by and)
};

const FluidRule kFluidRules[] = {
    {id::SERVICEVORTEXDYNVISCOSITY, {62285, 62286, 62287}, true},
    {id::SERVICEVORTEXREYNOLDSNO, {62285, 62286, 62287}, true},
    {id::SERVICEVORTEXTHERMCONDUCTIVITY, {62285, 62286, 62287}, true},
    {id::SERVICEVORTEXKINVISCOSITY, {62286, 62287}, true},
    {id::FILTERLOWPASSVALFREQG, {62280, 62281, 62283, 62288, 62284, 62286}, false},
    {id::FILTERHIGHPASSVALFREQG, {62280, 62281, 62283, 62288, 62284, 62286}, false},
};

const DDLong kAlwaysValid[] = {
    id::VERSIONINFOSENSTYPE, id::VERSIONINFODSCSENSNR, id::SENSVORTEXPARACABLELENGTH,
    id::UNIT_LENGHT_CABLE_Local, id::STDVOLFLOW, id::SYSUNITSTDVOLFLOW,
};

class ServiceValidityTest : public testing::Test {
protected:
    void SetAccess(int state, int writeLocking) { device_states::SetAccess(device, state, writeLocking); }

    Device device;
};

// The fluid is never read unless service access holds.
TEST_F(ServiceValidityTest, ServiceAccessReadsWriteLockingOnlyAtServiceAccess) {
    struct Case {
        int state;
        int writeLocking;
        bool valid;
        std::vector<DDLong> reads;
    };
    const Case cases[] = {
        {kService, kLockingOff, true, {1493, 115}}, {kService, kLockingOn, false, {1493, 115}},
        {kService, 1, false, {1493, 115}},          {kCustomer, kLockingOff, false, {1493}},
        {kLocked, kLockingOff, false, {1493}},      {0, kLockingOff, false, {1493}},
    };
    device.Set(id::PROCPARASELECTFLUID, 62282);
    for (const Case& c : cases) {
        SetAccess(c.state, c.writeLocking);
        for (DDLong item : kServiceAccessItems) {
            device.ClearLog();
            EXPECT_EQ(device.Valid(item), c.valid) << item << " at " << c.state << "/" << c.writeLocking;
            EXPECT_EQ(device.Reads(), c.reads) << item << " at " << c.state << "/" << c.writeLocking;
        }
        if (c.valid) continue;
        for (const FluidRule& rule : kFluidRules) {
            device.ClearLog();
            EXPECT_FALSE(device.Valid(rule.item)) << rule.item << " at " << c.state << "/" << c.writeLocking;
            EXPECT_EQ(device.Reads(), c.reads) << rule.item << " at " << c.state << "/" << c.writeLocking;
        }
    }
}

// Each comparison reads the fluid anew and the chain stops at the first answer.
TEST_F(ServiceValidityTest, FluidRulesAtServiceAccessReadTheFluidOncePerComparison) {
    SetAccess(kService, kLockingOff);
    std::vector<int> selections(std::begin(kFluidCodes), std::end(kFluidCodes));
    selections.push_back(kUnknownFluid);
    for (const FluidRule& rule : kFluidRules) {
        for (int selection : selections) {
            device.Set(id::PROCPARASELECTFLUID, selection);
            device.ClearLog();
            std::vector<DDLong> reads = {id::HMISTATELOCKING, id::phys_write_locking};
            reads.insert(reads.end(), TestsUntilMatch(rule.fluids, selection), id::PROCPARASELECTFLUID);
            EXPECT_EQ(device.Valid(rule.item), Listed(rule.fluids, selection) != rule.excluded)
                << rule.item << " fluid " << selection;
            EXPECT_EQ(device.Reads(), reads) << rule.item << " fluid " << selection;
        }
    }
}

// Of the nine fluids, exactly one pair of filter frequencies applies: the
// liquid pair for water and the two liquids, the steam and gas pair otherwise.
TEST_F(ServiceValidityTest, EachFluidHasExactlyOnePairOfFilterFrequencies) {
    SetAccess(kService, kLockingOff);
    for (int fluid : kFluidCodes) {
        device.Set(id::PROCPARASELECTFLUID, fluid);
        const bool liquid = fluid == 62282 || fluid == 62285 || fluid == 62287;
        EXPECT_EQ(device.Valid(id::FILTERLOWPASSVALFREQG), !liquid) << fluid;
        EXPECT_EQ(device.Valid(id::FILTERHIGHPASSVALFREQG), !liquid) << fluid;
    }
}

TEST_F(ServiceValidityTest, MissingAccessStateOrFluidMakesTheServiceItemsInvalid) {
    SetAccess(kService, kLockingOff);
    device.host().values().setMissing(id::PROCPARASELECTFLUID);
    for (const FluidRule& rule : kFluidRules)
        EXPECT_FALSE(device.Valid(rule.item)) << rule.item;
    device.host().values().setAllMissing(true);
    for (DDLong item : kServiceAccessItems) EXPECT_FALSE(device.Valid(item)) << item;
}

TEST_F(ServiceValidityTest, OtherItemsAreValidInEveryStateAndReadNothing) {
    for (int state : {kLocked, kCustomer, kService}) {
        SetAccess(state, kLockingOn);
        device.Set(id::PROCPARASELECTFLUID, 62286);
        for (DDLong item : kAlwaysValid) {
            device.ClearLog();
            EXPECT_TRUE(device.Valid(item)) << item << " at " << state;
            EXPECT_TRUE(device.Reads().empty()) << item;
        }
    }
}

}  // namespace
