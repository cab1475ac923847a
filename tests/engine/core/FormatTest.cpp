/*
 * Checks how composite format strings and single number specs turn into text. Most tests are
 * tables of rows that ExpectAll sends through FormatList with a culture passed in, so their
 * results do not depend on the current culture. The others call Format, FormatWith, FormatNumber
 * and TryFormatNumber directly. One test replaces the current culture, which Format reads, and
 * must put it back because later tests share it.
 */
#include "engine/core/Format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace engine {
namespace {

// One table row. The format is only a view, so a row must be built from text that outlives it, as
// the string literals here do.
struct Case {
    std::string_view format;
    std::vector<FormatArg> args;
    std::string expected;
};

// Uses EXPECT rather than ASSERT, so one wrong row does not hide the rows after it, and prints the
// format because the failing line is the same for every row.
void ExpectAll(const Culture& culture, const std::vector<Case>& cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(FormatList(culture, c.format, c.args), c.expected) << "format: " << c.format;
    }
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Doubled braces are read in pairs from the left: "{{{0}}}" is a literal brace, the item {0} and
// another literal brace, hence "{3}". A positive width pads on the left and a negative one on the
// right. A width never cuts, so 12345 in width 2 stays whole. The spec is applied before padding:
// 1234 under N0 is "1,234", five units, and width 7 adds two spaces.
TEST(FormatTest, CompositeItemsAlignmentAndBraces) {
    ExpectAll(Culture::Invariant(), {
        {"Hello", {}, "Hello"},
        {"", {}, ""},
        {"{0}", {5}, "5"},
        {"{0} and {1}", {"a", "b"}, "a and b"},
        {"{1}{0}{1}", {1, 2}, "212"},
        {"{{}}", {}, "{}"},
        {"{{{0}}}", {3}, "{3}"},
        {"{0,5}|", {42}, "   42|"},
        {"{0,-5}|", {42}, "42   |"},
        {"{0,2}", {12345}, "12345"},
        {"{0, 4 }", {1}, "   1"},
        {"{0,7:N0}", {1234}, "  1,234"},
        {"{0,-7:0.0}|", {2.5}, "2.5    |"},
        // Widths count UTF-16 units: "é" is one, an emoji two.
        {"{0,3}", {"\xC3\xA9"}, "  \xC3\xA9"},
        {"{0,3}", {"\xF0\x9F\x98\x80"}, " \xF0\x9F\x98\x80"},
        {"{0:}", {7}, "7"},
    });
}

// A spec on text or a truth value is ignored rather than treated as a fault, so D2 on true still
// gives "True". A null character pointer counts as empty text.
TEST(FormatTest, TextsAndTruthValuesIgnoreSpecs) {
    const char* none = nullptr;
    ExpectAll(Culture::Invariant(), {
        {"{0}", {std::string("text")}, "text"},
        {"{0}", {std::string_view("view")}, "view"},
        {"[{0}]", {none}, "[]"},
        {"{0}", {'c'}, "c"},
        {"{0} {1}", {true, false}, "True False"},
        {"{0:N0}", {"abc"}, "abc"},
        {"{0:D2}", {true}, "True"},
    });
}

// D counts digits without the sign, so -5 under D2 is "-05". The lowest 64-bit value is tried
// because its magnitude does not fit the signed type, so simply negating it would overflow. In
// custom patterns each trailing comma divides by a thousand: "0,," turns 1234567890 into
// 1234.56789, which rounds to 1235. A percent sign multiplies by 100, a lone # prints nothing for
// zero, and quotes or a backslash make # literal.
TEST(FormatTest, WholeNumbers) {
    ExpectAll(Culture::Invariant(), {
        {"{0}", {-42}, "-42"},
        {"{0}", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
        {"{0}", {std::numeric_limits<std::uint64_t>::max()}, "18446744073709551615"},
        {"{0:D2}", {5}, "05"},
        {"{0:d2}", {7}, "07"},
        {"{0:D2}", {123}, "123"},
        {"{0:D2}", {-5}, "-05"},
        {"{0:D}", {0}, "0"},
        {"{0:D2}-{1:D2}-{2:D2}", {2024, 3, 5}, "2024-03-05"},
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N0}", {999}, "999"},
        {"{0:N0}", {0}, "0"},
        {"{0:N0}", {-1234}, "-1,234"},
        {"{0:N0}", {std::numeric_limits<std::int64_t>::min()}, "-9,223,372,036,854,775,808"},
        {"{0:N}", {1234}, "1,234.00"},
        {"{0:N1}", {1234}, "1,234.0"},
        {"{0:F1}", {5}, "5.0"},
        {"{0:P0}", {1}, "100 %"},
        {"{0:G}", {12}, "12"},
        {"{0:G2}", {12345}, "1.2E+04"},
        {"{0:X}", {255}, "FF"},
        {"{0:x4}", {255}, "00ff"},
        // Negative numbers in hex are two's complement of their own width.
        {"{0:X}", {-1}, "FFFFFFFF"},
        {"{0:X}", {std::int64_t{-1}}, "FFFFFFFFFFFFFFFF"},
        {"{0:X}", {static_cast<short>(-2)}, "FFFE"},
        {"{0:X}", {static_cast<std::int8_t>(-1)}, "FF"},
        {"{0:#,##0}", {1234567}, "1,234,567"},
        {"{0:#,#}", {1234}, "1,234"},
        {"{0:00}", {7}, "07"},
        {"{0:0000}", {123456}, "123456"},
        {"{0:#}", {0}, ""},
        {"{0:0.00}", {5}, "5.00"},
        {"{0:0,,}", {1234567890}, "1235"},
        {"{0:0 pts}", {3}, "3 pts"},
        {"{0:0'#'}", {3}, "3#"},
        {"{0:\\#0}", {3}, "#3"},
        {"{0:0%}", {3}, "300%"},
    });
}

// long and long long are distinct types even where they have the same size, so both must convert
// to an argument without ambiguity, as must the types narrower than int.
TEST(FormatTest, AllIntegerWidthsConvert) {
    EXPECT_EQ(Format("{0} {1} {2} {3}", std::int8_t{-1}, std::uint8_t{200}, short{-3}, static_cast<unsigned short>(4)),
              "-1 200 -3 4");
    EXPECT_EQ(Format("{0} {1} {2} {3}", -5L, 6UL, -7LL, 8ULL), "-5 6 -7 8");
    EXPECT_EQ(Format("{0} {1}", 9u, std::size_t{10}), "9 10");
}

TEST(FormatTest, FloatingDefaultIsShortestRoundTrip) {
    ExpectAll(Culture::Invariant(), {
        {"{0}", {1.5}, "1.5"},
        {"{0}", {0.1}, "0.1"},
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {1.0 / 3}, "0.3333333333333333"},
        {"{0}", {2.0}, "2"},
        {"{0}", {-2.5}, "-2.5"},
        {"{0}", {-0.0}, "0"},
        {"{0}", {123456789.125}, "123456789.125"},
        {"{0}", {1e14}, "100000000000000"},
        {"{0}", {1e15}, "1E+15"},
        {"{0}", {0.0001}, "0.0001"},
        {"{0}", {0.00001}, "1E-05"},
        {"{0}", {1.7976931348623157e308}, "1.7976931348623157E+308"},
        {"{0}", {1e7f}, "1E+07"},
        {"{0}", {16777216.0f}, "16777216"},
        {"{0} {1} {2}", {kNaN, kInf, -kInf}, "NaN Infinity -Infinity"},
        {"{0:N0}", {kInf}, "Infinity"},
        {"{0:G}", {1234.5}, "1234.5"},
        {"{0:G3}", {1234.5}, "1.23E+03"},
        {"{0:g2}", {0.000012345}, "1.2e-05"},
    });
}

// N, F and P round the exact binary value, and only a true tie goes away from zero. 0.125 is
// stored exactly, so N2 gives 0.13, but 1.005 is stored slightly below its decimal form and gives
// 1.00. P multiplies by 100 first: 0.125 becomes 12.5 and then 13. A negative value that rounds to
// zero drops its sign, as -0.4 does.
TEST(FormatTest, StandardSpecsRoundExactValueHalfAwayFromZero) {
    ExpectAll(Culture::Invariant(), {
        {"{0:N0}", {2.5}, "3"},
        {"{0:N0}", {3.5}, "4"},
        {"{0:N0}", {-2.5}, "-3"},
        {"{0:N0}", {0.5}, "1"},
        {"{0:N0}", {0.49}, "0"},
        {"{0:N0}", {-0.4}, "0"},
        {"{0:N0}", {999.5}, "1,000"},
        {"{0:N0}", {1234567.891}, "1,234,568"},
        {"{0:N1}", {1234.56}, "1,234.6"},
        // 1234.55 is 1234.5499999... in binary.
        {"{0:N1}", {1234.55}, "1,234.5"},
        {"{0:N2}", {0.125}, "0.13"},
        {"{0:N2}", {1.005}, "1.00"},
        {"{0:F2}", {1.005}, "1.00"},
        {"{0:N2}", {1e-10}, "0.00"},
        {"{0:N3}", {1e21}, "1,000,000,000,000,000,000,000.000"},
        {"{0:N1}", {0.05f}, "0.1"},
        {"{0:F1}", {2.25}, "2.3"},
        {"{0:F1}", {-2.25}, "-2.3"},
        {"{0:F0}", {0.5}, "1"},
        {"{0:F0}", {1e20}, "100000000000000000000"},
        {"{0:F3}", {1.0}, "1.000"},
        {"{0:P0}", {0.5}, "50 %"},
        {"{0:P0}", {0.125}, "13 %"},
        {"{0:P1}", {0.1234}, "12.3 %"},
        {"{0:P}", {-0.5}, "-50.00 %"},
    });
}

// Custom patterns first round to fifteen significant digits, which removes the binary error before
// the pattern rounds. 1.005 therefore becomes a true tie and gives 1.01 under "0.00", where N2
// above gives 1.00. Keep the two paths apart, since merging them would break one of the tables.
// Optional # places drop zeros after rounding: 1234.96 becomes 1235.0 and prints as "1235".
TEST(FormatTest, CustomPatternsRoundFifteenDigitsFirst) {
    ExpectAll(Culture::Invariant(), {
        {"{0:0.#}", {1234.56}, "1234.6"},
        {"{0:0.#}", {1234.0}, "1234"},
        {"{0:0.#}", {1234.96}, "1235"},
        {"{0:0.#}k", {12.3456}, "12.3k"},
        {"{0:0.#}", {0.15}, "0.2"},
        {"{0:0.#}", {0.04}, "0"},
        {"{0:0.#}", {-0.04}, "0"},
        {"{0:0.#}", {-1.25}, "-1.3"},
        {"{0:0.00}", {1.005}, "1.01"},
        {"{0:0.00}", {2.0}, "2.00"},
        {"{0:0.0}", {-0.5}, "-0.5"},
        {"{0:0.0}", {-0.04}, "0.0"},
        {"{0:0.##}", {0.5}, "0.5"},
        {"{0:#.##}", {0.5}, ".5"},
        {"{0:00}", {3.0}, "03"},
        {"{0:#,##0}", {1234567.5}, "1,234,568"},
        {"{0:#,##0.00}", {-1234.5}, "-1,234.50"},
        {"{0:0%}", {0.25}, "25%"},
        {"{0:0.0}", {0.05f}, "0.1"},
    });
}

// Any fault returns the entire format, even when earlier items were good: "ok {0} {1}" with one
// argument does not become "ok 1 {1}". The rows cover broken syntax, an index without an argument,
// oversized numbers, and specs that do not suit the value, such as D2 or X on a fraction. Patterns
// with an exponent or with sections count as faults too.
TEST(FormatTest, FaultyFormatsComeBackUnchanged) {
    ExpectAll(Culture::Invariant(), {
        {"{3}", {1}, "{3}"},
        {"ok {0} {1}", {1}, "ok {0} {1}"},
        {"{0}", {}, "{0}"},
        {"{", {1}, "{"},
        {"}", {1}, "}"},
        {"a}b", {1}, "a}b"},
        {"{0", {1}, "{0"},
        {"{x}", {1}, "{x}"},
        {"{}", {1}, "{}"},
        {"{-1}", {1}, "{-1}"},
        {"{ 0}", {1}, "{ 0}"},
        {"{0,}", {1}, "{0,}"},
        {"{0,x}", {1}, "{0,x}"},
        {"{0:N0", {1}, "{0:N0"},
        {"{0:{}", {1}, "{0:{}"},
        {"{1000000}", {1}, "{1000000}"},
        {"{0,1000000}", {1}, "{0,1000000}"},
        {"{0:Z}", {5}, "{0:Z}"},
        {"{0:N100}", {5}, "{0:N100}"},
        {"{0:D2}", {1.5}, "{0:D2}"},
        {"{0:X}", {2.5}, "{0:X}"},
        {"{0:0E0}", {5}, "{0:0E0}"},
        {"{0:0;(0)}", {5}, "{0:0;(0)}"},
    });
}

// Differs from the invariant culture in each setting the tests below rely on, so a hard-coded
// separator or pattern would show up. In the patterns, n marks where the digits go: "(n)" turns -5
// into "(5)".
Culture CommaDecimals() {
    Culture c;
    c.name = "test";
    c.groupSeparator = ".";
    c.decimalSeparator = ",";
    c.percentPositivePattern = "n%";
    c.numberNegativePattern = "(n)";
    return c;
}

TEST(FormatTest, CultureSuppliesSeparatorsAndPatterns) {
    const Culture c = CommaDecimals();
    ExpectAll(c, {
        {"{0:N2}", {1234567.891}, "1.234.567,89"},
        {"{0:N0}", {-5}, "(5)"},
        {"{0:0.#}", {2.5}, "2,5"},
        {"{0:#,##0.0}", {1234.5}, "1.234,5"},
        {"{0}", {1.5}, "1,5"},
        {"{0:P0}", {0.5}, "50%"},
    });
    // Group sizes are counted leftwards from the decimal point and the last one repeats: {3, 2}
    // splits 123456789 into 789, 56, 34 and 12.
    Culture grouped = Culture::Invariant();
    grouped.groupSizes = {3, 2};
    ExpectAll(grouped, {{"{0:N0}", {123456789}, "12,34,56,789"}, {"{0:#,#}", {123456789}, "12,34,56,789"}});
    // A final 0 ends the grouping, so all digits left of the first group stay together.
    grouped.groupSizes = {3, 0};
    ExpectAll(grouped, {{"{0:N0}", {123456789}, "123456,789"}, {"{0:#,#}", {123456789}, "123456,789"}});
    // With no sizes at all, no separator is written.
    grouped.groupSizes = {};
    ExpectAll(grouped, {{"{0:N0}", {123456789}, "123456789"}});
}

TEST(FormatTest, FormatUsesTheCurrentCulture) {
    // Held by value, so the old settings are still at hand after SetCurrent has replaced them.
    const Culture before = Culture::Current();
    Culture::SetCurrent(CommaDecimals());
    EXPECT_EQ(Format("{0:N1}", 1234.5), "1.234,5");
    EXPECT_EQ(FormatNumber(1234, "N0"), "1.234");
    EXPECT_EQ(FormatWith(Culture::Invariant(), "{0:N1}", 1234.5), "1,234.5");
    // The EXPECT lines above do not leave the test when they fail, so this restore is still
    // reached. The check after it also relies on the starting culture writing 1234.5 as "1,234.5".
    Culture::SetCurrent(before);
    EXPECT_EQ(Format("{0:N1}", 1234.5), "1,234.5");
}

// These functions take the bare spec, without braces or an index. An empty spec gives the default
// form.
TEST(FormatTest, FormatNumberDirectly) {
    const Culture& inv = Culture::Invariant();
    EXPECT_EQ(FormatNumber(std::int64_t{1234567}, "N0", inv), "1,234,567");
    EXPECT_EQ(FormatNumber(1234.5, "0.#", inv), "1234.5");
    EXPECT_EQ(FormatNumber(7, "", inv), "7");
    // A pattern that does not apply shows itself.
    EXPECT_EQ(FormatNumber(2.5, "D2", inv), "D2");
    // FormatNumber's fallback looks like ordinary text, so a caller that must notice the failure
    // needs this variant, which returns no value.
    EXPECT_FALSE(TryFormatNumber(2.5, "D2", inv).has_value());
}

}  // namespace
}  // namespace engine
