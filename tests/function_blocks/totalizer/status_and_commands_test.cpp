// The totalizer's status limit, its reset in manual mode, and the user's
// reset and preset of the totalizer in the device.
#include <gtest/gtest.h>

#include "totalizer_blocks.h"

namespace {

using namespace totalizer_blocks;

// ---------------------------------------------------------------- status limit

struct QualityCase {
    int quality;
    std::vector<DDLong> limits;
    // One read suffices when the quality is 32. Any other quality is read a second time to test it
    // against 48.
    int qualityReads;  // 48 is tested only after 32 failed
};

// Only qualities 32 and 48 narrow the list to 0 and 3. Every other quality offers all four limits.
const QualityCase kQualities[] = {
    {32, {0, 3}, 1}, {48, {0, 3}, 2}, {33, {0, 1, 2, 3}, 2}, {40, {0, 1, 2, 3}, 2},
    {16, {0, 1, 2, 3}, 2}, {0, {0, 1, 2, 3}, 2},
};

constexpr DDLong kOwnMode = -1;  // the block's own target mode in the expected reads

struct AccessCase {
    const char* name;
    int accessState;
    int writeLocking;
    int mode;
    bool writable;
    std::vector<DDLong> reads;
};

// Writing is expected only with mode 16, access 61955 or 61956, and write locking 2457. The reads
// stop early where the access state or the write locking refuses.
const AccessCase kAccess[] = {
    {"customer_man", 61955, 2457, 16, true, {id::HMISTATELOCKING, id::phys_write_locking, kOwnMode}},
    {"service_man", 61956, 2457, 16, true, {id::HMISTATELOCKING, id::HMISTATELOCKING, id::phys_write_locking, kOwnMode}},
    {"service_auto", 61956, 2457, 8, false, {id::HMISTATELOCKING, id::HMISTATELOCKING, id::phys_write_locking, kOwnMode}},
    {"customer_oos", 61955, 2457, 128, false, {id::HMISTATELOCKING, id::phys_write_locking, kOwnMode}},
    {"customer_locked_writes", 61955, 0, 16, false, {id::HMISTATELOCKING, id::phys_write_locking}},
    {"locked_man", 61954, 2457, 16, false, {id::HMISTATELOCKING, id::HMISTATELOCKING}},
};

TEST(StatusLimitTest, ListFollowsTheQualityAndWritingTheAccessAndOwnMode) {
    for (const Block& block : kBlocks) {
        for (const QualityCase& q : kQualities) {
            for (const AccessCase& a : kAccess) {
                SCOPED_TRACE(std::string(block.name) + " quality " + std::to_string(q.quality) + " " + a.name);
                Device device;
                // The loop also covers the block under test, but the two Set calls below overwrite
                // its values.
                for (const Block& other : kBlocks) {  // the other block in the opposite state
                    // The other block gets quality 0 when this one has 32, and 32 otherwise. It
                    // gets mode 8 when this one has 16, and 16 otherwise.
                    device.Set(other.quality, q.quality == 32 ? 0 : 32);
                    device.Set(other.targetMode, a.mode == 16 ? 8 : 16);
                }
                device.Set(block.quality, q.quality);
                device.Set(block.targetMode, a.mode);
                device.Set(id::HMISTATELOCKING, a.accessState);
                device.Set(id::phys_write_locking, a.writeLocking);
                auto limit = device.Variable(block.statusLimit);
                ASSERT_TRUE(limit);
                EXPECT_EQ(EnumeratorValues(*limit), q.limits);
                EXPECT_EQ(limit->getTypeInfo()->getDefaultValue().getInt(), 3);
                EXPECT_EQ(limit->getHandling(DD_HANDLING_WRITE), a.writable);
                EXPECT_TRUE(limit->getHandling(DD_HANDLING_READ));
                // The quality reads for the list come first. The handling's reads follow, with
                // kOwnMode replaced by this block's target mode.
                std::vector<DDLong> reads(q.qualityReads, block.quality);  // the list first, then the handling
                for (DDLong read : a.reads) reads.push_back(read == kOwnMode ? block.targetMode : read);
                EXPECT_EQ(device.Reads(), reads);
            }
        }
    }
}

struct ResetCase {
    int mode;
    int quality;
    bool puts;
};

// Only mode 16 with quality 32 or 48 puts the limit.
const ResetCase kResets[] = {{16, 32, true}, {16, 48, true}, {16, 33, false}, {16, 16, false},
                             {8, 32, false}, {128, 48, false}};

TEST(StatusLimitTest, ResetPutsOkInManualModeWithAGoodQualityOnly) {
    for (const Block& block : kBlocks) {
        for (const ResetCase& c : kResets) {
            Device device;
            device.Set(Name(block, "_TOT_target_mode"), c.mode);
            device.Set(Name(block, "_TOT_total_status_quality"), c.quality);
            EXPECT_EQ(device.Execute(block.statusLimitReset), 0);
            auto calls = device.Calls();
            calls.erase(calls.begin(), calls.begin() + 2);  // context and Begin
            // The mode and the quality are both read in every case, even in mode 8 or 128, before
            // any put.
            std::vector<std::string> expected = {"getIntValue(" + Name(block, "_TOT_target_mode") + ")",
                                                 "getIntValue(" + Name(block, "_TOT_total_status_quality") + ")"};
            // The put sets the block's status limit to 0.
            if (c.puts) expected.push_back("putIntValue(" + Name(block, "_TOT_total_status_limit") + ", 0)");
            expected.push_back("getResult");
            EXPECT_EQ(calls, expected) << block.name << " mode " << c.mode << " quality " << c.quality;
        }
    }
}

// ---------------------------------------------------------------- reset and preset

struct CommandMethod {
    const char* text;
    int code;
};

// The calls of a run whose context reports an abort from the cancellable
// builtin `abortAt` on (0: never): the acknowledgement, the first write, the
// wait and the second write each end the run there.
std::vector<std::string> ExpectedCalls(const Block& block, const CommandMethod& method, int abortAt, bool abortFlag) {
    // Each message step first puts the text into sz with iLen 250.
    const std::string locals = std::string("putLocalVariables(sz=\"") + method.text + "\", iLen=250)";
    const std::string control = Name(block, "_TOT_set_tot");
    const std::string write = "WriteCommand(write_" + control + ")";
    // There are four steps: acknowledge, write the code, wait one unit, and write 0 back. Each
    // step ends with an abort check.
    const std::vector<std::vector<std::string>> steps = {
        {locals, std::string("Acknowledge(\"") + method.text + "\")", "isAborted"},
        {"putIntValue(" + control + ", " + std::to_string(method.code) + ")", write, "isAborted"},
        {locals, std::string("Delay(1, \"") + method.text + "\")", "isAborted"},
        {"putIntValue(" + control + ", 0)", write, "isAborted"},
    };
    std::vector<std::string> calls;
    for (std::size_t step = 0; step < steps.size(); ++step) {
        calls.insert(calls.end(), steps[step].begin(), steps[step].end());
        // The run ends at the first step whose number reaches abortAt, unless the flag is set. For
        // example, abortAt 3 gives the acknowledgement, the code write and the wait, then the
        // abort calls.
        if (abortAt != 0 && int(step) + 1 >= abortAt && !abortFlag) {
            calls.insert(calls.end(), {"ProcessAbort(0)", "putResult(-2)", "getResult"});
            return calls;
        }
    }
    // A run with no abort, or with the flag set, ends after all four steps with getResult alone.
    calls.push_back("getResult");
    return calls;
}

// An abort after the first write or after the wait leaves 1 or 2 in the
// device, as the common abort protocol has it: nothing put before stays undone.
TEST(ResetAndPresetTest, AbortAfterTheFirstWriteLeavesTheCommandCodeInTheDevice) {
    // Reset writes the code 1 and preset the code 2, and the same code chooses the block's method
    // below.
    const CommandMethod kMethods[] = {{"reset", 1}, {"preset", 2}};
    for (const Block& block : kBlocks) {
        for (const CommandMethod& method : kMethods) {
            const DDLong id = method.code == 1 ? block.reset : block.preset;
            for (int abortAt : {0, 1, 2, 3, 4}) {
                for (bool abortFlag : {false, true}) {
                    Device device;
                    device.host().script().abortAtCancellable = abortAt;
                    // The result is -2 only when an abort step is set and the flag is false.
                    // Otherwise it is 0.
                    EXPECT_EQ(device.Execute(id, abortFlag), abortAt && !abortFlag ? -2 : 0);
                    auto calls = device.Calls();
                    ASSERT_GE(calls.size(), 2u);
                    // Begin must name the block's reset or preset method by its full name.
                    EXPECT_EQ(calls[1], "Begin(" + std::to_string(id) + " " + Name(block, "_") + method.text +
                                            "_totalizer, 0)");
                    calls.erase(calls.begin(), calls.begin() + 2);
                    EXPECT_EQ(calls, ExpectedCalls(block, method, abortAt, abortFlag))
                        << block.name << " " << method.text << " abort at " << abortAt << " flag " << abortFlag;
                    // The method context must be closed after an aborted run as well.
                    EXPECT_EQ(device.host().openMethodContexts(), 0);
                }
            }
        }
    }
}

}  // namespace
