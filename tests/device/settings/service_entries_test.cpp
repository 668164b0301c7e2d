// Lists with entries offered only at service access: the system-error
// assignment and the two system resets.  The service entries of a list are
// decided by one evaluation of the service condition, after the handling's own.
#include <gtest/gtest.h>

#include "device/device_states.h"
#include "support/device.h"

namespace {

using namespace device_states;

constexpr DDLong kState = id::HMISTATELOCKING;
constexpr DDLong kLocking = id::phys_write_locking;

// Collects the enumerator values in list order and drops their texts, so the comparison below also
// checks order.
std::vector<DDLong> Values(const CDDVariable& variable) {
    std::vector<DDLong> values;
    for (const auto& [value, text] : Enumerators(variable)) values.push_back(value);
    return values;
}

// At service access, 61107 and 61108 are inserted before the last entry, 61114; every other entry
// keeps its place.
const std::vector<DDLong> kSystemErrors = {61442, 61424, 60795, 60810, 60811, 60812, 60815,
                                           60917, 60918, 61017, 61426, 61114};
const std::vector<DDLong> kSystemErrorsAtService = {61442, 61424, 60795, 60810, 60811, 60812, 60815,
                                                    60917, 60918, 61017, 61426, 61107, 61108, 61114};
// At service access, three resets follow the two that are always offered.
const std::vector<DDLong> kResets = {61444, 62336};
const std::vector<DDLong> kResetsAtService = {61444, 62336, 62354, 62355, 62356};

// An access setting, whether the service entries should appear, and the reads of one
// service-condition evaluation in that setting.
struct ListCase {
    int state;
    int writeLocking;
    bool serviceEntries;
    std::vector<DDLong> serviceReads;  // one evaluation of the service condition
};

// Service access with locking on reads both the state and locking and still offers no service
// entries. The other states stop after the state read.
const ListCase kListCases[] = {
    {kService, kLockingOff, true, {kState, kLocking}},
    {kService, kLockingOn, false, {kState, kLocking}},
    {kCustomer, kLockingOff, false, {kState}},
    {kLocked, kLockingOff, false, {kState}},
};

TEST(ServiceEntriesTest, SystemErrorListAddsBothSimulationEntriesOnlyAtServiceAccess) {
    Device device;
    for (const ListCase& c : kListCases) {
        SetAccess(device, c.state, c.writeLocking);
        device.ClearLog();
        auto assignment = device.Variable(id::SUPERVISIONASSIGNSYSERROR);
        ASSERT_TRUE(assignment);
        EXPECT_EQ(Values(*assignment), c.serviceEntries ? kSystemErrorsAtService : kSystemErrors) << c.state;
        // The reads are the service evaluation twice: once for the handling, once for the list.
        std::vector<DDLong> reads = c.serviceReads;  // the handling's evaluation, then the list's
        reads.insert(reads.end(), c.serviceReads.begin(), c.serviceReads.end());
        EXPECT_EQ(device.Reads(), reads) << c.state << "/" << c.writeLocking;
        // The assignment is writable exactly in the setting that adds the service entries.
        EXPECT_EQ(assignment->getHandling(DD_HANDLING_WRITE), c.serviceEntries);
        // The largest enumerated value stays 61442 and there is no default, whichever entries are
        // offered.
        EXPECT_EQ(assignment->getTypeInfo()->getMaxEnumIndex(), 61442);
        EXPECT_TRUE(assignment->getTypeInfo()->getDefaultValue().isEmpty());
    }
}

TEST(ServiceEntriesTest, SystemResetsAddTheThreeResetsOnlyAtServiceAccess) {
    Device device;
    for (DDLong reset : {id::SUPERVISIONRST, id::SUPERVISIONRST_LOCAL}) {
        for (const ListCase& c : kListCases) {
            SetAccess(device, c.state, c.writeLocking);
            device.ClearLog();
            auto variable = device.Variable(reset);
            ASSERT_TRUE(variable);
            EXPECT_EQ(Values(*variable), c.serviceEntries ? kResetsAtService : kResets) << reset << " " << c.state;
            EXPECT_EQ(variable->getTypeInfo()->getMaxEnumIndex(), 62356);
            // Write access first, then one service evaluation.
            std::vector<DDLong> reads =
                c.state == kCustomer ? std::vector<DDLong>{kState, kLocking} : std::vector<DDLong>{kState, kState};
            if (c.state == kService) reads.push_back(kLocking);
            reads.insert(reads.end(), c.serviceReads.begin(), c.serviceReads.end());
            EXPECT_EQ(device.Reads(), reads) << reset << " " << c.state << "/" << c.writeLocking;
        }
    }
}

// The post-edit method sits on the copy only, so editing SUPERVISIONRST directly runs nothing.
TEST(ServiceEntriesTest, ResetCopyRunsItsMethodAfterEachEdit) {
    Device device;
    auto copy = device.Variable(id::SUPERVISIONRST_LOCAL);
    ASSERT_TRUE(copy);
    ASSERT_NE(copy->getPostEditActions(), nullptr);
    ASSERT_EQ(copy->getPostEditActions()->getCount(), 1);
    EXPECT_EQ(copy->getPostEditActions()->getItem(0)->getID(), id::SUPERVISIONRST_LOCAL_PostEdit);
    auto device_variable = device.Variable(id::SUPERVISIONRST);
    EXPECT_EQ(device_variable->getPostEditActions(), nullptr);
}

// A category variable and the assignment its validity follows.
struct CategoryCase {
    DDLong category;
    DDLong assignment;
};

const CategoryCase kCategories[] = {
    {id::SUPERVISIONCATEGORYSYSERROR, id::SUPERVISIONASSIGNSYSERROR},
    {id::SUPERVISIONCATEGORYPROCERROR, id::SUPERVISIONASSIGNPROCERROR},
};

// An assignment the list does not offer at the moment, or offers nowhere,
// still counts as assigned; only CANCEL does not.
TEST(ServiceEntriesTest, CategoryIsValidUnlessItsAssignmentIsCancel) {
    Device device;
    device.Set(kState, kLocked);
    for (const CategoryCase& c : kCategories) {
        // 61107 is a service-only entry and 60828 appears in neither list here, yet both make the
        // category valid, as does 0. Only 61442 makes it invalid.
        for (int assignment : {61442, 61424, 61107, 60828, 0}) {
            device.Set(c.assignment, assignment);
            device.ClearLog();
            EXPECT_EQ(device.Valid(c.category), assignment != 61442) << c.category << " " << assignment;
            // Validity reads only the assignment, never the access state.
            EXPECT_EQ(device.Reads(), std::vector<DDLong>{c.assignment}) << c.category;
        }
        // When the assignment has no value at all, the category is invalid too, like CANCEL.
        device.host().values().setMissing(c.assignment);
        EXPECT_FALSE(device.Valid(c.category)) << c.category << " without a value";
    }
}

}  // namespace
