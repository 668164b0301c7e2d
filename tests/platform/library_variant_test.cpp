// CDDCommonVariant: kinds, conversions, the comparison operators across kinds
// and the division.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "dd_library.h"

namespace {

using V = CDDCommonVariant;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// Its address is the payload for LONG_POINTER values. Its value 5 equals the int in
// PointerAgainstInt, which still compares false under every operator.
DDLong g_target = 5;

// Equal, where two NaNs count as equal.
bool Same(double expected, double actual) {
    // NaN never equals itself under ==, so both NaNs are accepted explicitly.
    return (std::isnan(expected) && std::isnan(actual)) || expected == actual;
}

// Turns a row's name into the test name that googletest shows, so each name must be a valid
// identifier.
std::string RowName(const char* name) { return name; }

// ---------------------------------------------------------------- kinds and conversions

struct ConversionRow {
    const char* name;
    V value;
    V::Kind kind;
    bool asBool;
    int asInt;  // also the expected long
    float asFloat;
    double asDouble;
};

// googletest finds this overload by argument-dependent lookup and prints only the row name when a
// parameter appears in a failure message.
void PrintTo(const ConversionRow& row, std::ostream* out) { *out << row.name; }

class VariantConversion : public testing::TestWithParam<ConversionRow> {};

TEST_P(VariantConversion, KindAndGetters) {
    const ConversionRow& row = GetParam();
    // Checks both the row's value and a copy-constructed one, so copying must keep the kind and
    // the payload.
    for (const V& value : {row.value, V(row.value)}) {
        EXPECT_EQ(value.getKind(), row.kind);
        EXPECT_EQ(value.getBool(), row.asBool);
        EXPECT_EQ(value.getInt(), row.asInt);
        EXPECT_EQ(value.getLong(), row.asInt);
        EXPECT_TRUE(Same(row.asFloat, value.getFloat())) << value.getFloat();
        EXPECT_TRUE(Same(row.asDouble, value.getDouble())) << value.getDouble();
    }
}

INSTANTIATE_TEST_SUITE_P(
    CommonVariant, VariantConversion,
    testing::Values(
        // name, value, kind, bool, int/long, float, double
        ConversionRow{"Empty", V(), V::EMPTY, false, 0, 0.0f, 0.0},
        ConversionRow{"True", V(true), V::BOOL, true, 1, 1.0f, 1.0},
        ConversionRow{"False", V(false), V::BOOL, false, 0, 0.0f, 0.0},
        ConversionRow{"Int", V(-7), V::INT, true, -7, -7.0f, -7.0},
        ConversionRow{"IntMax", V(kIntMax), V::INT, true, kIntMax, 2147483648.0f, 2147483647.0},
        ConversionRow{"Long", V::FromLong(-123456), V::LONG, true, -123456, -123456.0f, -123456.0},
        ConversionRow{"LongTag", V(V::LongTag{}, 61955), V::LONG, true, 61955, 61955.0f, 61955.0},
        ConversionRow{"Float", V(2.5f), V::FLOAT, true, 2, 2.5f, 2.5},
        ConversionRow{"FloatTenth", V(0.1f), V::FLOAT, true, 0, 0.1f, static_cast<double>(0.1f)},
        ConversionRow{"Double", V(2.9), V::DOUBLE, true, 2, static_cast<float>(2.9), 2.9},
        ConversionRow{"NegativeDoubleTruncatesTowardZero", V(-2.9), V::DOUBLE, true, -2, static_cast<float>(-2.9),
                      -2.9},
        ConversionRow{"SmallDoubleIsTrue", V(0.4), V::DOUBLE, true, 0, 0.4f, 0.4},
        ConversionRow{"DoubleAboveIntRange", V(1e12), V::DOUBLE, true, kIntMax, 1e12f, 1e12},
        ConversionRow{"DoubleBelowIntRange", V(-1e12), V::DOUBLE, true, kIntMin, -1e12f, -1e12},
        ConversionRow{"Infinity", V(kInf), V::DOUBLE, true, kIntMax, static_cast<float>(kInf), kInf},
        ConversionRow{"NaN", V(kNaN), V::DOUBLE, true, 0, static_cast<float>(kNaN), kNaN},
        ConversionRow{"DoubleBeyondFloat", V(1e300), V::DOUBLE, true, kIntMax, static_cast<float>(kInf), 1e300},
        ConversionRow{"DoubleBelowFloat", V(-1e300), V::DOUBLE, true, kIntMin, static_cast<float>(-kInf), -1e300},
        ConversionRow{"TextIsNotANumber", V("12"), V::TEXT, false, 0, 0.0f, 0.0},
        ConversionRow{"TextFromString", V(CStrPP("1")), V::TEXT, false, 0, 0.0f, 0.0},
        ConversionRow{"LongPointer", V(&g_target), V::LONG_POINTER, false, 0, 0.0f, 0.0}),
    [](const auto& info) { return RowName(info.param.name); });

// getText and getLongPointer return a value only for their own kind. Other kinds give "" and
// nullptr.
TEST(CommonVariant, TextAndPointerReadBackOnlyFromTheirOwnKind) {
    EXPECT_STREQ(V("\xB0" "C").getText().ptr(), "\xB0" "C");
    EXPECT_STREQ(V(12).getText().ptr(), "");
    EXPECT_EQ(V(&g_target).getLongPointer(), &g_target);
    EXPECT_EQ(V(5).getLongPointer(), nullptr);

    V value(3.5);
    // Assigning replaces the kind entirely, so the former 3.5 no longer shows through getDouble.
    value = V("now a text");
    EXPECT_EQ(value.getKind(), V::TEXT);
    EXPECT_EQ(value.getDouble(), 0.0);
    value = V();
    EXPECT_TRUE(value.isEmpty());
    EXPECT_FALSE(value.isNumeric());
}

// ---------------------------------------------------------------- comparisons

struct CompareRow {
    const char* name;
    V left, right;
    // Expected results for the six operators, in the order of the column header below.
    bool eq, ne, lt, gt, ge, le;
};

void PrintTo(const CompareRow& row, std::ostream* out) { *out << row.name; }

class VariantComparison : public testing::TestWithParam<CompareRow> {};

// Each operator is checked on its own, so != is not assumed to be the negation of ==. Rows that
// are false throughout mark pairs that cannot be compared at all.
TEST_P(VariantComparison, AllOperators) {
    const CompareRow& row = GetParam();
    EXPECT_EQ(row.left == row.right, row.eq) << "==";
    EXPECT_EQ(row.left != row.right, row.ne) << "!=";
    EXPECT_EQ(row.left < row.right, row.lt) << "<";
    EXPECT_EQ(row.left > row.right, row.gt) << ">";
    EXPECT_EQ(row.left >= row.right, row.ge) << ">=";
    EXPECT_EQ(row.left <= row.right, row.le) << "<=";
}

constexpr bool T = true, F = false;

// Numeric kinds, bools included as 0 and 1, compare by value in double. 2 against 2.5 is not
// truncated, and 0.1f widened to double is slightly above 0.1, so the double ranks below it. Texts
// compare byte-wise as unsigned. Pairs that mix text with numbers, or involve empty values or
// pointers, give false for all six operators, even for a value against itself. A NaN makes only !=
// true.
INSTANTIATE_TEST_SUITE_P(
    CommonVariant, VariantComparison,
    testing::Values(
        //          name                      left               right              ==  !=  <   >   >=  <=
        CompareRow{"IntEqualInt", V(3), V(3), T, F, F, F, T, T},
        CompareRow{"IntBelowInt", V(2), V(3), F, T, T, F, F, T},
        CompareRow{"IntEqualLong", V(61955), V::FromLong(61955), T, F, F, F, T, T},
        CompareRow{"LongAboveDouble", V::FromLong(4), V(3.5), F, T, F, T, T, F},
        CompareRow{"FloatEqualInt", V(16.0f), V(16), T, F, F, F, T, T},
        CompareRow{"FloatHalfEqualDouble", V(0.5f), V(0.5), T, F, F, F, T, T},
        CompareRow{"DoubleTenthBelowFloatTenth", V(0.1), V(0.1f), F, T, T, F, F, T},
        CompareRow{"FloatTenthAboveDoubleTenth", V(0.1f), V(0.1), F, T, F, T, T, F},
        CompareRow{"IntFractionNotTruncated", V(2), V(2.5), F, T, T, F, F, T},
        CompareRow{"TrueEqualOne", V(true), V(1), T, F, F, F, T, T},
        CompareRow{"FalseEqualZeroDouble", V(false), V(0.0), T, F, F, F, T, T},
        CompareRow{"MinusOneBelowTrue", V(-1), V(true), F, T, T, F, F, T},
        CompareRow{"LongMaxEqualDouble", V::FromLong(2147483647), V(2147483647.0), T, F, F, F, T, T},
        CompareRow{"TextEqualText", V("abc"), V("abc"), T, F, F, F, T, T},
        CompareRow{"TextBelowText", V("abc"), V("abd"), F, T, T, F, F, T},
        CompareRow{"PrefixBelowText", V("a"), V("ab"), F, T, T, F, F, T},
        CompareRow{"TextCaseSignificant", V("A"), V("a"), F, T, T, F, F, T},
        CompareRow{"HighByteAboveAscii", V("\xB0" "C"), V("zz"), F, T, F, T, T, F},
        CompareRow{"EmptyTextEqualEmptyText", V(""), V(""), T, F, F, F, T, T},
        CompareRow{"TextAgainstInt", V("1"), V(1), F, F, F, F, F, F},
        CompareRow{"IntAgainstText", V(1), V("1"), F, F, F, F, F, F},
        CompareRow{"EmptyAgainstEmpty", V(), V(), F, F, F, F, F, F},
        CompareRow{"EmptyAgainstZero", V(), V(0), F, F, F, F, F, F},
        CompareRow{"ZeroAgainstEmpty", V(0.0), V(), F, F, F, F, F, F},
        CompareRow{"EmptyAgainstEmptyText", V(), V(""), F, F, F, F, F, F},
        CompareRow{"PointerAgainstItself", V(&g_target), V(&g_target), F, F, F, F, F, F},
        CompareRow{"PointerAgainstInt", V(&g_target), V(5), F, F, F, F, F, F},
        CompareRow{"NaNAgainstNaN", V(kNaN), V(kNaN), F, T, F, F, F, F},
        CompareRow{"NaNAgainstInt", V(kNaN), V(0), F, T, F, F, F, F},
        CompareRow{"InfinityAboveIntMax", V(kInf), V(kIntMax), F, T, F, T, T, F}),
    [](const auto& info) { return RowName(info.param.name); });

// ---------------------------------------------------------------- division

struct DivisionRow {
    const char* name;
    V dividend, divisor;
    V::Kind kind;
    // When kind is EMPTY, the test skips the value check, so the 0.0 in those rows is never read.
    double quotient;  // compared with getDouble(); ignored for EMPTY
};

void PrintTo(const DivisionRow& row, std::ostream* out) { *out << row.name; }

class VariantDivision : public testing::TestWithParam<DivisionRow> {};

TEST_P(VariantDivision, QuotientKindAndValue) {
    const DivisionRow& row = GetParam();
    const V quotient = row.dividend / row.divisor;
    // ASSERT stops the test on a wrong kind before getDouble reads a value of that kind.
    ASSERT_EQ(quotient.getKind(), row.kind);
    if (row.kind != V::EMPTY) {
        EXPECT_TRUE(Same(row.quotient, quotient.getDouble())) << quotient.getDouble();
    }
}

// Int, long and bool operands divide to a DOUBLE that keeps the fraction (7 / 2 gives 3.5). Float
// by float stays FLOAT. An integer or bool zero divisor under an integer dividend gives EMPTY.
// With a double or float on either side, the IEEE result applies: 1.0 by 0 gives infinity, -1.0 by
// 0.0 gives minus infinity, and 0.0f by 0.0f gives NaN. Any text, empty or pointer operand makes
// the quotient EMPTY.
INSTANTIATE_TEST_SUITE_P(
    CommonVariant, VariantDivision,
    testing::Values(
        DivisionRow{"IntByIntKeepsTheFraction", V(7), V(2), V::DOUBLE, 3.5},
        DivisionRow{"LongByInt", V::FromLong(-7), V(2), V::DOUBLE, -3.5},
        DivisionRow{"IntByTrue", V(5), V(true), V::DOUBLE, 5.0},
        DivisionRow{"FloatByInt", V(1000.0f), V(500), V::DOUBLE, 2.0},
        DivisionRow{"FloatByFloatStaysFloat", V(1.0f), V(0.1f), V::FLOAT, static_cast<double>(1.0f / 0.1f)},
        DivisionRow{"DoubleByFloat", V(1.0), V(0.1f), V::DOUBLE, 1.0 / static_cast<double>(0.1f)},
        DivisionRow{"IntByZeroIntIsEmpty", V(1), V(0), V::EMPTY, 0.0},
        DivisionRow{"LongByFalseIsEmpty", V::FromLong(1), V(false), V::EMPTY, 0.0},
        DivisionRow{"DoubleByZeroIntIsInfinite", V(1.0), V(0), V::DOUBLE, kInf},
        DivisionRow{"IntByZeroDoubleIsInfinite", V(1), V(0.0), V::DOUBLE, kInf},
        DivisionRow{"NegativeByZeroDouble", V(-1.0), V(0.0), V::DOUBLE, -kInf},
        DivisionRow{"ZeroFloatByZeroFloatIsNaN", V(0.0f), V(0.0f), V::FLOAT, kNaN},
        DivisionRow{"TextDividendIsEmpty", V("10"), V(2), V::EMPTY, 0.0},
        DivisionRow{"TextDivisorIsEmpty", V(10), V("2"), V::EMPTY, 0.0},
        DivisionRow{"EmptyDividendIsEmpty", V(), V(2), V::EMPTY, 0.0},
        DivisionRow{"EmptyDivisorIsEmpty", V(2.0), V(), V::EMPTY, 0.0},
        DivisionRow{"PointerIsEmpty", V(&g_target), V(1), V::EMPTY, 0.0}),
    [](const auto& info) { return RowName(info.param.name); });

}  // namespace
