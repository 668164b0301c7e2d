// Validity of the physical block's identity, diagnosis and process
// parameters: by fluid selection, by service access, or always; every
// comparison reads its variable anew and the tests stop at the first answer.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/device.h"

namespace {

// The nine selectable fluid codes, in the order tried; 62288 comes before 62284.
constexpr int kFluidCodes[] = {62280, 62281, 62282, 62283, 62288, 62284, 62285, 62286, 62287};
// Values outside the enumeration: nothing, and the one extra code a rule compares.
constexpr int kOtherSelections[] = {0, 62279};

// Order matters. The rule is valid at the first entry equal to the selection, and the fluid is
// read once per comparison; for example, PROCPARAOPNPRESSURE at 62281 matches the fourth entry and
// reads the fluid 4 times.
struct FluidRule {
    DDLong item;
    std::vector<int> fluids;  // the or-chain, in its order
};

// Some rules list the same fluids in different orders, as MEASVARHEATFLOW and MEASVARSPECENTHALPY
// do, so each order is checked on its own.
const FluidRule kFluidRules[] = {
    {id::PB_MAINTVORTEX_REYNOLDSNO_value, {62280, 62281, 62282, 62284, 62288}},
    {id::PB_MAINTVORTEX_WARNREYNOLDS, {62280, 62281, 62282, 62284, 62288}},
    {id::PROCPARAOPNPRESSURE, {62284, 62283, 62288, 62281, 62282}},
    {id::MEASVARHEATFLOW, {62280, 62281, 62282}},
    {id::MEASVARSPECENTHALPY, {62281, 62280, 62282}},
    {id::MEASVARCALCSATPRESS, {62280}},
    {id::PROCPARAEXPCOEFF, {62285}},
    {id::PROCPARAEXPCOEFFUNIT, {62285}},
    {id::PROCPARAOPNZFACTOR, {62283}},
    {id::PROCPARAREFPRESSURE, {62282, 62283, 62284, 62288}},
    {id::PROCPARAREFERENCETEMP, {62282, 62283, 62284, 62288}},
    {id::PROCPARAREFZFACTOR, {62283}},
    {id::PROCPARAMOLPERCENTN2, {62284}},
    {id::PROCPARAMOLPERCENTCO2, {62284}},
};

// Valid only at service access: state read first, write locking only then.
const DDLong kServiceAccessItems[] = {
    id::PH_USER_DISP_VALUE, id::USER_DISP_VALUE_TEXT, id::CLEAR_LAST_ERROR,
    id::VERSIONINFOAMPHWID, id::VERSIONINFOAMPSWID, id::VERSIONINFOAMPPRODID,
    id::VERSIONINFOINPOUTPHWID, id::VERSIONINFOINPOUTPSWID, id::VERSIONINFOINPOUTPPRODID,
    id::VI_HW_REV_SUB_IO, id::VI_HW_IDENT_SUB_IO, id::VI_PRODNO_IDENT_SUB_IO,
    id::PB_MAINTVORTEX_MINTEMPFLUID, id::PB_MAINTVORTEX_MAXTEMPFLUID, id::PB_MAINTVORTEX_WARNTEMPFLUIDLOW,
    id::PB_MAINTVORTEX_WARNTEMPFLUIDHIGH, id::PB_MAINTVORTEX_TEMPELECTR_value, id::PB_MAINTVORTEX_MAXTEMPELECRT,
    id::PB_MAINTVORTEX_MINTEMPELECRT, id::PB_MAINTVORTEX_WARNTEMPELECRTLOW, id::PB_MAINTVORTEX_WARNTEMPELECRTHIGH,
    id::PB_MAINTVORTEX_RESETTEMPFLUID, id::PB_MAINTVORTEX_RESETTEMPFLUID_local,
    id::PB_MAINTVORTEX_RESETTEMPELECTR, id::PB_MAINTVORTEX_RESETTEMPELECTR_local,
    id::PB_MAINTVORTEX_SENSDIAG, id::PB_MAINTVORTEX_WARNVELOCITY,
    id::PB_MAINTVORTEX_FLUIDTEMP_STATUS, id::PB_MAINTVORTEX_ELECTRTEMP_STATUS, id::PB_MAINTVORTEX_REYNOLDS_STATUS,
    id::PB_MAINTVORTEX_VELOCITY_STATUS, id::PB_MAINTVORTEX_SENSOR_STATUS,
};

// Includes the two reset post-edit methods and several selectors; none of them may read any host
// value.
const DDLong kAlwaysValid[] = {
    id::PB_DEV_BUS_ADDR, id::DEV_BUS_ADDR_CONFIG, id::IDENTNUMBER, id::CHECK_CFG, id::DEVICETYPESTORED,
    id::VERSIONINFODEVICEPRODID, id::VERSIONINFOAMPHWREV, id::VERSIONINFOAMPSWREV,
    id::VERSIONINFOINPOUTPHWREV, id::VERSIONINFOINPOUTPSWREV, id::MEASVARFLOWVELOCITY,
    id::SYSUNITPRESSURE, id::SYSUNITHEATFLOW, id::SYSUNITSPECENTHALPY, id::PROCPARASELECTFLUID,
    id::PROCPARAFIXREFDENSITY,
    id::Method_Post_Edit_PB_MAINTVORTEX_RESETTEMPFLUID_local,
    id::Method_Post_Edit_PB_MAINTVORTEX_RESETTEMPELECTR_local,
};

class IdentityValidityTest : public testing::Test {
protected:
    // Sets both values the service-access rules read, the state first and the write locking
    // second.
    void SetAccess(int state, int writeLocking) {
        device.Set(id::HMISTATELOCKING, state);
        device.Set(id::phys_write_locking, writeLocking);
    }

    Device device;
};

TEST_F(IdentityValidityTest, FluidRulesReadTheSelectionOncePerComparisonUntilOneMatches) {
    std::vector<int> selections(std::begin(kFluidCodes), std::end(kFluidCodes));
    // Eleven selections in all: the nine fluids, then 0 and 62279.
    selections.insert(selections.end(), std::begin(kOtherSelections), std::end(kOtherSelections));
    for (const FluidRule& rule : kFluidRules) {
        for (int selection : selections) {
            device.Set(id::PROCPARASELECTFLUID, selection);
            device.ClearLog();
            const auto match = std::find(rule.fluids.begin(), rule.fluids.end(), selection);
            const bool listed = match != rule.fluids.end();
            // A listed selection stops at its match; an unlisted one is compared with every entry.
            // For example, 0 against MEASVARHEATFLOW reads the fluid 3 times.
            const std::size_t comparisons = listed ? std::size_t(match - rule.fluids.begin()) + 1 : rule.fluids.size();
            EXPECT_EQ(device.Valid(rule.item), listed) << rule.item << " fluid " << selection;
            // The fluid must be the only item read, repeated exactly once per comparison.
            EXPECT_EQ(device.Reads(), std::vector<DDLong>(comparisons, id::PROCPARASELECTFLUID))
                << rule.item << " fluid " << selection;
        }
    }
}

TEST_F(IdentityValidityTest, DrynessFractionNeedsServiceAccessBeforeTheFluidIsRead) {
    struct Case {
        int state;
        int writeLocking;
        int fluid;
        bool valid;
        std::vector<DDLong> reads;
    };
    const DDLong fluid = id::PROCPARASELECTFLUID;
    // The fluid is read twice for 62280, 62281 and 0 but once for 62279, so the rule tries 62279
    // and then 62280 and is valid for both. A failed write locking or state ends the rule before
    // the fluid is read at all.
    const Case cases[] = {
        {61956, 2457, 62280, true, {1493, 115, fluid, fluid}},
        {61956, 2457, 62279, true, {1493, 115, fluid}},
        {61956, 2457, 62281, false, {1493, 115, fluid, fluid}},
        {61956, 2457, 0, false, {1493, 115, fluid, fluid}},
        {61956, 0, 62280, false, {1493, 115}},
        {61955, 2457, 62280, false, {1493}},
        {61954, 2457, 62280, false, {1493}},
    };
    for (const Case& c : cases) {
        SetAccess(c.state, c.writeLocking);
        device.Set(id::PROCPARASELECTFLUID, c.fluid);
        device.ClearLog();
        EXPECT_EQ(device.Valid(id::PROCPARADRYNESSFRACTION), c.valid) << c.state << "/" << c.fluid;
        EXPECT_EQ(device.Reads(), c.reads) << c.state << "/" << c.fluid;
    }
}

TEST_F(IdentityValidityTest, ServiceAccessReadsWriteLockingOnlyAtServiceAccess) {
    struct Case {
        int state;
        int writeLocking;
        bool valid;
        std::vector<DDLong> reads;
    };
    // Only state 61956 with write locking 2457 is valid. Write locking 0 or 1 fails after both
    // reads, and any other state fails after the first read alone.
    const Case cases[] = {
        {61956, 2457, true, {1493, 115}},  {61956, 0, false, {1493, 115}}, {61956, 1, false, {1493, 115}},
        {61955, 2457, false, {1493}},      {61954, 2457, false, {1493}},   {0, 2457, false, {1493}},
    };
    for (const Case& c : cases) {
        SetAccess(c.state, c.writeLocking);
        // Every listed item must give the same answer and the same reads for each access case.
        for (DDLong item : kServiceAccessItems) {
            device.ClearLog();
            EXPECT_EQ(device.Valid(item), c.valid) << item << " at " << c.state << "/" << c.writeLocking;
            EXPECT_EQ(device.Reads(), c.reads) << item << " at " << c.state << "/" << c.writeLocking;
        }
    }
}

TEST_F(IdentityValidityTest, AMissingAccessStateOrFluidMakesTheItemInvalid) {
    // With every value missing, no state or fluid can be read, and each rule must then answer
    // invalid.
    device.host().values().setAllMissing(true);
    for (DDLong item : kServiceAccessItems) EXPECT_FALSE(device.Valid(item)) << item;
    for (const FluidRule& rule : kFluidRules) EXPECT_FALSE(device.Valid(rule.item)) << rule.item;
    EXPECT_FALSE(device.Valid(id::PROCPARADRYNESSFRACTION));
}

TEST_F(IdentityValidityTest, OtherItemsAreAlwaysValidAndReadNothing) {
    // Checked at a state where service-access items fail and at one where the state passes, with
    // write locking 0 and fluid 0, so no rule above would make these items valid.
    for (int state : {61954, 61956}) {
        SetAccess(state, 0);
        device.Set(id::PROCPARASELECTFLUID, 0);
        device.ClearLog();
        for (DDLong item : kAlwaysValid) EXPECT_TRUE(device.Valid(item)) << item;
        // The log is cleared once before all the items, so this shows that none of them read
        // anything.
        EXPECT_TRUE(device.Reads().empty());
    }
}

}  // namespace
