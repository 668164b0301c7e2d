// The method-body protocol: Begin, the abort check after every cancellable
// builtin, -2 after an abort unless the abort flag is set, the context
// deleted on every path, and nothing thrown out of the body.
#include <gtest/gtest.h>

#include <stdexcept>

#include "items/rules/method_run.h"
#include "memory_host.h"

namespace {

// Each test starts from a component that has already created its objects against a MemoryHost. The
// log is cleared afterwards, so the assertions see only the calls of the test's own runs.
class MethodRunTest : public testing::Test {
protected:
    // Init hands the component the host before CreateObjects runs. Clearing the log last keeps the
    // catalogue's own host calls out of every later comparison.
    MethodRunTest() {
        component.Init(&host);
        component.CreateObjects();
        host.log().clear();
    }
    template <class Statements>
    int Run(bool abortFlag, Statements statements) {
        // The context is 9 and the parameter is 42. The parameter reappears in the logged Begin
        // call, as "Begin(4 method_phys_factory_reset_params, 42)".
        return RunMethod(component, 9, &method, 42, abortFlag, &host, statements);
    }
    // Acknowledge, put, write: three builtins of which two can be cancelled.
    static void ThreeStatements(MethodRun& run) {
        // Acknowledge is cancellable builtin 1 and WriteCommand is builtin 2, which is the
        // numbering abortAtCancellable counts by. putResult(5) is the result only when no abort
        // stops the body.
        run.PutLocals({{"status", CDDCommonVariant(0)}});
        run.Acknowledge("first");
        run.Context().putIntValue(run.Name(id::phys_factory_reset), 1);
        run.WriteCommand(id::write_phys_factory_reset);
        run.Context().putResult(5);
    }

    MemoryHost host;
    CDDAttributeCalculation component;
    CDDMethod method{CDDDefinition(id::method_phys_factory_reset_params, "method_phys_factory_reset_params",
                                   DD_OBJECT_METHOD)};
};

struct AbortCase {
    int abortAt;  // the cancellable builtin that reports the abort; 0 none
    bool abortFlag;
    int result;
    // The expected method-context calls of one run, in order, beginning with CreateMethodContext.
    std::vector<std::string> calls;
};

TEST_F(MethodRunTest, AbortAtEachCancellableBuiltin) {
    // The calls shared by every case, up to and including the abort check after Acknowledge.
    const std::vector<std::string> begin = {"CreateMethodContext", "Begin(4 method_phys_factory_reset_params, 42)",
                                            "putLocalVariables(status=0)", "Acknowledge(\"first\")", "isAborted"};
    auto with = [&](std::vector<std::string> tail) {
        std::vector<std::string> calls = begin;
        calls.insert(calls.end(), tail.begin(), tail.end());
        return calls;
    };
    // Traced: with no abort the body reaches putResult(5). An abort at 1 goes straight to
    // ProcessAbort(0) and putResult(-2), skipping the write. An abort at 2 happens after the
    // write. With the flag set, the abort at 1 is ignored and the body finishes with 5, though
    // isAborted is still asked after the write.
    const AbortCase cases[] = {
        {0, false, 5,
         with({"putIntValue(phys_factory_reset, 1)", "WriteCommand(write_phys_factory_reset)", "isAborted",
               "putResult(5)", "getResult"})},
        {1, false, -2, with({"ProcessAbort(0)", "putResult(-2)", "getResult"})},
        {2, false, -2,
         with({"putIntValue(phys_factory_reset, 1)", "WriteCommand(write_phys_factory_reset)", "isAborted",
               "ProcessAbort(0)", "putResult(-2)", "getResult"})},
        {1, true, 5,
         with({"putIntValue(phys_factory_reset, 1)", "WriteCommand(write_phys_factory_reset)", "isAborted",
               "putResult(5)", "getResult"})},
    };
    for (const AbortCase& c : cases) {
        host.log().clear();
        host.script().abortAtCancellable = c.abortAt;
        EXPECT_EQ(Run(c.abortFlag, ThreeStatements), c.result) << c.abortAt << c.abortFlag;
        // The filtered log holds the method-context calls, and CreateMethodContext is put at its
        // front to match the expected lists.
        std::vector<std::string> calls = host.log().compact(HostInterface::METHOD_CONTEXT);
        calls.insert(calls.begin(), "CreateMethodContext");
        EXPECT_EQ(calls, c.calls) << host.log().text();
        // The context must be released whichever path the body took, aborts included.
        EXPECT_EQ(host.openMethodContexts(), 0);
    }
}

TEST_F(MethodRunTest, ExplicitAbortIgnoresTheFlagAndOtherExceptionsStayInside) {
    // An explicit Abort yields -2 even with the abort flag set, and reaches the host as exactly
    // one Abort call.
    EXPECT_EQ(Run(true, [](MethodRun& run) { run.Abort(); }), -2);
    EXPECT_EQ(host.log().count("Abort"), 1u);
    // A std::exception from the body is caught inside RunMethod and turned into -1, and the
    // context is still released.
    EXPECT_EQ(Run(false, [](MethodRun&) { throw std::runtime_error("out of memory"); }), -1);
    EXPECT_EQ(host.openMethodContexts(), 0);
}

TEST_F(MethodRunTest, WithoutAMethodContextNothingRuns) {
    // Both with the method-context service unavailable and with a null host, RunMethod answers -1
    // before calling the body.
    host.setUnavailable(HostService::METHOD_CONTEXT);
    bool ran = false;
    EXPECT_EQ(Run(false, [&](MethodRun&) { ran = true; }), -1);
    EXPECT_FALSE(ran);
    EXPECT_EQ(RunMethod(component, 0, &method, 0, false, nullptr, [&](MethodRun&) { ran = true; }), -1);
    EXPECT_FALSE(ran);
}

TEST_F(MethodRunTest, LocalsAreCopiedIntoANewCollectionEachTime) {
    Run(false, [](MethodRun& run) {
        run.PutLocals({{"status", CDDCommonVariant(0)}, {"sz", CDDCommonVariant("")}, {"iLen", CDDCommonVariant(0)}});
        run.PutLocals({{"status", CDDCommonVariant(3)}});
    });
    // Each PutLocals shows as its own putLocalVariables call with its own list: the second list
    // holds only status, and the first keeps the given order, with sz at index 1.
    const std::vector<HostCall> puts = host.log().only("putLocalVariables");
    ASSERT_EQ(puts.size(), 2u);
    ASSERT_EQ(puts[0].locals.size(), 3u);
    EXPECT_EQ(puts[0].locals[1].first, "sz");
    EXPECT_EQ(puts[1].locals[0].second.getInt(), 3);
}

}  // namespace
