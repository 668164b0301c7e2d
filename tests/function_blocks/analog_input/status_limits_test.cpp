// The two status limits of the analog input block: the limits each offers by
// its quality, its post-edit reset and its write access by mode and access
// state, with the host reads in order; and the reset method itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analog_input_blocks.h"

namespace {

using namespace analog_input_blocks;

// kMode is a block-relative id and is passed through block() where it is set alone, while kAccess
// and kLocking are set directly; all three are mapped together by block.Items when reads are
// compared.
constexpr DDLong kAccess = id::HMISTATELOCKING;
constexpr DDLong kLocking = id::phys_write_locking;
constexpr DDLong kMode = id::func1_AI_target_mode;

// Keeps only the enumerator values, in the order offered, so the expected lists below compare as
// plain vectors.
std::vector<DDLong> Values(const CDDVariable& variable) {
    std::vector<DDLong> values;
    for (const auto& [value, text] : Enumerators(variable)) values.push_back(value);
    return values;
}

// A null list and an empty list both give an empty vector here, which is why the mode test asserts
// the pointer itself before comparing.
std::vector<DDLong> PostEditMethods(const CDDVariable& variable) {
    std::vector<DDLong> ids;
    const CDDDefinitionList* list = variable.getPostEditActions();
    for (int i = 0; list && i < list->getCount(); ++i) ids.push_back(list->getItem(i)->getID());
    return ids;
}

// One quality setting, with the limit values it must yield and how often building the limit reads
// that quality.
struct QualityCase {
    int quality;
    std::vector<DDLong> limits;
    int qualityReads;  // once for 32, twice otherwise
};

// Only 32 and 48 narrow the offer to 0 and 3; 0, 16, 33 and 40 offer all four. Quality is read
// once only for 32, so 48 reads it twice although it yields the same pair.
const QualityCase kQualityCases[] = {
    {32, {0, 3}, 1}, {48, {0, 3}, 2}, {0, {0, 1, 2, 3}, 2}, {16, {0, 1, 2, 3}, 2}, {33, {0, 1, 2, 3}, 2},
    {40, {0, 1, 2, 3}, 2},
};

// A limit item paired with the quality item that decides its enumerators, plus the reads expected
// after the quality reads.
struct StatusLimit {
    DDLong item;
    DDLong quality;
    std::vector<DDLong> readsAfterQuality;  // locked: the post-edit gate, then the access state twice
};

using AnalogInputStatusLimits = BlockTest;

TEST_P(AnalogInputStatusLimits, OfferOnlyOkAndValueConstantForAGoodQuality) {
    // The output limit reads the mode before the two access-state reads, while the simulated limit
    // reads only the access state.
    const StatusLimit limits[] = {
        {id::func1_AI_out_status_limit, id::func1_AI_out_status_quality, {kMode, kAccess, kAccess}},
        {id::func1_AI_simulate_status_limit, id::func1_AI_simulate_status_quality, {kAccess, kAccess}},
    };
    // Held at 61954, the state the mode cases label locked, so every read tail matches the locked
    // path noted on readsAfterQuality.
    device.Set(kAccess, 61954);
    for (const StatusLimit& limit : limits) {
        for (const QualityCase& c : kQualityCases) {
            SCOPED_TRACE(testing::Message() << limit.item << " quality " << c.quality);
            device.Set(block(limit.quality), c.quality);
            // Cleared after setting the quality so Reads holds only what building the variable
            // reads.
            device.ClearLog();
            auto variable = device.Variable(block(limit.item));
            ASSERT_TRUE(variable);
            EXPECT_EQ(Values(*variable), c.limits);
            // The maximum index stays 3 even when only two values are offered.
            EXPECT_EQ(variable->getTypeInfo()->getMaxEnumIndex(), 3);
            EXPECT_TRUE(variable->getTypeInfo()->getDefaultValue().isEmpty());
            // Expected reads: the quality qualityReads times, then the tail; e.g. the output limit
            // at 48 gives quality, quality, mode, access, access.
            std::vector<DDLong> reads(c.qualityReads, limit.quality);
            reads.insert(reads.end(), limit.readsAfterQuality.begin(), limit.readsAfterQuality.end());
            EXPECT_EQ(device.Reads(), block.Items(reads));
        }
    }
}

struct ModeCase {
    const char* name;
    int accessState, writeLocking, mode;
    bool outputWritable;
    bool outputResetListed;
    std::vector<DDLong> outputHandlingReads;
    bool simulateWritable;
};

// With locking 2457, output is writable only in mode 16 and outside the locked state; its reset is
// listed in mode 16 even when not writable. Service reads the access state twice, customer once;
// locked stops after two access reads, and locking 0 stops after the locking read, before the
// mode.
const ModeCase kModeCases[] = {
    {"customer, MAN", 61955, 2457, 16, true, true, {kAccess, kLocking, kMode}, true},
    {"service, MAN", 61956, 2457, 16, true, true, {kAccess, kAccess, kLocking, kMode}, true},
    {"customer, AUTO", 61955, 2457, 8, false, false, {kAccess, kLocking, kMode}, true},
    {"service, O/S", 61956, 2457, 128, false, false, {kAccess, kAccess, kLocking, kMode}, true},
    {"locked, MAN", 61954, 2457, 16, false, true, {kAccess, kAccess}, false},
    {"service, write locked, MAN", 61956, 0, 16, false, true, {kAccess, kAccess, kLocking}, false},
};

TEST_P(AnalogInputStatusLimits, OutputLimitFollowsTheModeAndSimulatedLimitOnlyTheAccess) {
    device.Set(block(id::func1_AI_out_status_quality), 32);
    device.Set(block(id::func1_AI_simulate_status_quality), 32);
    // The post-edit list expected when the reset is listed: only this block's reset method.
    const std::vector<DDLong> reset = {block(id::method_set_status_limit_func1)};
    for (const ModeCase& c : kModeCases) {
        SCOPED_TRACE(c.name);
        device.Set(kAccess, c.accessState);
        device.Set(kLocking, c.writeLocking);
        device.Set(block(kMode), c.mode);

        // Only the output limit's reads are checked; the log is not cleared again before the
        // simulated limit.
        device.ClearLog();
        auto output = device.Variable(block(id::func1_AI_out_status_limit));
        ASSERT_TRUE(output);
        EXPECT_EQ(output->getHandling(DD_HANDLING_WRITE), c.outputWritable);
        EXPECT_TRUE(output->getHandling(DD_HANDLING_READ));
        ASSERT_NE(output->getPostEditActions(), nullptr) << "the list is set also when empty";
        EXPECT_EQ(PostEditMethods(*output), c.outputResetListed ? reset : std::vector<DDLong>{});
        // Quality and mode are read first whatever the case; e.g. "service, MAN" gives quality,
        // mode, access, access, locking, mode.
        std::vector<DDLong> reads = {id::func1_AI_out_status_quality, kMode};
        reads.insert(reads.end(), c.outputHandlingReads.begin(), c.outputHandlingReads.end());
        EXPECT_EQ(device.Reads(), block.Items(reads));

        auto simulated = device.Variable(block(id::func1_AI_simulate_status_limit));
        ASSERT_TRUE(simulated);
        EXPECT_EQ(simulated->getHandling(DD_HANDLING_WRITE), c.simulateWritable);
        // The simulated limit lists the reset in every mode and access state, even where it is not
        // writable.
        EXPECT_EQ(PostEditMethods(*simulated), reset);
    }
}

// ---------------------------------------------------------------- reset method

struct ResetCase {
    // The qualities and target mode set before the run, and whether each limit must be written to
    // 0.
    int simulateQuality, mode, outputQuality;
    bool simulateCleared, outputCleared;
};

TEST_P(AnalogInputStatusLimits, ResetClearsTheLimitsOfGoodQualitiesTheOutputOnlyInManual) {
    // The simulated limit is cleared only for quality 32 or 48; the output limit only in mode 16
    // with output quality 32 or 48. E.g. {32, 8, 32} clears only the simulated one, and {0, 16,
    // 40} clears neither.
    const ResetCase cases[] = {
        {32, 16, 32, true, true},   {48, 16, 48, true, true},    {33, 16, 32, false, true},
        {32, 8, 32, true, false},   {16, 128, 48, false, false}, {0, 16, 40, false, false},
    };
    for (const ResetCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.simulateQuality << "/" << c.mode << "/" << c.outputQuality);
        // Names go through block.Name, so the same setup serves each block's own item names.
        device.Set(block.Name("func1_AI_simulate_status_quality"), c.simulateQuality);
        device.Set(block.Name("func1_AI_target_mode"), c.mode);
        device.Set(block.Name("func1_AI_out_status_quality"), c.outputQuality);
        device.ClearLog();
        // The run must return 0; the 3 passed here reappears as the second field of the expected
        // Begin entry.
        EXPECT_EQ(device.Execute(block(id::method_set_status_limit_func1), false, 3), 0);
        // The mode and output quality are read after the simulated branch, whether or not it
        // wrote, so the order of getIntValue calls is fixed.
        std::vector<std::string> calls = {
            "Begin(" + std::to_string(block(id::method_set_status_limit_func1)) + " method_set_status_limit_func1, 3)",
            "getIntValue(func1_AI_simulate_status_quality)"};
        if (c.simulateCleared) calls.push_back("putIntValue(func1_AI_simulate_status_limit, 0)");
        calls.push_back("getIntValue(func1_AI_target_mode)");
        calls.push_back("getIntValue(func1_AI_out_status_quality)");
        if (c.outputCleared) calls.push_back("putIntValue(func1_AI_out_status_limit, 0)");
        calls.push_back("getResult");
        // Maps every expected entry to this block's names, including the item names inside each
        // call text.
        for (std::string& call : calls) call = block.Name(call);
        EXPECT_EQ(device.host().log().compact(HostInterface::METHOD_CONTEXT), calls);
        // Every method context the run opened must be closed again.
        EXPECT_EQ(device.host().openMethodContexts(), 0);
    }
}

TEST_P(AnalogInputStatusLimits, MethodsAreValidWithTheirAccessAndClass) {
    struct MethodCase {
        DDLong id;
        enumDDAccessType access;
        int classCode;
    };
    const MethodCase cases[] = {
        {id::method_check_func1_AI_alarm_hys, DD_ACCESS_OFFLINE, DD_CLASS_2},
        {id::method_set_status_limit_func1, DD_ACCESS_OFFLINE, DD_CLASS_2},
        {id::func1_AI_out_value_RereadUnits, DD_ACCESS_ONLINE, DD_CLASS_CONTAINED},
    };
    for (const MethodCase& c : cases) {
        auto method = device.Method(block(c.id));
        ASSERT_TRUE(method);
        EXPECT_EQ(method->getAccess(), c.access) << c.id;
        EXPECT_TRUE(method->getValidity()) << c.id;
        EXPECT_STREQ(method->getLabel().ptr(), "") << c.id;
        // Exactly one class bit may be set, the expected code; any other set bit fails for that
        // code.
        for (int code = 0; code < DD_CLASS_CODE_COUNT; ++code)
            EXPECT_EQ(method->getClass()->getClassInfo(code), code == c.classCode) << c.id << " class " << code;
    }
}

TEST_P(AnalogInputStatusLimits, OutputRereadSendsOneCommandAndStopsAtAnAbort) {
    struct RereadCase {
        int abortAt;
        bool abortFlag;
        int result;
    };
    // No abort gives 0; an abort at the first cancellable point gives -2 unless the flag passed to
    // Execute is true, in which case the run still returns 0 and logs no abort handling.
    const RereadCase cases[] = {{0, false, 0}, {1, false, -2}, {1, true, 0}};
    for (const RereadCase& c : cases) {
        device.host().script().abortAtCancellable = c.abortAt;
        device.ClearLog();
        EXPECT_EQ(device.Execute(block(id::func1_AI_out_value_RereadUnits), c.abortFlag), c.result);
        std::vector<std::string> calls = {
            "Begin(" + std::to_string(block(id::func1_AI_out_value_RereadUnits)) + " func1_AI_out_value_RereadUnits, 0)",
                                          "ReadCommand(read_func1_AI_out_scale_2)", "isAborted"};
        // Only the -2 path logs ProcessAbort and putResult between isAborted and getResult.
        if (c.result == -2) {
            calls.push_back("ProcessAbort(0)");
            calls.push_back("putResult(-2)");
        }
        calls.push_back("getResult");
        for (std::string& call : calls) call = block.Name(call);
        EXPECT_EQ(device.host().log().compact(HostInterface::METHOD_CONTEXT), calls) << c.abortAt << c.abortFlag;
    }
}

// Runs every test above once per entry of kBlocks, named by BlockName.
INSTANTIATE_TEST_SUITE_P(Blocks, AnalogInputStatusLimits, testing::ValuesIn(kBlocks), BlockName);

}  // namespace
