// The actions around a write of the whole list: the pre-write action by
// hardware write protection, abort flag and the point where the context
// reports an abort; the post-write action by the saved access state; the
// abort method, the notice and the empty method.  A cancel once the service
// code went to the device writes back the saved state's code before the
// body ends, and the post-write action saves the code it writes back before
// anything can cancel it, so the service code stays in neither place.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "items/rules/access_codes.h"
#include "support/device.h"

namespace {

using Calls = std::vector<std::string>;

// The exact builtin entry logged for the write-protection notice; the escaped byte is compared as
// written.
const char kWriteProtected[] = "Acknowledge(\"Device is write protected!  |de|Ger\xE4t verriegelt!\")";
const char kServiceCodeText[] = "6273";
// Ties the literal used in the expected calls to the constant, so changing only one of them stops
// the build.
static_assert(kServiceAccessCode == 6273, "the expected calls show the service access code");

// What the host holds for a variable after a run: what was set, or what the
// method saved; none if neither.
std::optional<CDDCommonVariant> HeldByHost(Device& device, const char* name) {
    // The value is copied out of what the host holds, so later runs on the same Device do not
    // change a result already taken.
    const CDDCommonVariant* stored = device.Stored(name);
    if (!stored) return std::nullopt;
    return *stored;
}

// head is taken by value, so constants and temporaries can be joined without changing them.
Calls Join(Calls head, const Calls& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// The tail that ends every cancelled run: the abort is processed, -2 is put as the result, and the
// result is read back.
const Calls kAborted = {"ProcessAbort(0)", "putResult(-2)", "getResult"};

// How the code of a saved state goes back: the builtins up to the write and
// the save, without the check that follows.  A state whose whole part is
// none of the three counts as locked.
Calls WriteBack(double savedState, float privateCode) {
    // The write-back always starts by reading the saved state.
    Calls calls = {"getFloatValue(HMISTATELOCKING_BACKUP)"};
    // Only the whole part chooses the branch. For example, 61955.5 gives 61955 and reads the
    // private code, while -61954.5 gives -61954 and writes "0". NaN and 1e30 also match neither
    // test and write "0".
    const double state = std::trunc(savedState);
    std::string code = "0";
    if (state == 61955) {
        calls.push_back("getFloatValue(HMIPRIVATECODE)");
        // The private code is written as an integer: 4321.0f gives "4321".
        code = std::to_string(static_cast<int>(privateCode));
    } else if (state == 61956) {
        code = kServiceCodeText;
    }
    // SaveValues follows the device write, so the code is saved once it has been sent. Callers
    // append either the next check or the abort tail.
    return Join(calls, {"putFloatValue(HMIACCESSCODE, " + code + ")", "WriteCommand(write_HMIACCESSCODE)", "SaveValues"});
}

// Saved states, as the host may hold them, and the access code that goes
// back for each: the three known states open what they name; any other code,
// or a value no integer holds, locks.
struct SavedStateCase {
    // Given to Set as it stands, so the method sees the same variant type as a host value would
    // have.
    CDDCommonVariant state;
    // The access code expected in HMIACCESSCODE after the run, held as a float.
    float code;  // with the private code 4321
};

// Beside the three known states, the list covers neighbours (61953, 61957), extremes (0, -1,
// 65535, 1e30), a fraction whose whole part is 2, and NaN. Each of these locks, so its code is 0.
const SavedStateCase kSavedStates[] = {
    {CDDCommonVariant(61954), 0.0f},
    {CDDCommonVariant(61955), 4321.0f},
    {CDDCommonVariant(61956), float(kServiceAccessCode)},
    {CDDCommonVariant(0), 0.0f},
    {CDDCommonVariant(1), 0.0f},
    {CDDCommonVariant(61953), 0.0f},
    {CDDCommonVariant(61957), 0.0f},
    {CDDCommonVariant(65535), 0.0f},
    {CDDCommonVariant(-1), 0.0f},
    {CDDCommonVariant(2.5), 0.0f},
    {CDDCommonVariant(1e30), 0.0f},
    {CDDCommonVariant(std::nanf("")), 0.0f},
};

// ---------------------------------------------------------------- pre-write action

struct PreWriteCase {
    // 0 means unprotected; the tests use 1 and 2 as protected values, and both take the protected
    // path.
    int writeProtection;
    int abortAt;  // the cancellable builtin from which the context reports an abort; 0 never
    // When true, the body carries on past any reported abort, though isAborted is still logged
    // after each cancellable builtin.
    bool abortFlag;
};

// The builtins of the pre-write action with the access state 61955 and the
// private code 1234 in the tool.
Calls ExpectedPreWrite(const PreWriteCase& c) {
    // The context is created, Begin is logged with argument 0, and meth_abort is registered as the
    // abort method before any device call.
    Calls calls = {"CreateMethodContext", "Begin(1840 Method_Write_to_Device_PreWriteActions, 0)",
                   "AddAbortMethod(meth_abort)"};
    // Counts the cancellable builtins seen so far; after the increment it holds the 1-based
    // position of the one just added.
    int cancellable = 0;
    // One cancellable builtin and its check; true where the body leaves there.
    auto step = [&](std::string builtin) {
        calls.push_back(std::move(builtin));
        calls.push_back("isAborted");
        ++cancellable;
        // Once abortAt is reached, every later check also reports the abort, hence the >=. For
        // example, abortAt 2 without the flag leaves right after the second read.
        return c.abortAt != 0 && cancellable >= c.abortAt && !c.abortFlag;
    };
    for (const char* read : {"ReadCommand(read_HMISTATELOCKING)", "ReadCommand(read_phys_hw_write_protection)",
                             "ReadCommand(read_phys_write_locking)"})
        if (step(read)) return Join(calls, kAborted);
    // The protection value is read from the host only after all three reads have gone out.
    calls.push_back("getLongValue(phys_hw_write_protection)");
    // Any nonzero value counts as protected. The notice is cancellable builtin 4, and a run that
    // gets past it still ends with Abort and -2, so a protected run never returns 0.
    if (c.writeProtection != 0) {
        calls.push_back("putLocalVariables");
        if (step(kWriteProtected)) return Join(calls, kAborted);
        return Join(calls, {"Abort", "putResult(-2)", "getResult"});
    }
    // The current state is copied into the backup before the service code is put. This gives the
    // write-back the state it restores.
    calls.insert(calls.end(), {"CopyValue(HMISTATELOCKING_BACKUP, HMISTATELOCKING)",
                               std::string("putFloatValue(HMIACCESSCODE, ") + kServiceCodeText + ")"});
    for (const char* sent : {"WriteCommand(write_HMIACCESSCODE)", "ReadCommand(read_HMISTATELOCKING)",
                             "ReadCommand(read_phys_write_locking)"})
        if (step(sent)) return Join(Join(calls, WriteBack(61955, 1234)), kAborted);
    // A full unprotected run saves the values before the result is read.
    return Join(calls, {"SaveValues", "getResult"});
}

TEST(PreWriteActionTest, ByWriteProtectionAbortFlagAndAbortPoint) {
    for (int writeProtection : {0, 1, 2}) {
        // Unprotected runs have six cancellable builtins (three reads, the write, two reads),
        // protected runs four (three reads and the notice). abortAt 0 means the context never
        // reports an abort.
        const int lastCancellable = writeProtection == 0 ? 6 : 4;
        for (int abortAt = 0; abortAt <= lastCancellable; ++abortAt) {
            for (bool abortFlag : {false, true}) {
                const PreWriteCase c{writeProtection, abortAt, abortFlag};
                Device device;
                device.Set("phys_hw_write_protection", CDDCommonVariant(writeProtection));
                device.Set("HMISTATELOCKING", CDDCommonVariant(61955));
                device.Set("HMIPRIVATECODE", CDDCommonVariant(1234.0f));
                device.host().script().abortAtCancellable = abortAt;
                // Only an unprotected run completes, and only when nothing aborts or the flag lets
                // it go on past the abort.
                const bool completes = writeProtection == 0 && (abortAt == 0 || abortFlag);
                EXPECT_EQ(device.Execute(id::Method_Write_to_Device_PreWriteActions, abortFlag), completes ? 0 : -2)
                    << writeProtection << " " << abortAt << " " << abortFlag;
                EXPECT_EQ(device.Calls(), ExpectedPreWrite(c))
                    << "protection " << writeProtection << " abort at " << abortAt << " flag " << abortFlag << "\n"
                    << device.host().log().text();
                // Whatever the path, the method's context must be closed when the run ends.
                EXPECT_EQ(device.host().openMethodContexts(), 0);
            }
        }
    }
}

// Starting from 61954, the backup ends up holding 61954 and the access code ends up holding 6273
// as a float.
TEST(PreWriteActionTest, UnprotectedRunSavesTheStateAndOpensServiceAccess) {
    Device device;
    device.Set("phys_hw_write_protection", CDDCommonVariant(0));
    device.Set("HMISTATELOCKING", CDDCommonVariant(61954));
    EXPECT_EQ(device.Execute(id::Method_Write_to_Device_PreWriteActions), 0);
    EXPECT_EQ(HeldByHost(device, "HMISTATELOCKING_BACKUP"), CDDCommonVariant(61954));
    EXPECT_EQ(HeldByHost(device, "HMIACCESSCODE"), CDDCommonVariant(float(kServiceAccessCode)));
}

// With the flag set, the notice is not cut short and the run reaches Abort, which still gives -2.
// The values set beforehand survive, and none of the four builtins is logged at all.
TEST(PreWriteActionTest, ProtectedDeviceKeepsStateBackupAndCodeUntouched) {
    Device device;
    device.Set("phys_hw_write_protection", CDDCommonVariant(1));
    device.Set("HMISTATELOCKING", CDDCommonVariant(61956));
    device.Set("HMISTATELOCKING_BACKUP", CDDCommonVariant(61954));
    device.Set("HMIACCESSCODE", CDDCommonVariant(12.0f));
    EXPECT_EQ(device.Execute(id::Method_Write_to_Device_PreWriteActions, true), -2);
    EXPECT_EQ(HeldByHost(device, "HMISTATELOCKING_BACKUP"), CDDCommonVariant(61954));
    EXPECT_EQ(HeldByHost(device, "HMIACCESSCODE"), CDDCommonVariant(12.0f));
    for (const char* untouched : {"CopyValue", "putFloatValue", "WriteCommand", "SaveValues"})
        EXPECT_EQ(device.host().log().count(untouched), 0u) << untouched;
}

// A cancel after the service code went out closes the access again as the
// post-write action would: the code of each saved state goes back, unknown
// states locking, before the body ends with -2.
TEST(PreWriteActionTest, CancelAfterTheServiceCodeWritesBackTheSavedStatesCode) {
    // The state is read back as a double, both for the expected write-back and for the failure
    // messages.
    for (const SavedStateCase& c : kSavedStates) {
        const double state = c.state.getDouble();
        for (int abortAt : {4, 5, 6}) {  // the write of the service code and the two reads after it
            Device device;
            device.Set("phys_hw_write_protection", CDDCommonVariant(0));
            device.Set("HMISTATELOCKING", c.state);
            device.Set("HMIPRIVATECODE", CDDCommonVariant(4321.0f));
            device.host().script().abortAtCancellable = abortAt;
            EXPECT_EQ(device.Execute(id::Method_Write_to_Device_PreWriteActions), -2) << state;
            const Calls calls = device.Calls();
            // Only the tail is compared, because the calls before the abort point vary with
            // abortAt.
            const Calls expectedTail = Join(WriteBack(state, 4321), kAborted);
            // Ensures the iterator subtraction below stays inside calls.
            ASSERT_GE(calls.size(), expectedTail.size());
            EXPECT_EQ(Calls(calls.end() - static_cast<long>(expectedTail.size()), calls.end()), expectedTail)
                << state << " abort at " << abortAt << "\n" << device.host().log().text();
            // Exactly two writes take place: the service code and the code written back.
            EXPECT_EQ(device.host().log().count("WriteCommand"), 2u) << state;
            // For example, saved 61955 with private code 4321 leaves 4321, while 2.5 leaves 0
            // because its whole part is not a known state.
            EXPECT_EQ(HeldByHost(device, "HMIACCESSCODE"), CDDCommonVariant(c.code)) << state << " " << abortAt;
        }
    }
}

// ---------------------------------------------------------------- post-write action

struct PostWriteCase {
    double savedState;
    int abortAt;
    bool abortFlag;
};

// The write-back comes first, with no check before it, so the saved state's code is sent and saved
// whatever abortAt is.
Calls ExpectedPostWrite(const PostWriteCase& c, float privateCode) {
    Calls calls = Join({"CreateMethodContext", "Begin(1841 Method_Write_to_Device_PostWriteActions, 0)"},
                       WriteBack(c.savedState, privateCode));
    // The check after SaveValues is cancellable builtin 1; the two reads are 2 and 3, so abortAt 1
    // to 3 reach every exit point.
    int cancellable = 1;
    // As in the pre-write action, an abort once reported stays reported, and the flag makes the
    // body ignore it.
    auto leaves = [&] { return c.abortAt != 0 && cancellable >= c.abortAt && !c.abortFlag; };
    calls.push_back("isAborted");
    if (leaves()) return Join(calls, kAborted);
    for (const char* read : {"ReadCommand(read_HMISTATELOCKING)", "ReadCommand(read_phys_write_locking)"}) {
        calls.insert(calls.end(), {read, "isAborted"});
        ++cancellable;
        if (leaves()) return Join(calls, kAborted);
    }
    // A run that is never cut short ends by reading the result, without its own SaveValues.
    calls.push_back("getResult");
    return calls;
}

TEST(PostWriteActionTest, BySavedStateAbortFlagAndAbortPoint) {
    // Saved states whose whole part is one of the three codes write that
    // state's code back; any other writes the code of a locked device.
    for (double state : {61954.0, 61955.0, 61956.0, 61955.5, 0.0, 61957.0, -61954.5, 1e30}) {
        for (int abortAt : {0, 1, 2, 3}) {
            for (bool abortFlag : {false, true}) {
                const PostWriteCase c{state, abortAt, abortFlag};
                Device device;
                // Stored as a float; the expected calls use the double, whose whole part takes the
                // same branch in WriteBack.
                device.Set("HMISTATELOCKING_BACKUP", CDDCommonVariant(float(state)));
                device.Set("HMIPRIVATECODE", CDDCommonVariant(815.0f));
                device.host().script().abortAtCancellable = abortAt;
                // Every abortAt from 1 to 3 reaches a check, so any nonzero abortAt without the
                // flag gives -2.
                const bool aborted = abortAt != 0 && !abortFlag;
                EXPECT_EQ(device.Execute(id::Method_Write_to_Device_PostWriteActions, abortFlag), aborted ? -2 : 0)
                    << state << " " << abortAt << " " << abortFlag;
                EXPECT_EQ(device.Calls(), ExpectedPostWrite(c, 815))
                    << "state " << state << " abort at " << abortAt << " flag " << abortFlag << "\n"
                    << device.host().log().text();
                // Each run, cut short or not, must leave no method context open.
                EXPECT_EQ(device.host().openMethodContexts(), 0);
            }
        }
    }
}

TEST(PostWriteActionTest, EverySavedStateLeavesItsCodeInTheHostAndTheDevice) {
    for (const SavedStateCase& c : kSavedStates) {
        Device device;
        device.Set("HMISTATELOCKING_BACKUP", c.state);
        device.Set("HMIPRIVATECODE", CDDCommonVariant(4321.0f));
        // The service code is preset, so the test shows the run replacing it with the saved
        // state's code.
        device.Set("HMIACCESSCODE", CDDCommonVariant(float(kServiceAccessCode)));
        EXPECT_EQ(device.Execute(id::Method_Write_to_Device_PostWriteActions), 0);
        // HIDE drops the returned values, so the entry can be compared as plain text. at(0) is the
        // first putFloatValue logged.
        const std::string put = device.host().log().compactOf({"putFloatValue"}, HostCallLog::Results::HIDE).at(0);
        EXPECT_EQ(put, "putFloatValue(HMIACCESSCODE, " + std::to_string(static_cast<int>(c.code)) + ")")
            << c.state.getDouble();
        // A single write: unlike the pre-write action, this method never sends the service code.
        EXPECT_EQ(device.host().log().count("WriteCommand"), 1u) << c.state.getDouble();
        EXPECT_EQ(HeldByHost(device, "HMIACCESSCODE"), CDDCommonVariant(c.code)) << c.state.getDouble();
    }
}

// The private code is read when the method runs, so 9999 set beforehand is the value written.
TEST(PostWriteActionTest, WritesTheCurrentPrivateCodeForCustomerAccess) {
    Device device;
    device.Set("HMISTATELOCKING_BACKUP", CDDCommonVariant(61955));
    device.Set("HMIPRIVATECODE", CDDCommonVariant(9999.0f));
    EXPECT_EQ(device.Execute(id::Method_Write_to_Device_PostWriteActions), 0);
    EXPECT_EQ(HeldByHost(device, "HMIACCESSCODE"), CDDCommonVariant(9999.0f));
}

// ---------------------------------------------------------------- abort method, notice, empty method

struct PlainMethodCase {
    DDLong id;
    // Each string is matched exactly, in order, against the logged calls.
    Calls beforeCheck;  // after Begin, up to the one cancellable builtin
    Calls afterCheck;   // what follows it when nothing aborts
};

// meth_abort sets its flag, pushes the locals and shows its notice; only a run that is not aborted
// then saves. The edit notice has nothing after its check.
const PlainMethodCase kPlainMethods[] = {
    {id::meth_abort,
     {"putIntValue(local_abort, 1)", "putLocalVariables",
      "Acknowledge(\"Process was aborted,\nsettings are possibly not completed.   |de|Vorgang wurde abgebrochen,\n"
      "Einstellungen sind m\xF6glicherweise nicht   vollst\xE4ndig.   |fr|Le proc\xE9" "d\xE9 a \xE9t\xE9 arr\xEAt\xE9,\n"
      "les r\xE9glages sont probablement incomplets.   |it|Interruzione dell'operazione\n"
      "probabilmente dovuta ad impostazioni   incomplete.  |es|Procedimiento interrumpido.\n"
      "Es posible que los ajustes no est\xE9n   completos.\")"},
     {"SaveValues"}},
    {id::give_update_notice,
     {"putLocalVariables",
      "Acknowledge(\"NOTICE - This information must be sent to the transmitter   to update dependent parameters."
      "|de|Dieser Wert muss zum Geraet   gesendet werden um davon abhaengige Parameter zu aktualisieren.\")"},
     {}},
};

TEST(PlainWriteMethodsTest, AbortMethodAndNoticeWithAndWithoutAnAbort) {
    for (const PlainMethodCase& c : kPlainMethods) {
        for (int abortAt : {0, 1}) {
            for (bool abortFlag : {false, true}) {
                Device device;
                device.host().script().abortAtCancellable = abortAt;
                const bool aborted = abortAt == 1 && !abortFlag;
                EXPECT_EQ(device.Execute(c.id, abortFlag), aborted ? -2 : 0) << c.id;
                // Only the "Begin(<id>" prefix is expected, because the method's name and argument
                // are not part of the case.
                Calls expected = Join({"CreateMethodContext", "Begin(" + std::to_string(c.id)}, c.beforeCheck);
                expected.push_back("isAborted");
                expected = Join(expected, aborted ? kAborted : Join(c.afterCheck, {"getResult"}));
                Calls calls = device.Calls();
                ASSERT_GE(calls.size(), 2u);
                // Cuts the logged Begin entry to the length of the expected prefix, so whatever
                // follows the ID is not compared.
                calls[1] = calls[1].substr(0, expected[1].size());
                EXPECT_EQ(calls, expected) << c.id << " " << abortAt << " " << abortFlag << "\n"
                                           << device.host().log().text();
                // In every case, the first putLocalVariables logged carries no local values.
                EXPECT_TRUE(device.host().log().only("putLocalVariables").front().locals.empty());
            }
        }
    }
}

// Cancelling at the notice, the only cancellable builtin, still finds the flag already put, with
// true returned.
TEST(PlainWriteMethodsTest, AbortMethodSetsItsFlagBeforeItCanBeCancelled) {
    Device device;
    device.host().script().abortAtCancellable = 1;
    EXPECT_EQ(device.Execute(id::meth_abort), -2);
    EXPECT_EQ(device.host().log().compactOf({"putIntValue", "isAborted"}, HostCallLog::Results::SHOW),
              (Calls{"putIntValue(local_abort, 1) -> true", "isAborted -> true"}));
    EXPECT_EQ(device.host().log().count("SaveValues"), 0u);
    // local_abort was put but not saved, so the host does not hold it after the cancelled run.
    EXPECT_EQ(HeldByHost(device, "local_abort"), std::nullopt) << "a cancelled run saves nothing";
}

TEST(PlainWriteMethodsTest, EmptyMethodOnlyBeginsAndAnswersTheResult) {
    Device device;
    device.host().script().abortAtCancellable = 1;
    // There is no cancellable builtin, so abortAtCancellable 1 has no effect and the result is 0.
    // The third argument, 7, appears in the Begin entry.
    EXPECT_EQ(device.Execute(id::SetNodeAddress, false, 7), 0);
    EXPECT_EQ(device.Calls(), (Calls{"CreateMethodContext", "Begin(1836 SetNodeAddress, 7)", "getResult"}));
}

// ---------------------------------------------------------------- attributes

struct MethodAttributesCase {
    DDLong id;
    enumDDAccessType access;
    const char* label;
    const char* help;
};

TEST(WriteActionAttributesTest, MethodsAreContainedAndAlwaysValid) {
    // Both write-action methods are online; the notice, the address method and meth_abort are
    // offline.
    const MethodAttributesCase cases[] = {
        {id::give_update_notice, DD_ACCESS_OFFLINE, "Edit Notice",
         "Note to the operator that this information must be sent before further editing."},
        {id::SetNodeAddress, DD_ACCESS_OFFLINE,
         "Set Address...  |de|Adresse vergeben...  |fr|Attribuer adresse...  |it|Assegna indirizzo ...  "
         "|es|&Asignar direcci\xF3n...",
         ""},
        {id::meth_abort, DD_ACCESS_OFFLINE, "", ""},
        {id::Method_Write_to_Device_PreWriteActions, DD_ACCESS_ONLINE, "Method_Write_to_Device_PreWriteActions", ""},
        {id::Method_Write_to_Device_PostWriteActions, DD_ACCESS_ONLINE, "", ""},
    };
    // A state and a protection value are set, yet no reads may follow. Attributes and validity
    // come without reading the device.
    Device device;
    device.Set("HMISTATELOCKING", CDDCommonVariant(61954));
    device.Set("phys_hw_write_protection", CDDCommonVariant(1));
    for (const MethodAttributesCase& c : cases) {
        auto method = device.Method(c.id);
        ASSERT_TRUE(method) << c.id;
        EXPECT_EQ(method->getAccess(), c.access) << c.id;
        EXPECT_STREQ(method->getLabel().ptr(), c.label) << c.id;
        EXPECT_STREQ(method->getHelp().ptr(), c.help) << c.id;
        // Across every class code, only the contained class is reported.
        for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code)
            EXPECT_EQ(method->getClass()->getClassInfo(code), code == DD_CLASS_CONTAINED) << c.id << " " << code;
        EXPECT_TRUE(method->getValidity()) << c.id;
        EXPECT_TRUE(method->getAttributesAvailable()) << c.id;
        EXPECT_TRUE(device.Valid(c.id)) << c.id;
    }
    EXPECT_TRUE(device.Reads().empty()) << device.host().log().text();
}

// A null list gives an empty vector, so a variable without post-read actions compares equal to {}.
std::vector<DDLong> ActionIds(const CDDDefinitionList* list) {
    std::vector<DDLong> ids;
    for (int i = 0; list && i < list->getCount(); ++i) ids.push_back(list->getItem(i)->getID());
    return ids;
}

TEST(WriteActionAttributesTest, AbortFlagAndSavedStateAreReadOnlyToolValues) {
    Device device;
    auto flag = device.Variable(id::local_abort);
    auto saved = device.Variable(id::HMISTATELOCKING_BACKUP);
    ASSERT_TRUE(flag && saved);
    // Both variables have only the local class, can be read but not written, have empty help and
    // have attributes available.
    for (const CDDVariable* variable : {flag.get(), saved.get()}) {
        for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code)
            EXPECT_EQ(variable->getClass()->getClassInfo(code), code == DD_CLASS_LOCAL) << code;
        EXPECT_TRUE(variable->getHandling(DD_HANDLING_READ));
        EXPECT_FALSE(variable->getHandling(DD_HANDLING_WRITE));
        EXPECT_STREQ(variable->getHelp().ptr(), "");
        EXPECT_TRUE(variable->getAttributesAvailable());
    }
    EXPECT_STREQ(flag->getLabel().ptr(), "ABORT");
    const CDDType& flagType = *flag->getTypeInfo();
    EXPECT_EQ(flagType.getType(), DD_TYPE_INTEGER);
    EXPECT_EQ(flagType.getSize(), 1);
    EXPECT_STREQ(flagType.getDisplayFormat().ptr(), "%d");
    EXPECT_STREQ(flagType.getEditFormat().ptr(), "%d");
    EXPECT_EQ(flagType.getMaxRangeNo(), -1);
    EXPECT_EQ(flagType.getDefaultValue(), CDDCommonVariant(0));
    EXPECT_EQ(ActionIds(flag->getPostReadActions()), std::vector<DDLong>{});

    EXPECT_STREQ(saved->getLabel().ptr(), "STATUS ACCESS|de|ZUSTAND ZUGRIFF|fr|ACCES ETAT FONCT|it|STATO ACCESSO");
    const CDDType& savedType = *saved->getTypeInfo();
    EXPECT_EQ(savedType.getType(), DD_TYPE_ENUMERATED);
    EXPECT_EQ(savedType.getSize(), 2);
    EXPECT_EQ(savedType.getMaxEnumIndex(), 0);
    // The default is 61955, the enumerator labelled as customer access in the list below.
    EXPECT_EQ(savedType.getDefaultValue(), CDDCommonVariant(61955));
    EXPECT_EQ(Enumerators(*saved),
              (std::vector<std::pair<DDLong, std::string>>{
                  {61954, "LOCKED|de|VERRIEGELT|fr|VERROUILLE|it|BLOCCATO"},
                  {61955, "ACCESS CUSTOMER|de|ZUGRIFF KUNDE|fr|ACCES UTILISAT.|it|ACCESSO UTENTE"},
                  {61956, "ACCESS SERVICE|de|ZUGRIFF SERVICE|fr|ACCES SERVICE|it|ACCESSO SERVICE"}}));
    // Only the saved state has a post-read action; the abort flag has none.
    EXPECT_EQ(ActionIds(saved->getPostReadActions()), std::vector<DDLong>{id::post_read_HMISTATELOCKING});
    EXPECT_TRUE(device.Valid(id::local_abort));
    EXPECT_TRUE(device.Valid(id::HMISTATELOCKING_BACKUP));
    // None of these queries, validity included, reads the device.
    EXPECT_TRUE(device.Reads().empty());
}

}  // namespace
