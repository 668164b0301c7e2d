// The post-edit methods of the display test's and the system reset's
// tool-only copies: the device variable is set, written, and only then is the
// copy set back and the values saved, so a cancelled write leaves the copy as
// edited and saves nothing.
#include <gtest/gtest.h>

#include "support/device.h"

namespace {

// The host-log entries one post-edit method must produce, in order, and the stored values expected
// before and after the run.
struct CopyMethod {
    DDLong method;
    std::string name;
    std::string setDevice;  // the first builtin
    std::string write;
    std::string resetCopy;
    // The copy as edited; what the host holds after a run that saves: the
    // device variable and the copy.
    const char* copy;
    DDLong editedCopy;
    const char* deviceVariable;
    DDLong savedDevice;
    DDLong savedCopy;
};

// The display-test method stores 61441 whatever was edited (61442 here). The reset method copies
// the edited value over, so the device variable ends at 62336.
const CopyMethod kMethods[] = {
    // The chosen value is never read: every edit switches the test on.
    {id::HMITST_LOCAL_PostEdit, "HMITST_LOCAL_PostEdit", "putLongValue(HMITST, 61441)", "WriteCommand(write_HMITST)",
     "putLongValue(HMITST_LOCAL, 61440)", "HMITST_LOCAL", 61442, "HMITST", 61441, 61440},
    {id::SUPERVISIONRST_LOCAL_PostEdit, "SUPERVISIONRST_LOCAL_PostEdit",
     "CopyValue(SUPERVISIONRST, SUPERVISIONRST_LOCAL)", "WriteCommand(write_SUPERVISIONRST)",
     "putLongValue(SUPERVISIONRST_LOCAL, 61444)", "SUPERVISIONRST_LOCAL", 62336, "SUPERVISIONRST", 62336, 61444},
};

// One way a run ends: where the host cancels, the abort flag passed to Execute, and the result
// expected.
struct RunCase {
    const char* what;
    int abortAt;
    bool abortFlag;
    int result;
};

// A cancel returns -2 unless the abort flag is passed, in which case the run returns 0 and
// continues to the reset and save.
const RunCase kRuns[] = {
    {"completed", 0, false, 0},
    {"write cancelled", 1, false, -2},
    {"write cancelled, abort flag set", 1, true, 0},
};

TEST(LocalCopyMethodsTest, DeviceVariableIsWrittenBeforeTheCopyIsResetAndSaved) {
    for (const CopyMethod& method : kMethods) {
        for (const RunCase& run : kRuns) {
            for (bool online : {false, true}) {
                // A fresh Device per combination, so nothing stored by one run can satisfy the
                // next run's "nothing saved" check.
                Device device;
                // The online marker is varied, yet the expected log is the same for both values.
                // Neither method reads isOnlineLocal, and each writes either way.
                device.Set("isOnlineLocal", online ? 1 : 0);
                device.Set(method.copy, CDDCommonVariant::FromLong(method.editedCopy));
                device.host().script().abortAtCancellable = run.abortAt;
                EXPECT_EQ(device.Execute(method.method, run.abortFlag), run.result) << method.name << ": " << run.what;
                std::vector<std::string> expected = {"CreateMethodContext",
                                                     "Begin(" + std::to_string(method.method) + " " + method.name +
                                                         ", 0)",
                                                     method.setDevice, method.write, "isAborted"};
                // A cancelled run stops after ProcessAbort and putResult, so the copy is never
                // reset and SaveValues never runs.
                if (run.result == -2) {
                    expected.insert(expected.end(), {"ProcessAbort(0)", "putResult(-2)"});
                } else {
                    expected.insert(expected.end(), {method.resetCopy, "SaveValues"});
                }
                expected.push_back("getResult");
                EXPECT_EQ(device.Calls(), expected) << method.name << ": " << run.what;
                EXPECT_EQ(device.host().openMethodContexts(), 0);
                const bool saved = run.result != -2;
                // The device variable counts as stored only after SaveValues. A cancelled run
                // leaves it absent, shown as -1, even though it was set before the write.
                const CDDCommonVariant* deviceValue = device.Stored(method.deviceVariable);
                EXPECT_EQ(deviceValue ? deviceValue->getLong() : -1, saved ? method.savedDevice : -1) << method.name;
                // The copy keeps its edited value when cancelled and otherwise holds the reset
                // value.
                EXPECT_EQ(device.Stored(method.copy)->getLong(),
                          saved ? method.savedCopy : method.editedCopy)
                    << method.name << ": " << run.what;
            }
        }
    }
}

// A reset choice other than the table's, 62355, is copied into SUPERVISIONRST unchanged, and the
// copy is set back to 61444.
TEST(LocalCopyMethodsTest, ResetChoiceReachesTheDeviceVariable) {
    Device device;
    device.Set("SUPERVISIONRST_LOCAL", CDDCommonVariant::FromLong(62355));
    EXPECT_EQ(device.Execute(id::SUPERVISIONRST_LOCAL_PostEdit), 0);
    EXPECT_EQ(device.Stored("SUPERVISIONRST")->getLong(), 62355);
    EXPECT_EQ(device.Stored("SUPERVISIONRST_LOCAL")->getLong(), 61444);
}

// Only the copy carries the post-edit method. The device variable HMITST has no post-edit action
// and no default, and its largest enumerated value is 61441.
TEST(LocalCopyMethodsTest, DisplayTestCopyRunsItsMethodAfterEachEdit) {
    Device device;
    auto copy = device.Variable(id::HMITST_LOCAL);
    ASSERT_TRUE(copy);
    ASSERT_NE(copy->getPostEditActions(), nullptr);
    ASSERT_EQ(copy->getPostEditActions()->getCount(), 1);
    EXPECT_EQ(copy->getPostEditActions()->getItem(0)->getID(), id::HMITST_LOCAL_PostEdit);
    auto test = device.Variable(id::HMITST);
    EXPECT_EQ(test->getPostEditActions(), nullptr);
    EXPECT_TRUE(test->getTypeInfo()->getDefaultValue().isEmpty());
    EXPECT_EQ(test->getTypeInfo()->getMaxEnumIndex(), 61441);
}

}  // namespace
