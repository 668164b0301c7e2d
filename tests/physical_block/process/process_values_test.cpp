// The process values: valid for their fluids with one read of the fluid
// selection per comparison, units from the chain texts of the temperature and
// density tables, and write access for all but the Z factor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/device.h"

namespace {

// The order matters: the valid and reads arrays of the fluid test are indexed by position in this
// array.
const DDLong kProcessValues[] = {
    id::PROCPARAERRORTEMPERATURE, id::PROCPARADENSITYVALUE, id::MEASVARZFACTOR,
    id::PROCPARATEMPVALUE,        id::PROCPARASPECIFICGRAVITY,
};

class ProcessValuesTest : public testing::Test {
protected:
    // Sets both inputs that the access conditions read. Each test sets them before calculating a
    // variable so that handling and the read log are predictable.
    void SetAccess(int state, int writeLocking) {
        device.Set(id::HMISTATELOCKING, state);
        device.Set(id::phys_write_locking, writeLocking);
    }
    // Counts the reads logged since the last ClearLog, and fails the test for any read that is not
    // the fluid selection. A validity rule that starts reading another item therefore shows up as
    // a failure, not just as a wrong count.
    int FluidReads() {
        int count = 0;
        for (DDLong read : device.Reads()) {
            EXPECT_EQ(read, id::PROCPARASELECTFLUID);
            ++count;
        }
        return count;
    }

    Device device;
};

// Per fluid, for the five values in the order of kProcessValues: valid, and
// how often the fluid selection was read.
TEST_F(ProcessValuesTest, ValidForTheirFluidsReadingTheSelectionPerComparison) {
    // valid and reads run parallel to kProcessValues. Entry i is the validity of kProcessValues[i]
    // and the number of fluid-selection reads made while deciding it.
    struct FluidCase {
        int fluid;
        bool valid[5];
        int reads[5];
    };
    // The first entry, error temperature, is valid for every fluid with zero reads. For fluid
    // 62285, density (entry 1) is valid after one read, and the Z factor (entry 2) is invalid
    // after two. Compressed air 62288 settles the Z factor after a single read, while every other
    // fluid needs two.
    const FluidCase cases[] = {
        {62285, {true, true, false, true, false}, {0, 1, 2, 1, 1}},    // user-defined liquid
        {62284, {true, false, true, false, true}, {0, 1, 2, 1, 1}},    // natural gas NX-19
        {62288, {true, false, true, false, false}, {0, 1, 1, 1, 1}},   // compressed air
        {62280, {true, false, false, false, false}, {0, 1, 2, 1, 1}},  // saturated steam
        {62281, {true, false, false, false, false}, {0, 1, 2, 1, 1}},
        {62282, {true, false, false, false, false}, {0, 1, 2, 1, 1}},
        {62283, {true, false, false, false, false}, {0, 1, 2, 1, 1}},
        {62286, {true, false, false, false, false}, {0, 1, 2, 1, 1}},
        {62287, {true, false, false, false, false}, {0, 1, 2, 1, 1}},
    };
    for (const FluidCase& c : cases) {
        device.Set(id::PROCPARASELECTFLUID, c.fluid);
        for (int i = 0; i < 5; ++i) {
            // The log is cleared before each value, so FluidReads counts only the reads made for
            // that one validity check.
            device.ClearLog();
            EXPECT_EQ(device.Valid(kProcessValues[i]), c.valid[i]) << kProcessValues[i] << " for " << c.fluid;
            EXPECT_EQ(FluidReads(), c.reads[i]) << kProcessValues[i] << " for " << c.fluid;
        }
    }
}

TEST_F(ProcessValuesTest, MissingFluidSelectionMakesTheFluidValuesInvalid) {
    // Error temperature does not look at the fluid and stays valid. The other four compare against
    // the selection, and with no value there they come out invalid.
    device.host().values().setMissing(id::PROCPARASELECTFLUID);
    EXPECT_TRUE(device.Valid(id::PROCPARAERRORTEMPERATURE));
    for (DDLong item : {id::PROCPARADENSITYVALUE, id::MEASVARZFACTOR, id::PROCPARATEMPVALUE,
                        id::PROCPARASPECIFICGRAVITY})
        EXPECT_FALSE(device.Valid(item)) << item;
}

// The chain texts, not the unit selectors' enumerator texts.
TEST_F(ProcessValuesTest, UnitsAreTheChainTextsOfTheirUnitItems) {
    // code is written into unitItem, and unit is the text the variable's constant unit must then
    // give.
    struct UnitCase {
        DDLong variable;
        DDLong unitItem;
        int code;
        std::string unit;
    };
    // Some texts carry a language prefix and some do not. A code the chain does not know gives the
    // empty text: 1097 is a density code and yields nothing for temperature, and 0 yields nothing
    // for density.
    const UnitCase cases[] = {
        {id::PROCPARAERRORTEMPERATURE, id::SYSUNITTEMPERATURE, 1000, "|en|K"},
        {id::PROCPARAERRORTEMPERATURE, id::SYSUNITTEMPERATURE, 1003, "|en|R"},
        {id::PROCPARATEMPVALUE, id::SYSUNITTEMPERATURE, 1001, "|en|\xB0" "C"},
        {id::PROCPARATEMPVALUE, id::SYSUNITTEMPERATURE, 1003, "|en|R"},
        {id::PROCPARATEMPVALUE, id::SYSUNITTEMPERATURE, 1097, ""},
        {id::PROCPARADENSITYVALUE, id::SYSUNITDENSITY, 1097, "kg/m\xB3"},
        {id::PROCPARADENSITYVALUE, id::SYSUNITDENSITY, 1103, "kg/l"},
        {id::PROCPARADENSITYVALUE, id::SYSUNITDENSITY, 1108, "lb/gal 1108"},
        {id::PROCPARADENSITYVALUE, id::SYSUNITDENSITY, 1430, "lb/gal 1430"},
        {id::PROCPARADENSITYVALUE, id::SYSUNITDENSITY, 34311, "llb/US bbl NORM."},
        {id::PROCPARADENSITYVALUE, id::SYSUNITDENSITY, 34313, "lb/US bbl PETR"},
        {id::PROCPARADENSITYVALUE, id::SYSUNITDENSITY, 34316, "lb/imp.bbl PETR."},
        {id::PROCPARADENSITYVALUE, id::SYSUNITDENSITY, 0, ""},
    };
    SetAccess(61954, 2457);  // locked: the access condition reads the state twice
    for (const UnitCase& c : cases) {
        // The unit item is set first and the log cleared after, so Reads holds only what
        // calculating the variable itself read.
        device.Set(c.unitItem, c.code);
        device.ClearLog();
        auto variable = device.Variable(c.variable);
        ASSERT_TRUE(variable);
        EXPECT_EQ(variable->getConstantUnit().str(), c.unit) << c.variable << " at " << c.code;
        // Two reads of the state for the access condition, then one read of the unit item. The
        // unit lookup reads its selector exactly once per calculation.
        EXPECT_EQ(device.Reads(), (std::vector<DDLong>{id::HMISTATELOCKING, id::HMISTATELOCKING, c.unitItem}))
            << c.variable;
    }
}

TEST_F(ProcessValuesTest, WritableUnderWriteAccessExceptTheZFactor) {
    // accessReads covers only the reads made by the write-access condition; the trailing unit-item
    // read is removed before comparing.
    struct AccessCase {
        int state;
        int writeLocking;
        bool writable;
        std::vector<DDLong> accessReads;
    };
    // In state 61955 the state is read once, then the locking. In 61956 the state is read twice,
    // then the locking, and locking 0 makes the value read-only. In 61954 the locking is never
    // read.
    const AccessCase cases[] = {
        {61955, 2457, true, {id::HMISTATELOCKING, id::phys_write_locking}},
        {61956, 2457, true, {id::HMISTATELOCKING, id::HMISTATELOCKING, id::phys_write_locking}},
        {61956, 0, false, {id::HMISTATELOCKING, id::HMISTATELOCKING, id::phys_write_locking}},
        {61954, 2457, false, {id::HMISTATELOCKING, id::HMISTATELOCKING}},
    };
    for (const AccessCase& c : cases) {
        SetAccess(c.state, c.writeLocking);
        for (DDLong item : kProcessValues) {
            device.ClearLog();
            auto variable = device.Variable(item);
            ASSERT_TRUE(variable);
            EXPECT_TRUE(variable->getHandling(DD_HANDLING_READ));
            std::vector<DDLong> reads = device.Reads();
            // The Z factor is never writable and reads nothing, so its handling depends on no item
            // at all.
            if (item == id::MEASVARZFACTOR) {
                EXPECT_FALSE(variable->getHandling(DD_HANDLING_WRITE));
                EXPECT_TRUE(reads.empty());
                continue;
            }
            EXPECT_EQ(variable->getHandling(DD_HANDLING_WRITE), c.writable) << item << " at " << c.state;
            // Every value except specific gravity ends its reads with its unit item. That last
            // entry is popped so that only the access reads are compared.
            if (item != id::PROCPARASPECIFICGRAVITY) reads.pop_back();  // the unit item, last
            EXPECT_EQ(reads, c.accessReads) << item << " at " << c.state;
        }
    }
}

TEST_F(ProcessValuesTest, TypesCarryTheirFormatsRangesAndDefault) {
    // ranged false means the type has no range at all (getMaxRangeNo is -1). classCode is the
    // single class expected to be set.
    struct TypeCase {
        DDLong id;
        const char* format;
        int classCode;
        bool ranged;
        double min, max;
    };
    const TypeCase cases[] = {
        {id::PROCPARAERRORTEMPERATURE, "5.1f", DD_CLASS_CONTAINED, true, -1e21, 1e21},
        {id::PROCPARADENSITYVALUE, "7.4f", DD_CLASS_CONTAINED, true, 0.0, 1e21},
        {id::MEASVARZFACTOR, "6.4f", DD_CLASS_DYNAMIC, false, 0.0, 0.0},
        {id::PROCPARATEMPVALUE, "5.1f", DD_CLASS_CONTAINED, true, -1e21, 1e21},
        {id::PROCPARASPECIFICGRAVITY, "5.4f", DD_CLASS_CONTAINED, true, 0.554, 0.75},
    };
    for (const TypeCase& c : cases) {
        auto variable = device.Variable(c.id);
        ASSERT_TRUE(variable);
        const CDDType& type = *variable->getTypeInfo();
        EXPECT_EQ(type.getType(), DD_TYPE_FLOAT);
        EXPECT_STREQ(type.getDisplayFormat().ptr(), c.format) << c.id;
        EXPECT_STREQ(type.getEditFormat().ptr(), c.format) << c.id;
        // A ranged type has exactly one range, number 0.
        EXPECT_EQ(type.getMaxRangeNo(), c.ranged ? 0 : -1) << c.id;
        if (c.ranged) {
            EXPECT_EQ(type.getMinValue(0).getDouble(), c.min) << c.id;
            EXPECT_EQ(type.getMaxValue(0).getDouble(), c.max) << c.id;
        }
        // Only error temperature has a default; its value, 293.1, is checked after the loop.
        EXPECT_EQ(type.getDefaultValue().isEmpty(), c.id != id::PROCPARAERRORTEMPERATURE) << c.id;
        // Every class code is checked, so any extra class set on a variable fails.
        for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code)
            EXPECT_EQ(variable->getClass()->getClassInfo(code), code == c.classCode) << c.id;
    }
    auto errorTemperature = device.Variable(id::PROCPARAERRORTEMPERATURE);
    EXPECT_EQ(errorTemperature->getTypeInfo()->getDefaultValue().getDouble(), 293.1);
    EXPECT_STREQ(errorTemperature->getLabel().ptr(),
                 "|en|ERROR->TEMPRTRE.|de|FEHLER->TEMPRTR.|fr|ERR.->TEMPERAT.|it|ERRORE->TEMPERAT");
}

}  // namespace
