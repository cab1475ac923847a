/*
 * Fixes the exact text or value that number formatting, base64 coding and the reading of split
 * fields give for chosen inputs, many of them next to a limit where the form changes. Many tests
 * pass a table to ExpectAll with a lambda whose parameter type picks the overload; those with
 * several inputs loop over a table of their own. Culture and text table are shared state, so a
 * switch to de-DE or a dropped table comes before only the checks that expect it.
 */
#include "framework/StringExtension.h"

#include "EnglishTexts.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using Tarnwick::Extensions::StringExtension;

template <typename T>
struct Case {
    T value;
    std::string expected;
};

// T cannot be deduced from a braced list, so callers name it. A mismatch does not end the loop,
// and the message names the failing value.
template <typename T, typename F>
void ExpectAll(const std::vector<Case<T>>& cases, F format) {
    for (const auto& c : cases) EXPECT_EQ(format(c.value), c.expected) << "value: " << c.value;
}

using StringExtensionTest = spider::testing::EnglishTexts;

TEST_F(StringExtensionTest, LongStringsGroupWholeNumbers) {
    ExpectAll<std::int32_t>({{0, "0"}, {999, "999"}, {1234567, "1,234,567"}, {-1234, "-1,234"},
                             {std::numeric_limits<std::int32_t>::min(), "-2,147,483,648"}},
                            [](std::int32_t n) { return StringExtension::ToLongString(n); });
    ExpectAll<std::int64_t>({{1234567, "1,234,567"},
                             {std::numeric_limits<std::int64_t>::max(), "9,223,372,036,854,775,807"}},
                            [](std::int64_t n) { return StringExtension::ToLongString(n); });
}

// The unit is chosen before rounding: 999999999 stays in k and reads 1000000k, and 999999999999999
// reads 1,000,000B. Thousands drop a zero decimal and are not grouped, while larger units show
// grouped whole numbers. Negative values are written out, as -1500 is.
TEST_F(StringExtensionTest, ShortStringOf64BitNumbers) {
    ExpectAll<std::int64_t>({{0, "0"},
                             {999, "999"},
                             {-1500, "-1,500"},
                             {1000, "1k"},
                             {1500, "1.5k"},
                             {1050, "1.1k"},
                             {999949, "999.9k"},
                             {999999999, "1000000k"},
                             {1000000000, "1,000M"},
                             {1234567890, "1,235M"},
                             {1000000000000, "1,000B"},
                             {999999999999999, "1,000,000B"},
                             {1000000000000000, "1,000T"},
                             {std::numeric_limits<std::int64_t>::max(), "9,223,372T"}},
                            [](std::int64_t n) { return StringExtension::ToShortString(n); });
}

// Unlike the 64-bit overload, this one writes 999999 in full, starts k at 1000000 and keeps a zero
// decimal. 999999999 still rounds within k, to 1,000,000.0k.
TEST_F(StringExtensionTest, ShortStringOf32BitNumbers) {
    ExpectAll<std::int32_t>({{-5000, "-5,000"},
                             {999999, "999,999"},
                             {1000000, "1,000.0k"},
                             {1234567, "1,234.6k"},
                             {999999999, "1,000,000.0k"},
                             {2000000000, "2,000.0M"},
                             {std::numeric_limits<std::int32_t>::max(), "2,147.5M"}},
                            [](std::int32_t n) { return StringExtension::ToShortString(n); });
}

// -0.4 rounds to zero and must lose its sign. Scaled values round on their one decimal instead:
// 1000250 / 1000 = 1000.25 gives 1,000.3k.
TEST_F(StringExtensionTest, LongStringOfDecimalsRoundsHalvesAwayFromZero) {
    ExpectAll<double>({{0.5, "1"},
                       {1.5, "2"},
                       {2.5, "3"},
                       {-2.5, "-3"},
                       {-0.4, "0"},
                       {999999.4, "999,999"},
                       {1e6, "1,000.0k"},
                       {1000250, "1,000.3k"},
                       {1.5e9, "1,500.0M"},
                       {1e12, "1,000.0B"},
                       {2.5e15, "2,500.0T"}},
                      [](double n) { return StringExtension::ToLongString(n); });
}

TEST_F(StringExtensionTest, MiddleAndMiniStrings) {
    ExpectAll<std::int64_t>({{-5, "-5"}, {999999999999, "999,999,999,999"}, {1000000000000, "1,000.0B"},
                             {1500000000000000, "1,500.0T"}},
                            [](std::int64_t n) { return StringExtension::ToMiddleString(n); });
    // The mini form scales even small and negative values: 49 / 1000 = 0.049 shows as 0.0k. The
    // middle form above writes numbers out until 1000000000000.
    ExpectAll<std::int64_t>({{0, "0.0k"},
                             {49, "0.0k"},
                             {500, "0.5k"},
                             {-1500, "-1.5k"},
                             {999999999, "1,000,000.0k"},
                             {1000000000, "1,000.0M"},
                             {1000000000000, "1,000.0B"},
                             {1000000000000000, "1,000.0T"}},
                            [](std::int64_t n) { return StringExtension::ToMiniString(n); });
}

// Cutting keeps the text from showing more than the value holds: 1999999 / 1000 = 1999.999 stays
// 1,999.9k.
TEST_F(StringExtensionTest, ShortStringLowerCutsTheDecimal) {
    ExpectAll<std::int64_t>({{999999, "999,999"},
                             {1234567, "1,234.5k"},
                             {1999999, "1,999.9k"},
                             {2000000, "2,000.0k"},
                             {1000000000, "1,000.0M"},
                             {1234567890123, "1,234.5B"},
                             {1000000000000000, "1,000.0T"}},
                            [](std::int64_t n) { return StringExtension::ToShortStringLower(n); });
}

TEST_F(StringExtensionTest, TruncatingDecimalText) {
    struct DigitsCase {
        double x;
        int digits;
        std::string expected;
    };
    // Extra digits are cut towards zero and missing ones filled with zeros. The 0.29 row catches
    // plain binary scaling: 0.29 * 100 comes out just under 29, which would be cut to 0.28. Tiny
    // and huge values must not take exponent form.
    const std::vector<DigitsCase> cases = {
        {1234.567, 1, "1,234.5"}, {2000, 1, "2,000.0"},   {0.1, 3, "0.100"},      {0.29, 2, "0.29"},
        {-1234.56, 1, "-1,234.5"}, {1e-7, 2, "0.00"},     {1e16, 1, "10,000,000,000,000,000.0"},
        {1234.5, 0, "1,234"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringExtension::ToShortString(c.x, c.digits), c.expected) << c.x << " with " << c.digits;
    engine::Culture::SetCurrent(engine::Culture::Get("de-DE"));
    EXPECT_EQ(StringExtension::ToShortString(1234.567, 2), "1.234,56");
}

// The result is the ceiling of source / step, times step: 7 by -3 gives ceil(-2.33) = -2, and -2 *
// -3 = 6. A zero step gives 0. The largest int32 becomes 2147483648 in single precision, so the
// result has to be held at the maximum.
TEST_F(StringExtensionTest, CeilToStepInSinglePrecision) {
    struct StepCase {
        std::int32_t source, step, expected;
    };
    const std::vector<StepCase> cases = {
        {10, 3, 12}, {9, 3, 9}, {0, 5, 0}, {-7, 3, -6}, {7, -3, 6}, {7, 0, 0},
        // 16777217 has no single-precision form; the quotient reads 16777216.
        {16777217, 1, 16777216},
        {std::numeric_limits<std::int32_t>::max(), 2, std::numeric_limits<std::int32_t>::max()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringExtension::CeilToIntEx(c.source, c.step), c.expected) << c.source << " by " << c.step;
}

// From 60 minutes on the text counts hours with at most one decimal: 125 / 60 = 2.083 gives 2.1.
TEST_F(StringExtensionTest, MinutesAsLocalisedTexts) {
    ExpectAll<std::int32_t>({{-5, "-5 min"}, {0, "0 min"}, {59, "59 min"}, {60, "1 h"}, {90, "1.5 h"}, {125, "2.1 h"}},
                            [](std::int32_t m) { return StringExtension::ToNumbersMinutes(m); });
    EXPECT_EQ(StringExtension::ToNumbersMinutes(std::int64_t{6000000000}), "100000000 h");
}

TEST_F(StringExtensionTest, AMissingTextShowsItsKey) {
    DropTable();
    EXPECT_EQ(StringExtension::ToNumbersMinutes(5), "numbers_minute");
    EXPECT_EQ(StringExtension::Localized("numbers_hours"), "numbers_hours");
}

TEST_F(StringExtensionTest, Base64OfTexts) {
    const std::vector<Case<std::string>> encodings = {
        {"", ""},
        {"hello", "aGVsbG8="},
        {"\xC3\xA9", "w6k="},
        // Bytes that are no UTF-8 have no UTF-8 form: they are coded as U+FFFD.
        {"\xFF", "77+9"},
    };
    for (const auto& c : encodings) EXPECT_EQ(StringExtension::TOBase64(c.value), c.expected) << c.value;
    // Numbers are coded as their decimal digits, not as their binary bytes.
    EXPECT_EQ(StringExtension::TOBase64(123), "MTIz");
    EXPECT_EQ(StringExtension::TOBase64(-5), "LTU=");
}

// Missing padding, foreign characters and data after the padding each give an empty text, while
// white space is skipped. Decoded bytes that are no UTF-8 become U+FFFD.
TEST_F(StringExtensionTest, FromBase64NeverThrows) {
    const std::vector<Case<std::string>> decodings = {
        {"", ""},
        {"aGVsbG8=", "hello"},
        {"aGVs bG8=\n", "hello"},
        {"aGVsbG8", ""},
        {"not base64!", ""},
        {"=", ""},
        {"aGVsbG8=aGVs", ""},
        {"/w==", "\xEF\xBF\xBD"},
    };
    for (const auto& c : decodings) EXPECT_EQ(StringExtension::FromBase64(c.value), c.expected) << c.value;
    // An empty input is a success with an empty text; FromBase64 gives the same answer for a
    // failure, so only the optional tells them apart.
    EXPECT_EQ(StringExtension::TryFromBase64(""), std::string());
    EXPECT_EQ(StringExtension::TryFromBase64("!!!!"), std::nullopt);

    const std::vector<std::string> texts = {"a", "Spider Solitaire", "\xE4\xB8\xAD\xE6\x96\x87", "\xF0\x9F\x83\x8F",
                                            std::string("nul\0inside", 10), "{\"coins\":20}"};
    for (const auto& text : texts) EXPECT_EQ(StringExtension::FromBase64(StringExtension::TOBase64(text)), text);
}

TEST_F(StringExtensionTest, ReadSplitStringTakesOneTrimmedField) {
    const std::string line = "a, b ,,c";
    const std::vector<Case<int>> cases = {{0, "a"}, {1, "b"}, {2, ""}, {3, "c"}, {4, ""}, {9, ""}, {-1, ""}};
    ExpectAll<int>(cases, [&](int index) { return StringExtension::ReadSplitString(line, index); });
    EXPECT_EQ(StringExtension::ReadSplitString("", 0), "");
    // Trimming also covers U+3000 and U+00A0, which take several bytes each in UTF-8.
    EXPECT_EQ(StringExtension::ReadSplitString("k:\xE3\x80\x80value\xC2\xA0:x", 1, ':'), "value");
    EXPECT_EQ(StringExtension::ReadSplitString(" \t\r", 0), "");
}

TEST_F(StringExtensionTest, ReadSplitNumbers) {
    const std::string line = "1, -2 ,x,2147483648,+7,3.5,,1e2";
    struct NumberCase {
        int index;
        bool parses;
        std::int32_t whole;
        float decimal;
    };
    // The parses column is about the 32-bit read only: 2147483648 is one past its range, and 3.5
    // and 1e2 are no whole numbers, yet the float read takes all three.
    const std::vector<NumberCase> cases = {
        {0, true, 1, 1.0f},   {1, true, -2, -2.0f},          {2, false, 0, 0.0f}, {3, false, 0, 2147483648.0f},
        {4, true, 7, 7.0f},   {5, false, 0, 3.5f},           {6, false, 0, 0.0f}, {7, false, 0, 100.0f},
        {8, false, 0, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringExtension::ReadSplit32(line, c.index), c.whole) << c.index;
        EXPECT_EQ(StringExtension::ReadSplitFloat(line, c.index), c.decimal) << c.index;
        // Starting from 99 shows that a failed read overwrites the output with 0.
        std::int32_t value = 99;
        EXPECT_EQ(StringExtension::TryReadSplit32(line, c.index, value), c.parses) << c.index;
        EXPECT_EQ(value, c.whole) << c.index;
    }
    std::uint32_t u = 99;
    EXPECT_TRUE(StringExtension::TryReadSplitUint("4294967295", 0, u));
    EXPECT_EQ(u, 4294967295u);
    EXPECT_FALSE(StringExtension::TryReadSplitUint("x|-1", 1, u, '|'));
    EXPECT_EQ(u, 0u);
}

// The fields are split at ';' because de-DE uses the comma as decimal mark and the point for
// grouping.
TEST_F(StringExtensionTest, ReadSplitFloatUsesTheCurrentCulture) {
    engine::Culture::SetCurrent(engine::Culture::Get("de-DE"));
    EXPECT_EQ(StringExtension::ReadSplitFloat("1,5;2.000,25", 0, ';'), 1.5f);
    EXPECT_EQ(StringExtension::ReadSplitFloat("1,5;2.000,25", 1, ';'), 2000.25f);
}

}  // namespace
