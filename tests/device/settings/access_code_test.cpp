// The access state and the methods that decide it from a code: the service
// access code opens service access before the private code is looked at, the
// private code opens customer access, anything else locks.  The private code
// is edited through a tool-only copy that is saved before it is written.
#include <gtest/gtest.h>

#include <optional>

#include "items/rules/access_codes.h"
#include "device/device_states.h"
#include "support/device.h"

namespace {

using namespace device_states;

// Builds the host-log entry that a stored access state produces. For example, PutState(kCustomer)
// gives "putLongValue(HMISTATELOCKING, " followed by that constant's number and ")", so it can be
// compared with the logged text exactly.
std::string PutState(int state) { return "putLongValue(HMISTATELOCKING, " + std::to_string(state) + ")"; }

// Each TEST_F gets a fresh Device, but the table-driven tests loop over one Device. Every
// iteration must therefore set all the inputs it depends on and clear the log before it executes.
class AccessCodeTest : public testing::Test {
protected:
    // Erases the host's stored value by the variable's id, so a later read finds the variable
    // never set rather than left over from an earlier loop iteration.
    void Forget(const char* variable) { device.host().values().erase(device.host().objects().idOf(variable)); }
    // Gives the long stored for HMISTATELOCKING, or -1 when nothing is stored. A method that never
    // saved a state then fails the comparison instead of the test dereferencing null.
    DDLong SavedState() {
        const CDDCommonVariant* state = device.Stored("HMISTATELOCKING");
        return state ? state->getLong() : -1;
    }

    Device device;
};

// One run of UpdateAccessCode: the code the host hands over as the edited value, the private code
// stored beforehand as a float, and the state the method must store.
struct EnteredCodeCase {
    const char* what;
    DDLong entered;
    float privateCode;
    int state;
};

// The service code still wins when the private code equals it. A code of 0 or 9999 opens only when
// it is the private code. An entered 47 against a private code of 47.5 locks, so the match is
// exact and does not round.
const EnteredCodeCase kEnteredCodes[] = {
    {"service code", kServiceAccessCode, 47.0f, kService},
    {"service code equal to the private code", kServiceAccessCode, float(kServiceAccessCode), kService},
    {"private code", 47, 47.0f, kCustomer},
    {"private code 0", 0, 0.0f, kCustomer},
    {"private code 9999", 9999, 9999.0f, kCustomer},
    {"0, not the private code", 0, 47.0f, kLocked},
    {"9999, not the private code", 9999, 47.0f, kLocked},
    {"neighbour of the service code", kServiceAccessCode + 1, 47.0f, kLocked},
    {"fractional private code", 47, 47.5f, kLocked},
    {"negative code", -47, 47.0f, kLocked},
};

// Every case returns 0, the locked ones included, so a wrong code is a stored state and not a
// method failure.
TEST_F(AccessCodeTest, UpdateAccessCodeDecidesTheStateFromTheEnteredCode) {
    for (const EnteredCodeCase& c : kEnteredCodes) {
        // Set on every pass because the Device is shared and the previous case left its own
        // private code.
        device.Set("HMIPRIVATECODE", CDDCommonVariant(c.privateCode));
        // One scripted edited value is queued; the method's single getEditedValue call consumes
        // it.
        device.host().script().editedValues = {c.entered};
        device.ClearLog();
        EXPECT_EQ(device.Execute(id::UpdateAccessCode), 0) << c.what;
        std::vector<std::string> expected = {"CreateMethodContext", "Begin(1485 UpdateAccessCode, 0)",
                                             "getEditedValue"};
        // The private code is read only when the entered code is not the service code. The service
        // test short-circuits, and the private code is not read at all on the service path.
        if (c.entered != kServiceAccessCode) expected.push_back("getFloatValue(HMIPRIVATECODE)");
        // The state is put and the values saved within the same run, before the result is fetched,
        // so SavedState sees it immediately.
        expected.insert(expected.end(), {PutState(c.state), "SaveValues", "getResult"});
        EXPECT_EQ(device.Calls(), expected) << c.what;
        EXPECT_EQ(SavedState(), c.state) << c.what;
        // Every run must close the method context it created, otherwise contexts would pile up
        // across the loop.
        EXPECT_EQ(device.host().openMethodContexts(), 0);
    }
}

// A private code the host was never given is the device's factory value, as
// a calculation of the variable reads it.
TEST_F(AccessCodeTest, AnUnsetPrivateCodeIsTheFactoryValue) {
    // Entering the factory value gives customer access and 0 locks. The log check below expects
    // the never-set private code to read back as 47.
    const std::pair<DDLong, int> kCases[] = {{DDLong(kPrivateCodeFactoryValue), kCustomer}, {0, kLocked}};
    for (const auto& [entered, state] : kCases) {
        device.host().script().editedValues = {entered};
        device.ClearLog();
        // The result is not checked here; only what the private-code read returned and which state
        // was saved.
        device.Execute(id::UpdateAccessCode);
        // The log is filtered to getFloatValue calls with their results, so the returned value
        // itself is compared, not just the call.
        EXPECT_EQ(device.host().log().compactOf({"getFloatValue"}, HostCallLog::Results::SHOW),
                  (std::vector<std::string>{"getFloatValue(HMIPRIVATECODE) -> 47"}));
        EXPECT_EQ(SavedState(), state) << entered;
    }
}

// One run of UpdateAccessCodeAfterRead: the access code already stored, as after a read from the
// device, and the private code, both as floats.
struct CurrentCodeCase {
    const char* what;
    float accessCode;
    float privateCode;
    int state;
};

// Here a fractional private code can match, because the stored access code is a float too. The
// service code plus 0.5 is neither the service code nor 47, so it locks.
const CurrentCodeCase kCurrentCodes[] = {
    {"service code", float(kServiceAccessCode), float(kServiceAccessCode), kService},
    {"private code", 47.0f, 47.0f, kCustomer},
    {"fractional private code matched exactly", 47.5f, 47.5f, kCustomer},
    {"other code", 48.0f, 47.0f, kLocked},
    {"service code plus a fraction", float(kServiceAccessCode) + 0.5f, 47.0f, kLocked},
};

// The access code is read as a float: once for the service test and, when
// that fails, once more before the private code.
TEST_F(AccessCodeTest, UpdateAccessCodeAfterReadDecidesOnTheCurrentAccessCode) {
    for (const CurrentCodeCase& c : kCurrentCodes) {
        device.Set("HMIACCESSCODE", CDDCommonVariant(c.accessCode));
        device.Set("HMIPRIVATECODE", CDDCommonVariant(c.privateCode));
        device.ClearLog();
        EXPECT_EQ(device.Execute(id::UpdateAccessCodeAfterRead), 0) << c.what;
        std::vector<std::string> expected = {"CreateMethodContext", "Begin(1486 UpdateAccessCodeAfterRead, 0)",
                                             "getFloatValue(HMIACCESSCODE)"};
        // Customer and locked runs log the same reads. Only the stored state tells them apart,
        // which is why the expected log branches on c.state.
        if (c.state != kService)
            expected.insert(expected.end(), {"getFloatValue(HMIACCESSCODE)", "getFloatValue(HMIPRIVATECODE)"});
        expected.insert(expected.end(), {PutState(c.state), "SaveValues", "getResult"});
        EXPECT_EQ(device.Calls(), expected) << c.what;
        EXPECT_EQ(SavedState(), c.state) << c.what;
    }
}

// The host is scripted to cancel at its first cancellable call, as the write-cancel cases
// elsewhere do. Both methods still return 0 and never ask isAborted.
TEST_F(AccessCodeTest, NeitherAccessCodeMethodChecksForAnAbort) {
    device.host().script().abortAtCancellable = 1;
    // Entering the service code sends UpdateAccessCode down its shortest path.
    // UpdateAccessCodeAfterRead reads whatever HMIACCESSCODE holds in this fresh Device.
    device.host().script().editedValues = {kServiceAccessCode};
    EXPECT_EQ(device.Execute(id::UpdateAccessCode), 0);
    EXPECT_EQ(device.Execute(id::UpdateAccessCodeAfterRead), 0);
    EXPECT_EQ(device.host().log().count("isAborted"), 0u);
}

// One run of post_edit_HMIPRIVATECODE_LOCAL: the online marker to store (or none), where the host
// cancels, the abort flag passed to Execute, the expected result, and whether the write command is
// sent.
struct PrivateCodeEditCase {
    const char* what;
    std::optional<int> online;  // none: isOnlineLocal never set
    int abortAt;
    bool abortFlag;
    int result;
    bool writes;
};

// The write is sent only when isOnlineLocal is exactly 1; 0, 2 and an unset marker all skip it. A
// cancelled write returns -2, but with the abort flag passed it returns 0 and logs no
// ProcessAbort.
const PrivateCodeEditCase kPrivateCodeEdits[] = {
    {"online", 1, 0, false, 0, true},
    {"offline", 0, 0, false, 0, false},
    {"online marker never set", std::nullopt, 0, false, 0, false},
    {"online marker 2", 2, 0, false, 0, false},
    {"write cancelled", 1, 1, false, -2, true},
    {"write cancelled, abort flag set", 1, 1, true, 0, true},
};

// The copy goes into the private code, the copy is cleared and the values
// saved before the write, so a cancelled write keeps all of that.
TEST_F(AccessCodeTest, PrivateCodeCopyIsSavedBeforeItIsWrittenAndWrittenOnlyOnline) {
    for (const PrivateCodeEditCase& c : kPrivateCodeEdits) {
        // Both are erased on every pass. Without this, the never-set case would read the marker
        // the previous case stored.
        Forget("HMIPRIVATECODE");
        Forget("isOnlineLocal");
        // Reset to 1234 on every pass because each run clears the copy to 0.
        device.Set("HMIPRIVATECODE_LOCAL", CDDCommonVariant(1234.0f));
        if (c.online) device.Set("isOnlineLocal", *c.online);
        device.host().script().abortAtCancellable = c.abortAt;
        device.ClearLog();
        EXPECT_EQ(device.Execute(id::post_edit_HMIPRIVATECODE_LOCAL, c.abortFlag), c.result) << c.what;
        std::vector<std::string> expected = {"CreateMethodContext",
                                             "Begin(1491 post_edit_HMIPRIVATECODE_LOCAL, 0)",
                                             "CopyValue(HMIPRIVATECODE, HMIPRIVATECODE_LOCAL)",
                                             "putFloatValue(HMIPRIVATECODE_LOCAL, 0)",
                                             "SaveValues",
                                             "getIntValue(isOnlineLocal)"};
        // isAborted is asked only right after the write command, so runs that skip the write never
        // check for a cancel.
        if (c.writes) expected.insert(expected.end(), {"WriteCommand(write_HMIPRIVATECODE)", "isAborted"});
        // Only a -2 run adds ProcessAbort(0) and putResult(-2). The abort-flag run returns 0
        // without either entry.
        if (c.result == -2) expected.insert(expected.end(), {"ProcessAbort(0)", "putResult(-2)"});
        expected.push_back("getResult");
        EXPECT_EQ(device.Calls(), expected) << c.what;
        // Online or offline, cancelled or not, the private code ends at 1234 and the copy at 0.
        // Both were saved before the online marker was read.
        EXPECT_EQ(device.Stored("HMIPRIVATECODE")->getFloat(), 1234.0f) << c.what;
        EXPECT_EQ(device.Stored("HMIPRIVATECODE_LOCAL")->getFloat(), 0.0f) << c.what;
    }
}

// The method logs nothing between Begin and getResult and returns 0.
TEST_F(AccessCodeTest, UpdatePrivateCodeOnlyBeginsItsContext) {
    EXPECT_EQ(device.Execute(id::UpdatePrivateCode), 0);
    EXPECT_EQ(device.Calls(),
              (std::vector<std::string>{"CreateMethodContext", "Begin(1492 UpdatePrivateCode, 0)", "getResult"}));
}

// With the method-context service unavailable, each of the four methods returns -1 instead of
// running any step.
TEST_F(AccessCodeTest, MethodsWithoutAContextGiveMinusOne) {
    device.host().setUnavailable(HostService::METHOD_CONTEXT);
    for (DDLong method : {id::UpdateAccessCode, id::UpdateAccessCodeAfterRead, id::post_edit_HMIPRIVATECODE_LOCAL,
                          id::UpdatePrivateCode})
        EXPECT_EQ(device.Execute(method), -1) << method;
}

// Before anything is read or set, the host's value is the default, customer
// access, and every write-access condition sees it.
TEST_F(AccessCodeTest, UnreadAccessStateIsCustomerAccess) {
    auto state = device.Variable(id::HMISTATELOCKING);
    ASSERT_TRUE(state);
    // The default is an INT equal to kCustomer, which is why an unread state behaves as customer
    // access.
    EXPECT_EQ(state->getTypeInfo()->getDefaultValue().getKind(), CDDCommonVariant::INT);
    EXPECT_EQ(state->getTypeInfo()->getDefaultValue().getInt(), kCustomer);
    // The state is readable but never writable from the host.
    EXPECT_TRUE(state->getHandling(DD_HANDLING_READ));
    EXPECT_FALSE(state->getHandling(DD_HANDLING_WRITE));
    // Exactly one post-read action is attached, and it is post_read_HMISTATELOCKING.
    ASSERT_NE(state->getPostReadActions(), nullptr);
    ASSERT_EQ(state->getPostReadActions()->getCount(), 1);
    EXPECT_EQ(state->getPostReadActions()->getItem(0)->getID(), id::post_read_HMISTATELOCKING);

    // The log is cleared so that only the reads made while fetching HMILANGUAGE remain.
    device.ClearLog();
    auto language = device.Variable(id::HMILANGUAGE);
    ASSERT_TRUE(language);
    // Fetching the language makes two value reads through the object service, ids 1493 then 115.
    // With nothing set beforehand, the language comes out writable.
    EXPECT_EQ(device.Calls(), (std::vector<std::string>{"getObjectService", "getVariableValue(1493)",
                                                        "getObjectService", "getVariableValue(115)"}));
    EXPECT_TRUE(language->getHandling(DD_HANDLING_WRITE));
}

// Both private codes start at the factory value, a whole number below 100,
// handed over as a double.
TEST_F(AccessCodeTest, PrivateCodesStartAtTheFactoryValue) {
    // Both the private code and its tool-only copy carry the same DOUBLE default.
    for (DDLong code : {id::HMIPRIVATECODE, id::HMIPRIVATECODE_LOCAL}) {
        auto variable = device.Variable(code);
        ASSERT_TRUE(variable);
        const CDDCommonVariant defaultValue = variable->getTypeInfo()->getDefaultValue();
        EXPECT_EQ(defaultValue.getKind(), CDDCommonVariant::DOUBLE) << code;
        EXPECT_EQ(defaultValue.getDouble(), kPrivateCodeFactoryValue) << code;
    }
    // The factory value is a whole number from 10 up to but not including 100. Converting it to
    // int and back must leave it unchanged.
    EXPECT_GE(kPrivateCodeFactoryValue, 10.0);
    EXPECT_LT(kPrivateCodeFactoryValue, 100.0);
    EXPECT_EQ(kPrivateCodeFactoryValue, double(int(kPrivateCodeFactoryValue)));
    // The service code lies between 1000 and 9999 inclusive, so it can never equal a factory value
    // below 100.
    EXPECT_GE(kServiceAccessCode, 1000);
    EXPECT_LE(kServiceAccessCode, 9999);
}

}  // namespace
