// The post-edit methods of the two temperature resets: a choice other than NO
// in the tool-only copy goes to the device parameter and is written; the copy
// is set back to NO and the values saved, unless the write is cancelled.
#include <gtest/gtest.h>

#include "support/device.h"

namespace {

// Ties a post-edit method to its tool-only copy, the device parameter it feeds and the write
// command. The names serve both to set values and to build the expected log lines.
struct ResetMethod {
    DDLong method;
    const char* copy;
    const char* device;
    const char* command;
};

const ResetMethod kMethods[] = {
    {id::Method_Post_Edit_PB_MAINTVORTEX_RESETTEMPFLUID_local, "PB_MAINTVORTEX_RESETTEMPFLUID_local",
     "PB_MAINTVORTEX_RESETTEMPFLUID", "write_PB_MAINTVORTEX_RESETTEMPFLUID"},
    {id::Method_Post_Edit_PB_MAINTVORTEX_RESETTEMPELECTR_local, "PB_MAINTVORTEX_RESETTEMPELECTR_local",
     "PB_MAINTVORTEX_RESETTEMPELECTR", "write_PB_MAINTVORTEX_RESETTEMPELECTR"},
};

// abortAtWrite makes the host's script abort at the cancellable step; abortFlag is handed to
// Execute; result is the return value expected.
struct RunCase {
    const char* what;
    DDLong choice;
    bool abortAtWrite;
    bool abortFlag;
    int result;
    bool completes;  // the copy is reset and the values saved
};

// A cancelled write returns -2 and leaves the copy at the choice; with the abort flag also set,
// the run completes and returns 0. The choice 7 shows that any value other than NO is copied and
// written, not only YES.
const RunCase kRuns[] = {
    {"YES", 61445, false, false, 0, true},
    {"another choice", 7, false, false, 0, true},
    {"cancelled write", 61445, true, false, -2, false},
    {"cancelled write, abort flag set", 61445, true, true, 0, true},
};

// Builds the log line the host records when a method starts; for example, a method numbered 500
// with copy X gives Begin(500 Method_Post_Edit_X, 0).
std::string Begin(const ResetMethod& method) {
    return "Begin(" + std::to_string(method.method) + " " + "Method_Post_Edit_" + method.copy + ", 0)";
}

class TemperatureResetMethodTest : public testing::Test {
protected:
    // Erasing the device parameter makes a later Held() return -1, so a run that keeps no value
    // there can be told apart from one that does.
    void SetChoice(const ResetMethod& method, DDLong choice) {
        device.Set(method.copy, CDDCommonVariant::FromLong(choice));
        device.host().values().erase(device.host().objects().idOf(method.device));
    }
    // -1 stands for a variable with no stored value.
    DDLong Held(const char* variable) {
        const CDDCommonVariant* value = device.Stored(variable);
        return value ? value->getLong() : -1;
    }

    Device device;
};

TEST_F(TemperatureResetMethodTest, AChoiceIsCopiedWrittenAndTheCopyResetUnlessTheWriteIsCancelled) {
    for (const ResetMethod& method : kMethods) {
        for (const RunCase& run : kRuns) {
            SetChoice(method, run.choice);
            // Only the write is cancellable in the logs below, so this decides whether the write
            // is cancelled.
            device.host().script().abortAtCancellable = run.abortAtWrite ? 1 : 0;
            device.ClearLog();
            EXPECT_EQ(device.Execute(method.method, run.abortFlag), run.result) << method.copy << ": " << run.what;
            // Every run logs the same calls up to isAborted; only the tail differs.
            std::vector<std::string> expected = {
                "CreateMethodContext",
                Begin(method),
                std::string("getLongValue(") + method.copy + ")",
                std::string("putLongValue(") + method.device + ", " + std::to_string(run.choice) + ")",
                std::string("WriteCommand(") + method.command + ")",
                "isAborted",
            };
            // A completed run sets the copy back to 61444, the NO of the other test, and then
            // saves.
            if (run.completes) {
                expected.push_back(std::string("putLongValue(") + method.copy + ", 61444)");
                expected.push_back("SaveValues");
            } else {
                // A cancelled run logs ProcessAbort and then puts -2 as its result, which is what
                // Execute returns.
                expected.push_back("ProcessAbort(0)");
                expected.push_back("putResult(-2)");
            }
            expected.push_back("getResult");
            EXPECT_EQ(device.Calls(), expected) << method.copy << ": " << run.what;
            // Each run must close the method context it opened, whichever way it ends.
            EXPECT_EQ(device.host().openMethodContexts(), 0);
            EXPECT_EQ(Held(method.copy), run.completes ? 61444 : run.choice) << method.copy << ": " << run.what;
            // Although putLongValue on the device parameter is logged in every run, Held finds a
            // value only when the run completes.
            EXPECT_EQ(Held(method.device), run.completes ? run.choice : -1) << method.copy << ": " << run.what;
        }
    }
}

// A copy the host was never given holds its default, NO.
TEST_F(TemperatureResetMethodTest, ACopyAtNoDoesNothing) {
    for (const ResetMethod& method : kMethods) {
        for (bool setToNo : {true, false}) {
            // Covers both ways of holding NO: set explicitly, or erased so that the host falls
            // back to its default.
            if (setToNo)
                SetChoice(method, 61444);
            else
                device.host().values().erase(device.host().objects().idOf(method.copy));
            device.ClearLog();
            // With the copy at NO, the method reads only the copy: no put, no write, no save.
            EXPECT_EQ(device.Execute(method.method), 0) << method.copy;
            EXPECT_EQ(device.Calls(), (std::vector<std::string>{"CreateMethodContext", Begin(method),
                                                                std::string("getLongValue(") + method.copy + ")",
                                                                "getResult"}))
                << method.copy << (setToNo ? " set to NO" : " never set");
        }
    }
}

TEST_F(TemperatureResetMethodTest, NoMethodContextGivesMinusOne) {
    // With the method context service off, every method returns -1 at once.
    device.host().setUnavailable(HostService::METHOD_CONTEXT);
    for (const ResetMethod& method : kMethods) EXPECT_EQ(device.Execute(method.method), -1) << method.copy;
}

}  // namespace
