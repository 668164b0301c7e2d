// CStrPP: byte strings with search, prefix, comparison and appending.
#include <gtest/gtest.h>

#include <string>

#include "dd_library.h"

namespace {

struct FindLastRow {
    const char* text;
    const char* needle;
    int expected;
};

// Each row expects the start index of the needle's last occurrence. In the first row the dot at 26
// wins over the one at 8, because "/opt/dtm.d/" covers indices 0 to 10 and the 15-character name
// covers 11 to 25. "aaa" with "aa" gives 1, so overlapping matches count. An empty, null or
// over-long needle gives -1. The literal "\xB0" "C\xB0" is split so that the hex escape does not
// take in the hex digit C, and the high byte is found at 2 like any other byte.
TEST(StrPP, FindLastGivesTheIndexOfTheLastOccurrenceOrMinusOne) {
    const FindLastRow rows[] = {
        {"/opt/dtm.d/QLXVNPB153C0101.so", ".", 26},
        {"a.b.c", ".", 3},
        {"aaa", "aa", 1},
        {"x.so", "x.so", 0},
        {"noextension", ".", -1},
        {"", ".", -1},
        {"short", "longer needle", -1},
        {"abc", "", -1},
        {"abc", nullptr, -1},
        {"\xB0" "C\xB0", "\xB0", 2},
    };
    for (const auto& row : rows) EXPECT_EQ(CStrPP(row.text).FindLast(row.needle), row.expected) << row.text;
}

// Left clamps its count. Zero or any negative n gives "", and any n at or beyond the length (7, or
// 1 << 30) gives the whole text. The last check shows that Left returns a new string and leaves
// the source unchanged.
TEST(StrPP, LeftGivesTheFirstNCharacters) {
    const CStrPP text("abcdef");
    const struct {
        int n;
        const char* expected;
    } rows[] = {{3, "abc"}, {1, "a"}, {0, ""}, {-1, ""}, {-1000, ""}, {6, "abcdef"}, {7, "abcdef"}, {1 << 30, "abcdef"}};
    for (const auto& row : rows) EXPECT_STREQ(text.Left(row.n).ptr(), row.expected) << row.n;
    EXPECT_STREQ(text.ptr(), "abcdef");
}

// Combines FindLast with Left. With no dot, FindLast gives -1 and Left(-1) gives "", so a dotless
// path becomes empty, not itself. A dot in a directory name is also the last dot when the file
// name has none, which is why "/opt/dtm.d/component" gives "/opt/dtm".
TEST(StrPP, StemOfAPathIsCutAtTheLastDotAnywhere) {
    const auto stem = [](const char* path) {
        const CStrPP full(path);
        return std::string(full.Left(full.FindLast(".")).ptr());
    };
    EXPECT_EQ(stem("/opt/dtm/QLXVNPB153C0101.so"), "/opt/dtm/QLXVNPB153C0101");
    EXPECT_EQ(stem("/opt/dtm.d/component"), "/opt/dtm");
    EXPECT_EQ(stem("/opt/dtm/component"), "");
}

// Bytes compare as unsigned, so 0xB0 ranks above 'z' (0x7A) and 0xFF above 'z'. A shorter prefix
// ranks below the longer string. Only the sign is checked, because the magnitude of the result is
// not fixed.
TEST(StrPP, StrCompareIsByteWiseAndCaseSignificant) {
    const struct {
        const char* left;
        const char* right;
        int sign;
    } rows[] = {
        {"abc", "abc", 0}, {"", "", 0},     {"abc", "ABC", 1}, {"ABC", "abc", -1},
        {"a", "ab", -1},   {"ab", "a", 1},  {"\xB0", "z", 1},  {"z", "\xFF", -1},
    };
    for (const auto& row : rows) {
        const int order = CStrPP(row.left).strCompare(row.right);
        // Maps any positive, zero or negative result onto 1, 0 or -1 for comparison with the row.
        EXPECT_EQ((order > 0) - (order < 0), row.sign) << row.left << " vs " << row.right;
        EXPECT_EQ(CStrPP(row.left).strCompare(CStrPP(row.right)), order);
    }
    // A null argument compares equal to an empty string.
    EXPECT_EQ(CStrPP("").strCompare(static_cast<const char*>(nullptr)), 0);
}

TEST(StrPP, KeepsBytesAboveAsciiUnchanged) {
    const char bytes[] = "25 \xB0" "C \x80\xFF";
    const CStrPP text(bytes);
    // sizeof includes the terminating zero, so subtracting 1 gives the 8 stored bytes. Every byte
    // above 0x7F counts as one.
    EXPECT_EQ(text.Length(), static_cast<int>(sizeof bytes - 1));
    EXPECT_EQ(text.str(), std::string(bytes));
    // Index 3 follows "25 ", so it must hold the 0xB0 byte itself, not a widened or converted
    // form.
    EXPECT_EQ(static_cast<unsigned char>(text.ptr()[3]), 0xB0);
}

TEST(StrPP, AssignmentsHoldExactlyTheGivenText) {
    CStrPP target("old text");
    CStrPP& base = target;
    base = "new";
    EXPECT_STREQ(target.ptr(), "new");
    base = CStrPP("from a string");
    EXPECT_STREQ(target.ptr(), "from a string");
    // Assigning a null pointer leaves an empty string of length 0, not the previous text.
    base = static_cast<const char*>(nullptr);
    EXPECT_EQ(target.Length(), 0);

    CStrPP self("self");
    CStrPP& alias = self;
    self = alias;
    EXPECT_STREQ(self.ptr(), "self");
    // Assigning the string's own buffer must read the text before the old contents are released.
    self = self.ptr();
    EXPECT_STREQ(self.ptr(), "self");

    CStrPP copy(self);
    copy.AddStr("!");
    EXPECT_STREQ(self.ptr(), "self") << "a copy is independent";
    EXPECT_STREQ(CStrPP(static_cast<const char*>(nullptr)).ptr(), "");
}

TEST(StrPP, SetStrAndAddStr) {
    CStrPP text("abc");
    text.SetStr("xy");
    EXPECT_STREQ(text.ptr(), "xy");
    text.AddStr("z");
    text.AddStr(CStrPP("!"));
    text.AddStr(static_cast<const char*>(nullptr));
    text.AddStr("");
    EXPECT_STREQ(text.ptr(), "xyz!");
    // Appending the string to itself doubles it, so the source length must be taken before the
    // append grows the buffer.
    text.AddStr(text);
    EXPECT_STREQ(text.ptr(), "xyz!xyz!") << "appending a string to itself";
    text.SetStr("ab");
    // The argument points into the string's own buffer ("b"). The result "abb" shows the source is
    // read before any reallocation.
    text.AddStr(text.ptr() + 1);
    EXPECT_STREQ(text.ptr(), "abb") << "appending a text from inside the string";
    text.SetStr(nullptr);
    EXPECT_EQ(text.Length(), 0);
}

}  // namespace
