// The access rules of the physical block's writable identification items:
// WriteAccessCondition on the ident number and the two tag variables,
// UnlockedAccessCondition on the write locking, each with its exact host
// reads; and the online marker that the two post-read methods set.
#include <gtest/gtest.h>

#include <optional>

#include "support/device.h"

namespace {

// Values written to HMISTATELOCKING and to the locking variables in the cases below.
// kWriteLockingOff equals the first enumerator value and the default of phys_write_locking listed
// in kSelectors.
constexpr int kLocked = 61954;
constexpr int kCustomer = 61955;
constexpr int kService = 61956;
constexpr int kWriteLockingOff = 2457;

// One access scenario. reads is compared whole with the host read log, so a missing, extra or
// reordered read fails the case. writable is the expected write handling.
struct AccessCase {
    std::optional<int> state;  // none: the host has no value of HMISTATELOCKING
    int other;                 // phys_write_locking or phys_hw_write_protection
    std::vector<DDLong> reads;
    bool writable;
};

// Traces of the write condition. kLocked reads the state twice and denies write without looking at
// phys_write_locking. kCustomer reads the state once and then the locking, and allows write only
// when the locking equals kWriteLockingOff. kService reads the state twice and then the locking,
// and denies both 0 and 1. A state of 0, or no state at all, reads twice and denies.
const AccessCase kWriteAccess[] = {
    {kLocked, kWriteLockingOff, {id::HMISTATELOCKING, id::HMISTATELOCKING}, false},
    {kCustomer, kWriteLockingOff, {id::HMISTATELOCKING, id::phys_write_locking}, true},
    {kCustomer, 0, {id::HMISTATELOCKING, id::phys_write_locking}, false},
    {kService, kWriteLockingOff, {id::HMISTATELOCKING, id::HMISTATELOCKING, id::phys_write_locking}, true},
    {kService, 0, {id::HMISTATELOCKING, id::HMISTATELOCKING, id::phys_write_locking}, false},
    {kService, 1, {id::HMISTATELOCKING, id::HMISTATELOCKING, id::phys_write_locking}, false},
    {0, kWriteLockingOff, {id::HMISTATELOCKING, id::HMISTATELOCKING}, false},
    {std::nullopt, kWriteLockingOff, {id::HMISTATELOCKING, id::HMISTATELOCKING}, false},
};

// Traces of the unlocked condition. kLocked and a missing state read only the state and deny
// write. Every other state, including 0 (which the write condition denies), reads
// phys_hw_write_protection next and allows write only when it is 0.
const AccessCase kUnlockedAccess[] = {
    {kLocked, 0, {id::HMISTATELOCKING}, false},
    {kCustomer, 1, {id::HMISTATELOCKING, id::phys_hw_write_protection}, false},
    {kCustomer, 0, {id::HMISTATELOCKING, id::phys_hw_write_protection}, true},
    {kService, 0, {id::HMISTATELOCKING, id::phys_hw_write_protection}, true},
    {0, 0, {id::HMISTATELOCKING, id::phys_hw_write_protection}, true},
    {std::nullopt, 0, {id::HMISTATELOCKING}, false},
};

// Builds a fresh device per case so the logs start empty. It then sets or withholds the state and
// sets the other variable. The read log is compared right after the variable is fetched and before
// any handling query, so the reads must happen while fetching it.
void CheckAccess(DDLong item, DDLong other, const AccessCase& c) {
    Device device;
    if (c.state) {
        device.Set(id::HMISTATELOCKING, *c.state);
    } else {
        device.host().values().setMissing(id::HMISTATELOCKING);
    }
    device.Set(other, c.other);
    auto variable = device.Variable(item);
    ASSERT_TRUE(variable);
    // The streamed context names the item and case, with -1 standing for a missing state.
    EXPECT_EQ(device.Reads(), c.reads) << item << " state " << c.state.value_or(-1) << " other " << c.other;
    EXPECT_TRUE(variable->getHandling(DD_HANDLING_READ));
    EXPECT_EQ(variable->getHandling(DD_HANDLING_WRITE), c.writable)
        << item << " state " << c.state.value_or(-1) << " other " << c.other;
    // The log is cleared first, so the empty-call check afterwards covers only Valid, which must
    // not reach the host.
    device.ClearLog();
    EXPECT_TRUE(device.Valid(item));
    EXPECT_TRUE(device.Calls().empty());
}

// The same eight cases run against all three items, each gated by phys_write_locking.
TEST(WriteProtectionTest, WriteAccessConditionGatesTheIdentNumberAndBothTags) {
    for (DDLong item : {id::phys_ident_number, id::phys_tag_desc, id::phys_tag_desc_vn})
        for (const AccessCase& c : kWriteAccess) CheckAccess(item, id::phys_write_locking, c);
}

TEST(WriteProtectionTest, UnlockedAccessConditionGatesTheWriteLocking) {
    for (const AccessCase& c : kUnlockedAccess) CheckAccess(id::phys_write_locking, id::phys_hw_write_protection, c);
}

// An item together with the write handling expected of it in every HMISTATELOCKING state.
struct FixedCase {
    DDLong id;
    bool writable;
};

// Items whose handling no variable decides.
const FixedCase kFixed[] = {
    {id::phys_hardware_rev, false}, {id::phys_hw_write_protection, false}, {id::phys_device_id, false},
    {id::isOnlineLocal, true},
};

// The call log is checked once per state, after all four items have been fetched and queried.
// Resolving these items' handling and validity must make no host call at all; the log text is
// printed on failure.
TEST(WriteProtectionTest, FixedHandlingReadsNothingInAnyState) {
    for (int state : {kLocked, kCustomer, kService}) {
        Device device;
        device.Set(id::HMISTATELOCKING, state);
        for (const FixedCase& c : kFixed) {
            auto variable = device.Variable(c.id);
            ASSERT_TRUE(variable);
            EXPECT_TRUE(variable->getHandling(DD_HANDLING_READ));
            EXPECT_EQ(variable->getHandling(DD_HANDLING_WRITE), c.writable) << c.id;
            EXPECT_TRUE(device.Valid(c.id));
        }
        EXPECT_TRUE(device.Calls().empty()) << device.host().log().text();
    }
}

// defaultValue nullopt means the type's default must be empty. values lists the enumerator values
// in declared order.
struct SelectorCase {
    DDLong id;
    int size;
    std::optional<int> defaultValue;
    int maxEnumIndex;
    std::vector<DDLong> values;
};

// Only isOnlineLocal has a max enum index of 1 and no default. The other three selectors default
// to a value they enumerate: 255, 2457 and 0.
const SelectorCase kSelectors[] = {
    {id::phys_ident_number, 1, 255, 0, {0, 1, 2, 128, 129, 130, 131, 132, 133, 134, 255}},
    {id::phys_write_locking, 2, 2457, 0, {2457, 0}},
    {id::phys_hw_write_protection, 1, 0, 0, {1, 0}},
    {id::isOnlineLocal, 1, std::nullopt, 1, {0, 1}},
};

TEST(WriteProtectionTest, SelectorsOfferTheirValuesWithTheUnlockedDefaults) {
    Device device;
    for (const SelectorCase& c : kSelectors) {
        auto variable = device.Variable(c.id);
        const CDDType& type = *variable->getTypeInfo();
        EXPECT_EQ(type.getType(), DD_TYPE_ENUMERATED);
        EXPECT_EQ(type.getSize(), c.size) << c.id;
        EXPECT_EQ(type.getMaxEnumIndex(), c.maxEnumIndex) << c.id;
        ASSERT_EQ(type.getDefaultValue().isEmpty(), !c.defaultValue) << c.id;
        if (c.defaultValue) {
            EXPECT_EQ(type.getDefaultValue().getInt(), *c.defaultValue) << c.id;
        }
        std::vector<DDLong> values;
        for (const auto& [value, text] : Enumerators(*variable)) values.push_back(value);
        EXPECT_EQ(values, c.values) << c.id;
        // Exactly one class code may be set across the full code range: local for isOnlineLocal
        // and contained for the rest.
        const int classCode = c.id == id::isOnlineLocal ? DD_CLASS_LOCAL : DD_CLASS_CONTAINED;
        for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code)
            EXPECT_EQ(variable->getClass()->getClassInfo(code), code == classCode) << c.id;
    }
    EXPECT_EQ(Enumerators(*device.Variable(id::phys_write_locking)).front().second, "Off  |de|Aus");
    EXPECT_STREQ(device.Variable(id::phys_device_id)->getTypeInfo()->getDefaultValue().getText().ptr(), " ");
    EXPECT_STREQ(device.Variable(id::phys_hardware_rev)->getTypeInfo()->getDefaultValue().getText().ptr(), "V1.00.0x");
    EXPECT_STREQ(device.Variable(id::isOnlineLocal)->getHelp().ptr(), "");
    EXPECT_STREQ(device.Variable(id::phys_ident_number)->getLabel().ptr(),
                 "PROFIBUS Ident Number  |fr|Num\xE9ro d'indentification PROFIBUS  |it|Numero di identificazione "
                 "PROFIBUS  |es|N\xBA de identificaci\xF3n PROFIBUS");
}

// Each post-read method runs with both abort flags and must log the same five calls. It puts 1
// into isOnlineLocal, saves, and leaves no method context open.
TEST(WriteProtectionTest, OnlineMarkerMethodsSetTheMarkerAndSave) {
    const std::pair<DDLong, const char*> methods[] = {
        {id::post_read_phys_device_id, "Begin(119 post_read_phys_device_id, 0)"},
        {id::post_read_HMISTATELOCKING, "Begin(120 post_read_HMISTATELOCKING, 0)"},
    };
    for (const auto& [method, begin] : methods) {
        for (bool abortFlag : {false, true}) {
            Device device;
            device.host().script().abortAtCancellable = 1;
            EXPECT_EQ(device.Execute(method, abortFlag), 0);
            EXPECT_EQ(device.Calls(), (std::vector<std::string>{"CreateMethodContext", begin,
                                                                "putIntValue(isOnlineLocal, 1)", "SaveValues",
                                                                "getResult"}));
            EXPECT_EQ(device.host().openMethodContexts(), 0);
        }
    }
    Device device;
    auto online = device.Method(id::post_read_phys_device_id);
    auto offline = device.Method(id::post_read_HMISTATELOCKING);
    // The two methods differ in access: the method attached to phys_device_id is online, and the
    // HMISTATELOCKING one is offline.
    EXPECT_EQ(online->getAccess(), DD_ACCESS_ONLINE);
    EXPECT_EQ(offline->getAccess(), DD_ACCESS_OFFLINE);
    for (const CDDMethod* method : {online.get(), offline.get()}) {
        EXPECT_STREQ(method->getLabel().ptr(), "");
        EXPECT_TRUE(method->getValidity());
        EXPECT_TRUE(method->getClass()->getClassInfo(DD_CLASS_CONTAINED));
    }
    // phys_device_id must carry exactly one post-read action, and that action is
    // post_read_phys_device_id.
    auto deviceId = device.Variable(id::phys_device_id);
    ASSERT_NE(deviceId->getPostReadActions(), nullptr);
    ASSERT_EQ(deviceId->getPostReadActions()->getCount(), 1);
    EXPECT_EQ(deviceId->getPostReadActions()->getItem(0)->getID(), id::post_read_phys_device_id);
}

}  // namespace
