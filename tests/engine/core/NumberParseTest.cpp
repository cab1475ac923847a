/*
 * Checks the parsers that turn text into numbers under a given culture. Each returns an optional
 * that is empty when the text is malformed or the value does not fit, so nothing is clamped or
 * partly read. Whole numbers follow stricter rules than decimals, which also take group separators
 * and exponents.
 */
#include "engine/core/NumberParse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// An empty expected value means the text must be refused. Comparing optionals checks refusal and
// value in one step.
template <typename T>
struct Case {
    std::string_view text;
    std::optional<T> expected;
};

// White space is allowed around the number but not between sign and digits. A group separator is
// refused here, although ParseDouble accepts it.
TEST(NumberParseTest, WholeNumbers) {
    const std::vector<Case<std::int32_t>> cases = {
        {"0", 0},
        {"42", 42},
        {"  -17\t", -17},
        {"+8", 8},
        {"\r\n5 ", 5},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-", std::nullopt},
        {"- 5", std::nullopt},
        {"5 5", std::nullopt},
        {"1,000", std::nullopt},
        {"1.0", std::nullopt},
        {"0x10", std::nullopt},
        {"12a", std::nullopt},
        {"--1", std::nullopt},
        {"\xC2\xA0" "5", std::nullopt},  // a no-break space is not white space here
    };
    for (const auto& c : cases) EXPECT_EQ(ParseInt32(c.text, Culture::Invariant()), c.expected) << c.text;
}

TEST(NumberParseTest, UnsignedAndWideRanges) {
    EXPECT_EQ(ParseUInt32("4294967295", Culture::Invariant()), 4294967295u);
    EXPECT_EQ(ParseUInt32("4294967296", Culture::Invariant()), std::nullopt);
    // A minus sign is not refused as such for unsigned types, only a result below zero.
    EXPECT_EQ(ParseUInt32("-0", Culture::Invariant()), 0u);
    EXPECT_EQ(ParseUInt32("-1", Culture::Invariant()), std::nullopt);
    EXPECT_EQ(ParseInt64("-9223372036854775808", Culture::Invariant()), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(ParseInt64("9223372036854775808", Culture::Invariant()), std::nullopt);
    // This is 2 to the power 64, which wraps to 0 in a 64-bit accumulator, so overflow must be
    // caught while the digits are being read.
    EXPECT_EQ(ParseInt64("18446744073709551616", Culture::Invariant()), std::nullopt);
}

// Group separators may stand anywhere after the first whole digit, whatever the group size:
// "1,2,3" is 123. They are refused at the start and after the decimal point. Values too large or
// too small for a double are refused instead of becoming infinity or zero.
TEST(NumberParseTest, DecimalsInTheInvariantCulture) {
    const std::vector<Case<double>> cases = {
        {"1.5", 1.5},
        {" -2.25 ", -2.25},
        {"+.5", 0.5},
        {"5.", 5.0},
        {"1,234.5", 1234.5},
        {"1,2,3", 123.0},
        {"1e3", 1000.0},
        {"2.5E-1", 0.25},
        {"1e+2", 100.0},
        {"0.1", 0.1},
        {"1e400", std::nullopt},
        {"1e-400", std::nullopt},
        {",5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1.2,3", std::nullopt},
        {".", std::nullopt},
        {"e5", std::nullopt},
        {"1e", std::nullopt},
        {"1e+", std::nullopt},
        {"1 e5", std::nullopt},
        {"NaN", std::nullopt},
        {"Infinity", std::nullopt},
        {"0x1p3", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseDouble(c.text, Culture::Invariant()), c.expected) << c.text;
}

TEST(NumberParseTest, DecimalsFollowTheCulturesSeparators) {
    const Culture& de = Culture::Get("de-DE");
    EXPECT_EQ(ParseDouble("1.234,5", de), 1234.5);
    EXPECT_EQ(ParseDouble("0,25", de), 0.25);
    EXPECT_EQ(ParseDouble("1,5,5", de), std::nullopt);
    // The French group separator is U+202F, three bytes in UTF-8, so it has to be matched as a
    // string and not as one character.
    const Culture& fr = Culture::Get("fr-FR");
    EXPECT_EQ(ParseDouble("1\u202F234,5", fr), 1234.5);
    EXPECT_EQ(ParseDouble("1.5", fr), std::nullopt);
}

TEST(NumberParseTest, FloatsRoundToSinglePrecision) {
    EXPECT_EQ(ParseFloat("0.1", Culture::Invariant()), 0.1f);
    // 16777217 lies halfway between two floats and goes to the even one. The next row fits a
    // double but exceeds the float range.
    EXPECT_EQ(ParseFloat("16777217", Culture::Invariant()), 16777216.0f);
    EXPECT_EQ(ParseFloat("1e39", Culture::Invariant()), std::nullopt);
    const auto negativeZero = ParseFloat("-0", Culture::Invariant());
    ASSERT_TRUE(negativeZero.has_value());
    // Negative zero compares equal to zero, so only the sign bit can show that the minus was kept.
    EXPECT_TRUE(std::signbit(*negativeZero));
}

}  // namespace
}  // namespace engine
