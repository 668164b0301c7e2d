// The volume-flow and Reynolds-number linearization tables: valid only at
// service access, the volume-flow points in the selector's unit, and the
// Reynolds values 2-5 leaving the handling and unit the host's object carried.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/device.h"

namespace {

// Where a point's unit comes from: VOLUME_FLOW follows the selector, PERCENT is a fixed text, and
// NONE leaves the unit the object arrived with.
enum class Unit { VOLUME_FLOW, PERCENT, NONE };
// READ_WRITE points end up writable; NO_CALL points keep the read-only handling set by
// CalculateOnMarkedObject.
enum class Handling { READ_WRITE, NO_CALL };

struct PointCase {
    DDLong id;
    Unit unit;
    Handling handling;
};

// Five points in each of four groups; only Reynolds values 2 to 5 are NO_CALL, while value 1 is
// writable like the rest.
const PointCase kPoints[] = {
    {id::SERVICEVORTEXFLOWVALUE1, Unit::VOLUME_FLOW, Handling::READ_WRITE},
    {id::SERVICEVORTEXFLOWVALUE2, Unit::VOLUME_FLOW, Handling::READ_WRITE},
    {id::SERVICEVORTEXFLOWVALUE3, Unit::VOLUME_FLOW, Handling::READ_WRITE},
    {id::SERVICEVORTEXFLOWVALUE4, Unit::VOLUME_FLOW, Handling::READ_WRITE},
    {id::SERVICEVORTEXFLOWVALUE5, Unit::VOLUME_FLOW, Handling::READ_WRITE},
    {id::SERVICEVORTEXFLOWERRVAL1, Unit::PERCENT, Handling::READ_WRITE},
    {id::SERVICEVORTEXFLOWERRVAL2, Unit::PERCENT, Handling::READ_WRITE},
    {id::SERVICEVORTEXFLOWERRVAL3, Unit::PERCENT, Handling::READ_WRITE},
    {id::SERVICEVORTEXFLOWERRVAL4, Unit::PERCENT, Handling::READ_WRITE},
    {id::SERVICEVORTEXFLOWERRVAL5, Unit::PERCENT, Handling::READ_WRITE},
    {id::SERVICEVORTEXREYNOLDSVALUE1, Unit::NONE, Handling::READ_WRITE},
    {id::SERVICEVORTEXREYNOLDSVALUE2, Unit::NONE, Handling::NO_CALL},
    {id::SERVICEVORTEXREYNOLDSVALUE3, Unit::NONE, Handling::NO_CALL},
    {id::SERVICEVORTEXREYNOLDSVALUE4, Unit::NONE, Handling::NO_CALL},
    {id::SERVICEVORTEXREYNOLDSVALUE5, Unit::NONE, Handling::NO_CALL},
    {id::SERVICEVORTEXREYNOLDSERRVAL1, Unit::PERCENT, Handling::READ_WRITE},
    {id::SERVICEVORTEXREYNOLDSERRVAL2, Unit::PERCENT, Handling::READ_WRITE},
    {id::SERVICEVORTEXREYNOLDSERRVAL3, Unit::PERCENT, Handling::READ_WRITE},
    {id::SERVICEVORTEXREYNOLDSERRVAL4, Unit::PERCENT, Handling::READ_WRITE},
    {id::SERVICEVORTEXREYNOLDSERRVAL5, Unit::PERCENT, Handling::READ_WRITE},
};

// Every variable and menu of both tables.
const DDLong kServiceItems[] = {
    297, 300, 303, 306, 309, 312, 315, 318, 321, 324, 327, 330, 334, 335,
    336, 339, 342, 345, 348, 351, 354, 357, 360, 363, 366, 368, 371, 372,
};

// Each test gets a fresh Device, so access and selector values never carry over.
class LinearizationTablesTest : public testing::Test {
protected:
    void SetAccess(int state, int writeLocking) {
        device.Set(id::HMISTATELOCKING, state);
        device.Set(id::phys_write_locking, writeLocking);
    }

    // Calculates the variable on a copy that arrives read only and with a unit
    // text of its own, so that a callback that sets neither is seen.
    std::unique_ptr<CDDVariable> CalculateOnMarkedObject(DDLong item) {
        // The clone is owned by the returned pointer and freed with it.
        std::unique_ptr<CDDVariable> variable(device.host().objects().cloneAs<CDDVariable>(item));
        // Marks the clone read true and write false, with the unit "arrived"; a write of true or
        // another unit afterwards can only come from the callback.
        variable->putHandling(DD_HANDLING_READ, true);
        variable->putHandling(DD_HANDLING_WRITE, false);
        variable->putConstantUnit("arrived");
        // The callback must work in place and hand back the object it was given.
        EXPECT_EQ(device.component().CalculateVariable(0, variable.get()), variable.get());
        return variable;
    }

    Device device;
};

TEST_F(LinearizationTablesTest, ValidOnlyAtServiceAccessWithWriteLockingOff) {
    struct AccessCase {
        int state;
        int writeLocking;
        bool valid;
        std::vector<DDLong> reads;
    };
    // Anything but 61956 stops after the state; at 61956 the write locking decides, and it is read
    // only then.
    const AccessCase cases[] = {
        {61955, 2457, false, {id::HMISTATELOCKING}},
        {61954, 2457, false, {id::HMISTATELOCKING}},
        {61956, 0, false, {id::HMISTATELOCKING, id::phys_write_locking}},
        {61956, 2457, true, {id::HMISTATELOCKING, id::phys_write_locking}},
    };
    for (const AccessCase& c : cases) {
        SetAccess(c.state, c.writeLocking);
        // All 28 service items must give the same answer and the same reads for each case.
        for (DDLong item : kServiceItems) {
            device.ClearLog();
            EXPECT_EQ(device.Valid(item), c.valid) << item << " at " << c.state << "/" << c.writeLocking;
            EXPECT_EQ(device.Reads(), c.reads) << item;
        }
    }
}

TEST_F(LinearizationTablesTest, PointsAreContainedFloatsWithFourDecimals) {
    for (const PointCase& c : kPoints) {
        auto variable = device.Variable(c.id);
        ASSERT_TRUE(variable) << c.id;
        const CDDType& type = *variable->getTypeInfo();
        // Every point is a float with scaling 1.0 and the format 7.4f for both display and edit.
        EXPECT_EQ(type.getType(), DD_TYPE_FLOAT) << c.id;
        EXPECT_EQ(type.getScalingFactor(), 1.0);
        EXPECT_STREQ(type.getDisplayFormat().ptr(), "7.4f") << c.id;
        EXPECT_STREQ(type.getEditFormat().ptr(), "7.4f") << c.id;
        // Expects -1 and an empty default, the same for all 20 points.
        EXPECT_EQ(type.getMaxRangeNo(), -1) << c.id;
        EXPECT_TRUE(type.getDefaultValue().isEmpty()) << c.id;
        // Walks every class code below DD_CLASS_CODE_COUNT, so contained must be the only class
        // set.
        for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code)
            EXPECT_EQ(variable->getClass()->getClassInfo(code), code == DD_CLASS_CONTAINED) << c.id;
        EXPECT_TRUE(variable->getHelp().str().empty());
        // No point has help text or any post-edit or post-write action.
        EXPECT_EQ(variable->getPostEditActions(), nullptr);
        EXPECT_EQ(variable->getPostWriteActions(), nullptr);
        EXPECT_TRUE(variable->getAttributesAvailable());
    }
}

// Only the volume-flow values read the host: the selector, once.
TEST_F(LinearizationTablesTest, UnitsFollowTheVolumeFlowSelectorOrArePercent) {
    struct SelectorCase {
        int selector;
        const char* flowUnit;
    };
    // The last two codes are not in the unit table and give an empty unit.
    const SelectorCase cases[] = {
        {1349, "m\xB3/h"},
        {57355, "CUSTOM UNIT/s"},
        {57358, "CUSTOM UNIT/day"},
        {1360, ""},
        {0, ""},
    };
    for (const SelectorCase& c : cases) {
        device.Set(id::trans1_volume_flow_units_vn, c.selector);
        for (const PointCase& point : kPoints) {
            device.ClearLog();
            // Each point is calculated on a fresh clone, so a unit left from the previous selector
            // can't pass as a result.
            auto variable = CalculateOnMarkedObject(point.id);
            const std::string unit = variable->getConstantUnit().str();
            switch (point.unit) {
                case Unit::VOLUME_FLOW:
                    EXPECT_EQ(unit, c.flowUnit) << point.id << " at " << c.selector;
                    // A volume-flow unit costs exactly one read, of the selector.
                    EXPECT_EQ(device.Reads(), std::vector<DDLong>{id::trans1_volume_flow_units_vn});
                    break;
                case Unit::PERCENT:
                    // The percent text is set without any host call.
                    EXPECT_EQ(unit, "|en|%") << point.id;
                    EXPECT_TRUE(device.Calls().empty()) << point.id;
                    break;
                case Unit::NONE:
                    // "arrived" is still there, so the callback left the unit alone and made no
                    // host call.
                    EXPECT_EQ(unit, "arrived") << point.id;
                    EXPECT_TRUE(device.Calls().empty()) << point.id;
                    break;
            }
        }
    }
}

TEST_F(LinearizationTablesTest, ReynoldsValuesTwoToFiveKeepTheHandlingTheyArrivedWith) {
    for (const PointCase& c : kPoints) {
        auto variable = CalculateOnMarkedObject(c.id);
        EXPECT_TRUE(variable->getHandling(DD_HANDLING_READ)) << c.id;
        // Read stays true for every point; write stays false only for Reynolds values 2 to 5, and
        // every other point turns writable.
        EXPECT_EQ(variable->getHandling(DD_HANDLING_WRITE), c.handling == Handling::READ_WRITE) << c.id;
    }
}

TEST_F(LinearizationTablesTest, CheckValuesAreReadOnlyAndActivationsSwitchable) {
    struct EnumerationCase {
        DDLong id;
        bool writable;
        int maxEnumIndex;
        std::vector<std::pair<DDLong, std::string>> enumerators;
    };
    // The check values are a three-entry set shared by both tables.
    const std::vector<std::pair<DDLong, std::string>> check = {
        {62002, "|en|OK|de|OK|fr|OK|it|OK"},
        {62003, "|en|VALUES TOO CLOSE|de|WERTE ZU NAH|fr|VALUES TOO CLOSE|it|VALUES TOO CLOSE"},
        {62004, "|en|RANGE ERROR|de|BEREICHSFEHLER|fr|RANGE ERROR|it|RANGE ERROR"},
    };
    const std::vector<std::pair<DDLong, std::string>> activation = {
        {61440, "|en|OFF|de|AUS|fr|ARRET|it|INATTIVO / A"},
        {61441, "|en|ON|de|EIN|fr|MARCHE|it|ATTIVO / A"},
    };
    // maxEnumIndex equals the largest enumerator value in each list: 62004 for the check values
    // and 61441 for the activations.
    const EnumerationCase cases[] = {
        {id::SERVICEVORTEXFLOWCHECKVAL, false, 62004, check},
        {id::SERVICEVORTEXREYNOLDSCHECKVAL, false, 62004, check},
        {id::SERVICEVORTEXFLOWACTIVATELIN, true, 61441, activation},
        {id::SERVICEVORTEXREYNOLDSACTIVATELIN, true, 61441, activation},
    };
    for (const EnumerationCase& c : cases) {
        device.ClearLog();
        auto variable = device.Variable(c.id);
        ASSERT_TRUE(variable) << c.id;
        // Building these variables needs no host call.
        EXPECT_TRUE(device.Calls().empty()) << c.id;
        const CDDType& type = *variable->getTypeInfo();
        EXPECT_EQ(type.getType(), DD_TYPE_ENUMERATED);
        EXPECT_EQ(type.getSize(), 2);
        EXPECT_EQ(type.getMaxEnumIndex(), c.maxEnumIndex) << c.id;
        EXPECT_TRUE(type.getDefaultValue().isEmpty());
        // Enumerators yields value and description pairs in list order, which must match exactly.
        EXPECT_EQ(Enumerators(*variable), c.enumerators) << c.id;
        for (int i = 0; i < type.getEnumeratorSet()->getCount(); ++i)
            EXPECT_STREQ(type.getEnumeratorSet()->getItem(i)->getHelp().ptr(), "");
        EXPECT_TRUE(variable->getHandling(DD_HANDLING_READ));
        EXPECT_EQ(variable->getHandling(DD_HANDLING_WRITE), c.writable) << c.id;
        // Like the points, these variables are contained.
        EXPECT_EQ(variable->getClass()->getClassInfo(DD_CLASS_CONTAINED), true);
    }
    auto check1 = device.Variable(id::SERVICEVORTEXREYNOLDSCHECKVAL);
    // The split after \xDC is needed because B and F are hex digits and would be read into the
    // escape.
    EXPECT_STREQ(check1->getLabel().ptr(), "|en|CHECK VALUES|de|\xDC" "BERPR\xDC" "F. WERTE|fr|CHECK VALUES|it|CHECK VALUES");
}

TEST_F(LinearizationTablesTest, MenusListTheTwelveVariablesReadOnlyOnlyOffline) {
    struct MenuCase {
        DDLong id;
        const char* label;
        std::vector<DDLong> entries;
        bool readOnly;
    };
    const std::vector<DDLong> flow = {297, 300, 303, 306, 309, 312, 315, 318, 321, 324, 327, 330};
    // The 24 entries of the two menus leave out 334, 335, 371 and 372 of kServiceItems.
    const std::vector<DDLong> reynolds = {336, 339, 342, 345, 348, 351, 354, 357, 360, 363, 366, 368};
    const char* flowLabel = "|en|VOLUME FL. LIN.|de|VOLUME FL. LIN.|fr|VOLUME FL. LIN.|it|VOLUME FL. LIN.";
    const char* reynoldsLabel = "|en|REYNOLDS LIN.|de|REYNOLDS LIN.|fr|REYNOLDS LIN.|it|REYNOLDS LIN.";
    const MenuCase cases[] = {
        {id::VolFlowLinearization_Menu1, flowLabel, flow, false},
        {id::VolFlowLinearization_Menu1_OFFLINE, flowLabel, flow, true},
        {id::ReynoldsLinearization_Menu1, reynoldsLabel, reynolds, false},
        {id::ReynoldsLinearization_Menu1_OFFLINE, reynoldsLabel, reynolds, true},
    };
    // 61955 fails the access rules, yet the entries must still be returned in full.
    SetAccess(61955, 0);  // entries do not depend on access
    for (const MenuCase& c : cases) {
        device.ClearLog();
        auto menu = device.Menu(c.id);
        ASSERT_TRUE(menu) << c.id;
        EXPECT_TRUE(device.Calls().empty()) << c.id;
        // Both the online and the offline menus report DD_ACCESS_OFFLINE; they differ only in
        // whether their entries are read-only.
        EXPECT_EQ(menu->getAccess(), DD_ACCESS_OFFLINE);
        EXPECT_STREQ(menu->getLabel().ptr(), c.label);
        EXPECT_EQ(EntryIds(*menu), c.entries) << c.id;
        // Every entry of a menu must share the menu's read-only flag.
        for (int i = 0; i < menu->getMenuItems()->getCount(); ++i)
            EXPECT_EQ(menu->getMenuItems()->getItem(i)->isReadOnly(), c.readOnly) << c.id << " entry " << i;
        EXPECT_TRUE(menu->getAttributesAvailable());
    }
}

TEST_F(LinearizationTablesTest, ChangedVolumeFlowPointsRereadOnlyTheCheckValue) {
    // A null set gives an empty list, so a missing reread or changed list fails as a mismatch
    // rather than a crash.
    auto ids = [](const CDDVariableDefinitionSet* set) {
        std::vector<DDLong> result;
        for (int i = 0; set && i < set->getCount(); ++i) result.push_back(set->getItem(i)->getID());
        return result;
    };
    auto refresh = device.Calculate<CDDRefresh>(id::LINEARIZATIONFLOWCHECKVAL_Refresh);
    ASSERT_TRUE(refresh);
    EXPECT_EQ(ids(refresh->getReread()), std::vector<DDLong>{id::SERVICEVORTEXFLOWCHECKVAL});
    // The changed items are the flow list's 1st, 3rd, 5th, 7th and 9th entries, then the 2nd, 4th,
    // 6th, 8th and 10th; 327 and 330 are not among them, and the order must match.
    EXPECT_EQ(ids(refresh->getChanged()), (std::vector<DDLong>{297, 303, 309, 315, 321, 300, 306, 312, 318, 324}));
    EXPECT_TRUE(refresh->getAttributesAvailable());
    // Calculating the refresh makes no host call.
    EXPECT_TRUE(device.Calls().empty());
}

}  // namespace
