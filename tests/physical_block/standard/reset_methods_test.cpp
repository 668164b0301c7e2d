// The four reset methods: each shows a text or lets the user edit the reset
// code, puts its code and sends write_phys_factory_reset; an abort at either
// cancellable builtin ends it with -2 unless the abort flag is set.
#include <gtest/gtest.h>

#include "support/device.h"

namespace {

// The full label of method_phys_factory_reset_params; the same text appears in that method's
// Acknowledge call in kResets. Each split after \xFC keeps the next c out of the hex escape.
const char kFactoryResetLabel[] =
    "Factory Reset  |de|R\xFC" "cksetzen in Auslieferzustand  |fr|Remise \xE0 l'\xE9tat de livraison"
    "  |it|Reset allo stato d fornitura  |es|Reposici\xF3n al estado original de suministro";

// Expected call texts of one reset method, written as the host log records them.
struct ResetCase {
    DDLong id;
    const char* begin;
    const char* locals;
    const char* firstBuiltin;  // the first cancellable builtin: acknowledgement or edit
    const char* put;           // null: the method puts no code of its own
};

// The first three methods acknowledge a text and then put their own code: 1, 2506 or 2712. The
// fourth lets the user edit phys_factory_reset and puts nothing itself.
const ResetCase kResets[] = {
    {id::method_phys_factory_reset_params, "Begin(4 method_phys_factory_reset_params, 0)",
     "putLocalVariables(status=0)",
     "Acknowledge(\"Factory Reset  |de|R\xFC" "cksetzen in Auslieferzustand  |fr|Remise \xE0 l'\xE9tat de livraison"
     "  |it|Reset allo stato d fornitura  |es|Reposici\xF3n al estado original de suministro\")",
     "putIntValue(phys_factory_reset, 1)"},
    {id::method_phys_factory_reset_warm, "Begin(5 method_phys_factory_reset_warm, 0)",
     "putLocalVariables(status=0, sz=\"phys_device_reset_cmd\", iLen=0)", "Acknowledge(\"phys_device_reset_cmd\")",
     "putIntValue(phys_factory_reset, 2506)"},
    {id::method_phys_factory_reset_address, "Begin(6 method_phys_factory_reset_address, 0)",
     "putLocalVariables(status=0, sz=\"factory_reset_ADDRESS\", iLen=0)", "Acknowledge(\"factory_reset_ADDRESS\")",
     "putIntValue(phys_factory_reset, 2712)"},
    {id::method_phys_factory_reset_device_specific, "Begin(7 method_phys_factory_reset_device_specific, 0)",
     "putLocalVariables(status=0, sz=\"\", iLen=0)",
     "EditDeviceValue(\"Reset  |de|R\xFC" "cksetzen  |fr|Remise \xE0 z\xE9ro  |it|Reset  |es|Reset\", phys_factory_reset)",
     nullptr},
};

// The calls of a run whose context reports an abort from the cancellable
// builtin `abortAt` on (0: never).
std::vector<std::string> ExpectedCalls(const ResetCase& c, int abortAt, bool abortFlag) {
    // Every run opens with these five calls, and isAborted is asked right after the first
    // cancellable builtin.
    std::vector<std::string> calls = {"CreateMethodContext", c.begin, c.locals, c.firstBuiltin, "isAborted"};
    // Appends the abort tail of ProcessAbort, the result -2 and getResult, and returns the
    // finished list.
    auto leave = [&] {
        calls.insert(calls.end(), {"ProcessAbort(0)", "putResult(-2)", "getResult"});
        return calls;
    };
    // An abort reported at builtin 1 without the flag ends the run before any put or write.
    if (abortAt == 1 && !abortFlag) return leave();
    if (c.put) calls.push_back(c.put);
    calls.insert(calls.end(), {"WriteCommand(write_phys_factory_reset)", "isAborted"});
    // Only abortAt 2 without the flag leaves here, after the write. For example, the params method
    // then logs 11 calls: the first five, the put, WriteCommand, isAborted and the three-call
    // abort tail.
    if (abortAt != 0 && !abortFlag) return leave();
    calls.push_back("getResult");
    return calls;
}

TEST(ResetMethodsTest, RunsWithoutAndWithAnAbortAtEachCancellableBuiltin) {
    for (const ResetCase& c : kResets) {
        for (int abortAt : {0, 1, 2}) {
            for (bool abortFlag : {false, true}) {
                Device device;
                // Picks the cancellable builtin whose abort check reports true, with 0 meaning
                // none; each run uses a fresh Device, so the setting never carries over.
                device.host().script().abortAtCancellable = abortAt;
                // With the flag set, a reported abort is passed over and the run ends with 0, as
                // ExpectedCalls assumes.
                const bool aborted = abortAt != 0 && !abortFlag;
                EXPECT_EQ(device.Execute(c.id, abortFlag), aborted ? -2 : 0) << c.begin << abortAt << abortFlag;
                EXPECT_EQ(device.Calls(), ExpectedCalls(c, abortAt, abortFlag))
                    << c.begin << " abort at " << abortAt << " flag " << abortFlag << "\n"
                    << device.host().log().text();
                // Every method context the run created must be released again, on the abort path
                // as well.
                EXPECT_EQ(device.host().openMethodContexts(), 0);
            }
        }
    }
}

TEST(ResetMethodsTest, MethodAttributes) {
    Device device;
    device.Set(id::HMISTATELOCKING, 61954);
    for (const ResetCase& c : kResets) {
        auto method = device.Method(c.id);
        ASSERT_TRUE(method) << c.id;
        EXPECT_EQ(method->getAccess(), DD_ACCESS_OFFLINE);
        // As with the record variables, only DD_CLASS_CONTAINED may be set among the class codes.
        for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code)
            EXPECT_EQ(method->getClass()->getClassInfo(code), code == DD_CLASS_CONTAINED) << c.id << " " << code;
        EXPECT_TRUE(method->getValidity());
        EXPECT_TRUE(method->getAttributesAvailable());
        EXPECT_STREQ(method->getHelp().ptr(), "");
        EXPECT_TRUE(device.Valid(c.id));
    }
    EXPECT_STREQ(device.Method(id::method_phys_factory_reset_params)->getLabel().ptr(), kFactoryResetLabel);
    EXPECT_STREQ(device.Method(id::method_phys_factory_reset_address)->getLabel().ptr(),
                 "Reset Address to '126'  |de|R\xFC" "cksetzen der Adresse auf '126'  |fr|Remise de l'adresse \xE0 '126'"
                 "  |it|Riportare l'indirizzo su '126'  |es|Reponer direcci\xF3n a '126'");
    // Only host reads are checked here, not all calls: fetching the method attributes must read
    // nothing.
    EXPECT_TRUE(device.Reads().empty()) << device.host().log().text();
}

}  // namespace
