// Validity of the display-line items by what the two lines show: each test
// reads its line's assignment anew and the first match ends the rule.  The
// number format looks at both lines alternately; a reference value only at
// its own line.
#include <gtest/gtest.h>

#include <set>

#include "device/device_states.h"

namespace {

using device_states::Listed;
using device_states::TestsUntilMatch;

// Passed as the other line's value in OutcomeByCodeOnEitherLine, so only the line under test shows
// a code; it is also the first entry of kAssignments and, in kOutcomes, makes no item valid.
constexpr int kOff = 61440;
// Appended after the 32 codes in the reference-value test and listed with the codes that leave
// nothing valid, so a value outside every list is checked as well.
constexpr int kUnknown = 1;  // no assignment code

// The 32 assignment codes in the enumeration's order.
constexpr int kAssignments[] = {61440, 61960, 61457, 61959, 61964, 61461, 61456, 61958, 61963, 61458, 61984,
                                61983, 61463, 61988, 61989, 61495, 61970, 61961, 61470, 61478, 61482, 61471,
                                61479, 61483, 61472, 61480, 61484, 61473, 61481, 61485, 61497, 61498};

// The reference values and the codes they test on their line, in order.
struct LineRule {
    // The reference-value item whose validity the rule decides.
    DDLong item;
    // Either 1 or 2; AssignmentOf turns it into the one assignment item the rule may read, and the
    // expected log holds only that item.
    int line;
    // Tested in this order, so the expected number of reads depends on where the shown code stands
    // in the list.
    std::vector<int> codes;
};

// Eighteen codes shared by the four proc items; each code list of the two 100p items below is a
// subset of it.
const std::vector<int> kRelativeValues = {61959, 61958, 61984, 61988, 61478, 61479, 61480, 61481, 61964,
                                          61963, 61983, 61989, 61482, 61483, 61484, 61485, 61970, 61961};

const LineRule kLineRules[] = {
    {id::HMI_100p_VALUE_LINE1, 1, {61959, 61958, 61984, 61988}},
    {id::HMIHUNDREDPERCENTVALMULTMAIN, 2, {61959, 61958, 61984, 61964, 61963, 61983}},
    {id::HMI_LINE_1_VALUE_000_proc, 1, kRelativeValues},
    {id::HMI_LINE_1_VALUE_100_proc, 1, kRelativeValues},
    {id::HMI_LINE_2_VALUE_000_proc, 2, kRelativeValues},
    {id::HMI_LINE_2_VALUE_100_proc, 2, kRelativeValues},
};

DDLong AssignmentOf(int line) { return line == 1 ? id::HMI_LINE_1_ASSIGN : id::HMI_LINE_2_ASSIGN; }

class DisplayValidityTest : public testing::Test {
protected:
    // Sets both lines each time, so a value from an earlier iteration never lingers on the line
    // not under test.
    void Show(int line1, int line2) {
        device.Set(id::HMI_LINE_1_ASSIGN, line1);
        device.Set(id::HMI_LINE_2_ASSIGN, line2);
    }
    // The items valid among the number format and the reference values.
    std::set<DDLong> ValidItems() {
        std::set<DDLong> valid;
        // The six reference values of kLineRules plus the number format; the two assignment items
        // are left out and are checked on their own at the end of the file.
        for (DDLong item : {id::HMI_100p_VALUE_LINE1, id::HMI_FORMAT, id::HMIHUNDREDPERCENTVALMULTMAIN,
                            id::HMI_LINE_1_VALUE_000_proc, id::HMI_LINE_1_VALUE_100_proc,
                            id::HMI_LINE_2_VALUE_000_proc, id::HMI_LINE_2_VALUE_100_proc})
            if (device.Valid(item)) valid.insert(item);
        // Comparing the whole set catches both a missing and an extra valid item.
        return valid;
    }

    Device device;
};

// One line shows the code, the other is off.
struct OutcomeCase {
    std::vector<int> codes;
    std::set<DDLong> onLine1;
    std::set<DDLong> onLine2;
};

const OutcomeCase kOutcomes[] = {
    {{61959, 61958, 61984},
     {id::HMI_100p_VALUE_LINE1, id::HMI_LINE_1_VALUE_000_proc, id::HMI_LINE_1_VALUE_100_proc},
     {id::HMIHUNDREDPERCENTVALMULTMAIN, id::HMI_LINE_2_VALUE_000_proc, id::HMI_LINE_2_VALUE_100_proc}},
    {{61988},
     {id::HMI_100p_VALUE_LINE1, id::HMI_LINE_1_VALUE_000_proc, id::HMI_LINE_1_VALUE_100_proc},
     {id::HMI_LINE_2_VALUE_000_proc, id::HMI_LINE_2_VALUE_100_proc}},
    {{61964, 61963, 61983},
     {id::HMI_LINE_1_VALUE_000_proc, id::HMI_LINE_1_VALUE_100_proc},
     {id::HMIHUNDREDPERCENTVALMULTMAIN, id::HMI_LINE_2_VALUE_000_proc, id::HMI_LINE_2_VALUE_100_proc}},
    {{61989, 61478, 61479, 61480, 61481, 61482, 61483, 61484, 61485, 61970, 61961},
     {id::HMI_LINE_1_VALUE_000_proc, id::HMI_LINE_1_VALUE_100_proc},
     {id::HMI_LINE_2_VALUE_000_proc, id::HMI_LINE_2_VALUE_100_proc}},
    {{61456, 61457, 61458, 61470, 61497}, {id::HMI_FORMAT}, {id::HMI_FORMAT}},
    {{61440, 61960, 61461, 61463, 61495, 61471, 61472, 61473, 61498, kUnknown}, {}, {}},
};

TEST_F(DisplayValidityTest, OutcomeByCodeOnEitherLine) {
    // Every code tried is collected, so the last loop can show that no code of kAssignments is
    // left out of kOutcomes.
    std::set<int> covered;
    for (const OutcomeCase& c : kOutcomes) {
        for (int code : c.codes) {
            covered.insert(code);
            Show(code, kOff);
            EXPECT_EQ(ValidItems(), c.onLine1) << "line 1 shows " << code;
            Show(kOff, code);
            EXPECT_EQ(ValidItems(), c.onLine2) << "line 2 shows " << code;
        }
    }
    // This checks only that each code appears; a code listed in two groups would run twice and
    // would not be flagged here.
    for (int code : kAssignments) EXPECT_TRUE(covered.count(code)) << code;
}

// Reads up to and including the first equal code, or one per code.
TEST_F(DisplayValidityTest, ReferenceValuesReadTheirLineOncePerTest) {
    // The 32 codes plus kUnknown, which matches none of the lists.
    std::vector<int> values(std::begin(kAssignments), std::end(kAssignments));
    values.push_back(kUnknown);
    for (const LineRule& rule : kLineRules) {
        for (int code : values) {
            // The other line shows the same code: it must not count.
            Show(code, code);
            // Clears the log after Show, so Reads covers only the Valid call below.
            device.ClearLog();
            EXPECT_EQ(device.Valid(rule.item), Listed(rule.codes, code)) << rule.item << " code " << code;
            // The log must hold only the rule's own assignment item, repeated TestsUntilMatch
            // times; with both lines showing the same code, a read of the other line would make
            // the comparison fail.
            EXPECT_EQ(device.Reads(), std::vector<DDLong>(TestsUntilMatch(rule.codes, code), AssignmentOf(rule.line)))
                << rule.item << " code " << code;
        }
    }
}

TEST_F(DisplayValidityTest, NumberFormatTestsBothLinesAlternately) {
    const DDLong l1 = id::HMI_LINE_1_ASSIGN;
    const DDLong l2 = id::HMI_LINE_2_ASSIGN;
    struct Case {
        int line1;
        int line2;
        bool valid;
        std::vector<DDLong> reads;
    };
    // The format codes are tried in the order 61456, 61457, 61458, 61470, 61497, reading l1 and
    // then l2 for each, and the search stops at the first match. Example: kOff/61458 reads l1, l2
    // for 61456, then l1, l2 for 61457, then l1 and a matching l2, six reads in all. With no
    // match, all ten reads happen.
    const Case cases[] = {
        {61456, kOff, true, {l1}},
        {kOff, 61456, true, {l1, l2}},
        {61457, 61497, true, {l1, l2, l1}},  // the defaults
        {kOff, 61458, true, {l1, l2, l1, l2, l1, l2}},
        {kOff, 61470, true, {l1, l2, l1, l2, l1, l2, l1, l2}},
        {kOff, 61497, true, {l1, l2, l1, l2, l1, l2, l1, l2, l1, l2}},
        {61471, 61498, false, {l1, l2, l1, l2, l1, l2, l1, l2, l1, l2}},
        {61959, 61964, false, {l1, l2, l1, l2, l1, l2, l1, l2, l1, l2}},
        {61463, 61495, false, {l1, l2, l1, l2, l1, l2, l1, l2, l1, l2}},
        {kUnknown, 61461, false, {l1, l2, l1, l2, l1, l2, l1, l2, l1, l2}},
    };
    for (const Case& c : cases) {
        Show(c.line1, c.line2);
        // Drops the reads logged so far, so the expected list starts at the first read Valid
        // makes.
        device.ClearLog();
        EXPECT_EQ(device.Valid(id::HMI_FORMAT), c.valid) << c.line1 << "/" << c.line2;
        EXPECT_EQ(device.Reads(), c.reads) << c.line1 << "/" << c.line2;
    }
}

// With every host value missing, no assignment can be read, and none of the seven items may come
// out valid.
TEST_F(DisplayValidityTest, MissingAssignmentsMakeTheRulesFalse) {
    device.host().values().setAllMissing(true);
    EXPECT_TRUE(ValidItems().empty());
}

// Both assignment items must be valid and read nothing, whatever the lines show, kUnknown
// included.
TEST_F(DisplayValidityTest, AssignmentsAreAlwaysValidAndReadNothing) {
    for (int code : {kOff, 61457, kUnknown}) {
        Show(code, code);
        device.Set(id::HMISTATELOCKING, 61954);
        device.ClearLog();
        EXPECT_TRUE(device.Valid(id::HMI_LINE_1_ASSIGN));
        EXPECT_TRUE(device.Valid(id::HMI_LINE_2_ASSIGN));
        EXPECT_TRUE(device.Reads().empty());
    }
}

}  // namespace
