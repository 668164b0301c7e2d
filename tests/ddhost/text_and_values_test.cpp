// Windows-1252 texts to UTF-8 and back, and the values ddhost reads from its
// command line.
#include <gtest/gtest.h>

#include <string>

#include "text_encoding.h"
#include "usage_error.h"
#include "value_parser.h"

namespace {

TEST(TextEncodingTest, Cp1252BytesBecomeUtf8) {
    const struct {
        const char* bytes;
        const char* utf8;
    } cases[] = {
        {"m3/h", "m3/h"},
        {"\xB0" "C", "\xC2\xB0" "C"},        // degree sign
        {"m\xB3", "m\xC2\xB3"},              // superscript three
        {"\x80", "\xE2\x82\xAC"},            // euro sign, from the 0x80-0x9F table
        {"\x9F", "\xC5\xB8"},                // Y with diaeresis, the table's last
        {"\x81", "\xC2\x81"},                // unassigned: the control of the same code point
        {"\xFF", "\xC3\xBF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cp1252ToUtf8(c.bytes), c.utf8) << c.bytes;
        EXPECT_EQ(Utf8ToCp1252(c.utf8), std::string(c.bytes)) << c.bytes;
    }
}

TEST(TextEncodingTest, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int byte = 1; byte < 256; ++byte) all += static_cast<char>(byte);
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(all)), all);
}

TEST(TextEncodingTest, Utf8ThatWindows1252CannotHoldIsRefused) {
    for (const char* text : {"\xCE\xA9",              // Greek capital omega
                             "\xF0\x9F\x98\x80",      // a four-byte character
                             "\xC3",                  // cut short
                             "\xC0\xAF",              // overlong
                             "\xED\xA0\x80",          // a surrogate
                             "\xB0"})                 // a Windows-1252 byte, not UTF-8
        EXPECT_FALSE(Utf8ToCp1252(text).has_value()) << text;
}

TEST(ValueParserTest, IntegersDoublesAndTexts) {
    const struct {
        const char* text;
        CDDCommonVariant::Kind kind;
        double number;
        const char* bytes;
    } cases[] = {
        {"42", CDDCommonVariant::INT, 42, ""},
        {"-7", CDDCommonVariant::INT, -7, ""},
        {"+3", CDDCommonVariant::INT, 3, ""},
        {"0x1F", CDDCommonVariant::INT, 31, ""},
        {"0XFFFFFFFF", CDDCommonVariant::INT, -1, ""},  // the 32-bit pattern
        {"2147483648", CDDCommonVariant::DOUBLE, 2147483648.0, ""},  // too large for an int
        {"1.5", CDDCommonVariant::DOUBLE, 1.5, ""},
        {"-2e3", CDDCommonVariant::DOUBLE, -2000, ""},
        {".25", CDDCommonVariant::DOUBLE, 0.25, ""},
        {"\"12\"", CDDCommonVariant::TEXT, 0, "12"},
        {"\"\"", CDDCommonVariant::TEXT, 0, ""},
        {"\"a=b\"", CDDCommonVariant::TEXT, 0, "a=b"},
        {"abc", CDDCommonVariant::TEXT, 0, "abc"},
        {"1,5", CDDCommonVariant::TEXT, 0, "1,5"},
        {"\xC2\xB0" "C", CDDCommonVariant::TEXT, 0, "\xB0" "C"},  // UTF-8 in, Windows-1252 stored
    };
    for (const auto& c : cases) {
        const CDDCommonVariant value = ParseValue(c.text);
        EXPECT_EQ(value.getKind(), c.kind) << c.text;
        if (c.kind == CDDCommonVariant::TEXT)
            EXPECT_EQ(value.getText().str(), c.bytes) << c.text;
        else
            EXPECT_EQ(value.getDouble(), c.number) << c.text;
    }
}

TEST(ValueParserTest, MalformedValuesAreRefused) {
    for (const char* text : {"", "0x", "0x1G", "0x100000000", "\"open", "\"", "\xCE\xA9"})
        EXPECT_THROW(ParseValue(text), UsageError) << text;
}

TEST(ValueParserTest, AssignmentsSplitAtTheFirstEquals) {
    const Assignment assignment = ParseAssignment("unit=\"a=b\"");
    EXPECT_EQ(assignment.name, "unit");
    EXPECT_EQ(assignment.value.getText().str(), "a=b");
    EXPECT_EQ(ParseAssignment("1493=0xF203").value.getInt(), 0xF203);
    for (const char* text : {"no_equals", "=5", "name="}) EXPECT_THROW(ParseAssignment(text), UsageError) << text;
}

}  // namespace
