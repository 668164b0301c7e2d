// The analog input block's alarm limits: their display format by value and
// decimal point, and the hysteresis check that runs after an edit, with its
// abort points and the band of the extreme default limits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "analog_input_blocks.h"

namespace {

using namespace analog_input_blocks;

// The four alarm limits named with block 1's IDs; block.Items gives the matching IDs for the block
// under test.
constexpr DDLong kLimits[] = {id::func1_AI_hi_hi_lim, id::func1_AI_hi_lim, id::func1_AI_lo_lim, id::func1_AI_lo_lo_lim};
constexpr DDLong kDecimalPoint = id::func1_AI_out_decimal_point;

// One display-format case: a limit value and a decimal point.
struct FormatCase {
    double value;
    std::optional<int> decimalPoint;  // none: the host has no value
    const char* format;
    int ownReads;  // once above the upper bound, twice otherwise
};

// From the table: 12.5 with decimal point 7 gives ".7f", and a decimal point of -1 or no value
// gives "7.4f". 1e9, just above 999999999, gives ".1g" and reads the limit only once. The float
// maximum with decimal point 8 gives "8.4g".
const FormatCase kFormatCases[] = {
    {999999999, 0, ".0f", 2},       {1e9, 0, ".1g", 1},          {-999999999, 3, ".3f", 2},
    {-1e9, 3, ".4g", 2},            {3.4e38, 2, ".3g", 1},        {3.4e38, 8, "8.4g", 1},
    {-3.4e38, 7, ".8g", 2},         {-3.4e38, -1, "8.4g", 2},     {12.5, 0, ".0f", 2},
    {12.5, 7, ".7f", 2},            {12.5, -1, "7.4f", 2},        {12.5, std::nullopt, "7.4f", 2},
    {0.0, 4, ".4f", 2},
};

using AnalogInputLimits = BlockTest;

TEST_P(AnalogInputLimits, DisplayFormatFollowsTheLimitsValueAndTheDecimalPoint) {
    // The decimal point's ID for this block; it is read once, after the limit.
    const DDLong decimalPoint = block(kDecimalPoint);
    for (DDLong limit : block.Items({std::begin(kLimits), std::end(kLimits)})) {
        for (const FormatCase& c : kFormatCases) {
            SCOPED_TRACE(testing::Message() << limit << " value " << c.value << " decimal point "
                                            << (c.decimalPoint ? *c.decimalPoint : -99));
            // setMissing runs in every case, so a missing decimal point from an earlier case does
            // not carry over. The log is cleared afterwards, so only the reads made while building
            // the variable are compared.
            device.Set(limit, CDDCommonVariant(c.value));
            device.host().values().setMissing(decimalPoint, !c.decimalPoint);
            if (c.decimalPoint) device.Set(decimalPoint, *c.decimalPoint);
            device.ClearLog();
            auto variable = device.Variable(limit);
            ASSERT_TRUE(variable);
            // The edit format is "%G" in every case; only the display format varies.
            EXPECT_STREQ(variable->getTypeInfo()->getDisplayFormat().ptr(), c.format);
            EXPECT_STREQ(variable->getTypeInfo()->getEditFormat().ptr(), "%G");
            // Expected reads: the limit once or twice as ownReads gives, then the decimal point
            // once.
            std::vector<DDLong> reads(c.ownReads, limit);
            reads.push_back(decimalPoint);
            EXPECT_EQ(device.Reads(), reads);
        }
    }
}

TEST_P(AnalogInputLimits, EveryLimitIsWritableInEveryStateAndNamesTheCheck) {
    // In each of three locking states, with write locking at 0, every limit must stay readable and
    // writable and have exactly one post-edit action: the hysteresis check method of the same
    // block.
    for (int state : {61954, 61955, 61956}) {
        device.Set(id::HMISTATELOCKING, state);
        device.Set(id::phys_write_locking, 0);
        for (DDLong limit : block.Items({std::begin(kLimits), std::end(kLimits)})) {
            auto variable = device.Variable(limit);
            ASSERT_TRUE(variable);
            EXPECT_TRUE(variable->getHandling(DD_HANDLING_READ));
            EXPECT_TRUE(variable->getHandling(DD_HANDLING_WRITE)) << limit << " in state " << state;
            ASSERT_NE(variable->getPostEditActions(), nullptr);
            ASSERT_EQ(variable->getPostEditActions()->getCount(), 1);
            EXPECT_EQ(variable->getPostEditActions()->getItem(0)->getID(), block(id::method_check_func1_AI_alarm_hys));
        }
    }
}

// ---------------------------------------------------------------- hysteresis check

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// NaN compares unequal to everything, so the cases that use it show how the check behaves when
// comparisons are false both ways.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// written is the value the check must store; none means the hysteresis is left alone.
struct HysteresisCase {
    const char* name;
    float upperAlarm, lowerAlarm, hysteresis;
    std::optional<float> written;  // none: nothing written, shown or saved
};

// Limits 100 and 0 give a band of 100, so a hysteresis of 100 or more, a negative one or NaN
// becomes 5 % of 100, that is 5. Swapped limits give the same band. Equal limits give a band of 0,
// and every hysteresis is rewritten as 0, even 0 itself. Limits 1.5 and -0.5 give a band of 2, and
// the new value is 2 times 0.05 computed in double.
const HysteresisCase kHysteresisCases[] = {
    {"valid", 100, 0, 5, std::nullopt},
    {"as wide as the band", 100, 0, 100, 5.0f},
    {"wider than the band", 100, 0, 150, 5.0f},
    {"negative", 100, 0, -1, 5.0f},
    {"swapped limits, valid", 0, 100, 5, std::nullopt},
    {"swapped limits, too wide", 0, 100, 150, 5.0f},
    {"swapped limits, negative", 0, 100, -1, 5.0f},
    {"equal limits, zero", 50, 50, 0, 0.0f},
    {"equal limits, negative", 50, 50, -1, 0.0f},
    {"equal limits, positive", 50, 50, 5, 0.0f},
    {"fractional band", 1.5f, -0.5f, 3, float(double(2.0f) * 0.05)},
    {"hysteresis not a number", 100, 0, kNaN, 5.0f},
    // The band of the extreme defaults overflows single precision: every
    // finite hysteresis of 0 or more is valid, and a negative or infinite
    // one becomes 5 % of the double-precision band, a finite float.
    {"extreme defaults, zero", 3.4e38f, -3.4e38f, 0, std::nullopt},
    {"extreme defaults, large", 3.4e38f, -3.4e38f, 3e38f, std::nullopt},
    {"extreme defaults, negative", 3.4e38f, -3.4e38f, -1, float((double(3.4e38f) + double(3.4e38f)) * 0.05)},
    {"extreme defaults, infinite", 3.4e38f, -3.4e38f, kInfinity, float((double(3.4e38f) + double(3.4e38f)) * 0.05)},
    // A band that is no finite number gives nothing to write.
    {"band not a number", kNaN, 0, 1, std::nullopt},
    {"band and hysteresis not a number", kNaN, 0, kNaN, std::nullopt},
    {"infinite limit, negative hysteresis", kInfinity, 0, -1, std::nullopt},
};

// The check of every block, with block 1's names and items in the cases.
class HysteresisCheckTest : public BlockTest {
protected:
    // Sets only the outer upper and lower limits and the hysteresis, through block 1's names
    // mapped to this block. The warning limits keep their values.
    void SetLimits(float upper, float lower, float hysteresis) {
        device.Set(block.Name("func1_AI_hi_hi_lim"), CDDCommonVariant(upper));
        device.Set(block.Name("func1_AI_lo_lo_lim"), CDDCommonVariant(lower));
        device.Set(block.Name("func1_AI_alarm_hys"), CDDCommonVariant(hysteresis));
    }
    // Only host calls made through method contexts.
    std::vector<std::string> MethodCalls() { return device.host().log().compact(HostInterface::METHOD_CONTEXT); }
    int Count(const std::string& prefix) {
        int count = 0;
        // rfind with position 0 matches only at the start, so this counts the calls whose text
        // begins with prefix.
        for (const std::string& call : MethodCalls()) count += call.rfind(prefix, 0) == 0;
        return count;
    }
    // The abort flag is passed through to device.Execute.
    int Execute(bool abortFlag = false) { return device.Execute(block(id::method_check_func1_AI_alarm_hys), abortFlag); }
    std::string Call(const std::string& block1Call) { return block.Name(block1Call); }
};

TEST_P(HysteresisCheckTest, ReplacesANegativeOrTooWideHysteresisByFivePercentOfTheBand) {
    // Every case must return 0. After Begin, the first three calls must read the two limits and
    // the hysteresis in that order. The put, the message and the save appear together, either once
    // each or not at all.
    for (const HysteresisCase& c : kHysteresisCases) {
        SCOPED_TRACE(c.name);
        SetLimits(c.upperAlarm, c.lowerAlarm, c.hysteresis);
        device.ClearLog();
        EXPECT_EQ(Execute(), 0);
        const std::vector<std::string> calls = MethodCalls();
        ASSERT_GE(calls.size(), 4u);
        EXPECT_EQ(std::vector<std::string>(calls.begin() + 1, calls.begin() + 4),
                  (std::vector<std::string>{Call("getFloatValue(func1_AI_hi_hi_lim)"),
                                            Call("getFloatValue(func1_AI_lo_lo_lim)"),
                                            Call("getFloatValue(func1_AI_alarm_hys)")}))
            << "the warning limits are never read";
        EXPECT_EQ(Count("putFloatValue"), c.written ? 1 : 0);
        EXPECT_EQ(Count("Acknowledge"), c.written ? 1 : 0);
        EXPECT_EQ(Count("SaveValues"), c.written ? 1 : 0);
        if (c.written) {
            // The stored value is read back and compared exactly, so the check must round as the
            // case's float expression does.
            const float written = device.Stored(block.Name("func1_AI_alarm_hys"))->getFloat();
            EXPECT_TRUE(std::isfinite(written));
            EXPECT_EQ(written, *c.written);
        }
        // Every method context the check opens must be closed again, also on paths that write
        // nothing.
        EXPECT_EQ(device.host().openMethodContexts(), 0);
    }
}

// With limits 100 and 0 and hysteresis 150, the full run has 14 calls: Begin, three reads, the put
// of 5, and two item look-ups each followed by an abort check. Then come the locals with fDiff
// 100, the message, an abort check, the save and the result.
TEST_P(HysteresisCheckTest, ListsItsLocalsAndTheItemsBeforeTheMessage) {
    SetLimits(100, 0, 150);
    device.ClearLog();
    EXPECT_EQ(Execute(), 0);
    const std::vector<std::string> calls = MethodCalls();
    ASSERT_EQ(calls.size(), 14u);
    EXPECT_EQ(calls[0], Call("Begin(" + std::to_string(block(id::method_check_func1_AI_alarm_hys)) +
                             " method_check_func1_AI_alarm_hys, 0)"));
    EXPECT_EQ(calls[4], Call("putFloatValue(func1_AI_alarm_hys, 5)"));
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 5, calls.begin() + 10),
              (std::vector<std::string>{Call("getItemId(func1_AI_alarm_hys)"), "isAborted",
                                        Call("getItemId(func1_AI_out_unit)"), "isAborted",
                                        "putLocalVariables(hi_hi_lim=100, lo_lo_lim=0, hyst=150, hyst_new=5, "
                                        "fDiff=100, var_id=pointer)"}));
    EXPECT_EQ(calls[10].rfind("Acknowledge(\"The error signal hysteresis is invalid", 0), 0u) << calls[10];
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 11, calls.end()),
              (std::vector<std::string>{"isAborted", "SaveValues", "getResult"}));
}

// abortAtCancellable picks the cancellable step that reports an abort. Without the abort flag, the
// method returns -2, skips the save and calls ProcessAbort(0) once. With the flag set, it runs on
// to the message and the save and returns 0.
TEST_P(HysteresisCheckTest, AnAbortStopsBeforeTheSaveUnlessTheAbortFlagIsSet) {
    struct AbortCase {
        int abortAt;  // 1, 2: the item look-ups; 3: the message
        bool abortFlag;
        int result;
        bool messageShown;
        bool saved;
    };
    const AbortCase cases[] = {
        {1, false, -2, false, false}, {2, false, -2, false, false}, {3, false, -2, true, false},
        {1, true, 0, true, true},     {3, true, 0, true, true},
    };
    for (const AbortCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "abort at " << c.abortAt << " flag " << c.abortFlag);
        SetLimits(100, 0, -1);
        device.host().script().abortAtCancellable = c.abortAt;
        device.ClearLog();
        EXPECT_EQ(Execute(c.abortFlag), c.result);
        // The put is expected exactly once in every case, abort or not.
        EXPECT_EQ(Count("putFloatValue"), 1) << "the new hysteresis is put before any abort point";
        EXPECT_EQ(Count("Acknowledge"), c.messageShown ? 1 : 0);
        EXPECT_EQ(Count("SaveValues"), c.saved ? 1 : 0);
        EXPECT_EQ(Count("ProcessAbort(0)"), c.abortFlag ? 0 : 1);
        EXPECT_EQ(device.host().openMethodContexts(), 0);
    }
}

// Both suites run once for each entry of kBlocks, and BlockName names each instance.
INSTANTIATE_TEST_SUITE_P(Blocks, AnalogInputLimits, testing::ValuesIn(kBlocks), BlockName);
INSTANTIATE_TEST_SUITE_P(Blocks, HysteresisCheckTest, testing::ValuesIn(kBlocks), BlockName);

}  // namespace
