/*
 * Pins down how UTF-8 is decoded, encoded, cut and converted to UTF-16, above all what ill-formed
 * input turns into. One table of byte strings and their expected code points drives the
 * whole-string functions, which must agree with each other. The other tests go by hand through
 * single decoding steps, encoding boundaries, substrings and surrogates.
 */
#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Utf8Case {
    std::string_view name;
    std::string_view bytes;
    std::u32string codePoints;  // as decoded, U+FFFD for each ill-formed piece
    bool valid;
};

// An ill-formed piece is the longest start of a valid sequence, or else one byte: F0 9F 82 before
// z gives one U+FFFD, while E0 80 AF gives three, because 80 can never follow E0.
const std::vector<Utf8Case>& Cases() {
    static const std::vector<Utf8Case> cases = {
        {"empty", "", U"", true},
        {"ascii", "Spider", U"Spider", true},
        {"two-byte", "\xC3\xA9", U"\u00E9", true},
        {"three-byte", "\xE2\x82\xAC", U"\u20AC", true},
        {"four-byte", "\xF0\x9F\x82\xA1", U"\U0001F0A1", true},
        {"highest", "\xF4\x8F\xBF\xBF", U"\U0010FFFF", true},
        {"real U+FFFD", "\xEF\xBF\xBD", U"\uFFFD", true},
        {"nul inside", std::string_view("a\0b", 3), std::u32string(U"a\0b", 3), true},
        {"lone continuation", "a\x80z", U"a\uFFFDz", false},
        {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD", false},
        {"overlong three-byte", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD", false},
        {"overlong four-byte", "\xF0\x8F\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD", false},
        {"encoded surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD", false},
        {"F5 lead", "\xF5\x80", U"\uFFFD\uFFFD", false},
        {"FF byte", "\xFF", U"\uFFFD", false},
        {"truncated two-byte", "\xC3", U"\uFFFD", false},
        {"truncated four-byte keeps next", "\xF0\x9F\x82z", U"\uFFFDz", false},
        {"truncated at end", "ab\xE2\x82", U"ab\uFFFD", false},
        {"lead then lead", "\xC3\xC3\xA9", U"\uFFFD\u00E9", false},
    };
    return cases;
}

TEST(Utf8Test, DecodingTable) {
    for (const auto& c : Cases()) {
        EXPECT_EQ(Utf8::ToCodePoints(c.bytes), c.codePoints) << c.name;
        EXPECT_EQ(Utf8::IsValid(c.bytes), c.valid) << c.name;
        // Each replacement counts as one code point, so the length equals the decoded size even
        // for invalid bytes.
        EXPECT_EQ(Utf8::Length(c.bytes), c.codePoints.size()) << c.name;
        const std::string clean = Utf8::Sanitize(c.bytes);
        EXPECT_TRUE(Utf8::IsValid(clean)) << c.name;
        // Sanitizing must give the same bytes as decoding and encoding again.
        EXPECT_EQ(clean, Utf8::FromCodePoints(c.codePoints)) << c.name;
        if (c.valid) {
            EXPECT_EQ(clean, c.bytes) << c.name;
        }
    }
}

TEST(Utf8Test, DecodeNextSteps) {
    // The literal is split because \xFF followed directly by a would be read as one longer hex
    // escape.
    const std::string_view text = "\xC3\xA9\xFF" "a";
    std::size_t pos = 0;
    EXPECT_EQ(Utf8::DecodeNext(text, pos), U'\u00E9');
    EXPECT_EQ(pos, 2u);
    EXPECT_EQ(Utf8::DecodeNext(text, pos), Utf8::kReplacement);
    EXPECT_EQ(pos, 3u);
    EXPECT_EQ(Utf8::DecodeNext(text, pos), U'a');
    EXPECT_EQ(pos, 4u);
}

TEST(Utf8Test, EncodingReplacesWhatIsNoCodePoint) {
    std::string out;
    Utf8::Append(out, U'A');
    // From here on come the last two-byte value, the first and last three-byte values and the
    // first four-byte value, where an off-by-one in choosing the length would show.
    Utf8::Append(out, 0x7FF);
    Utf8::Append(out, 0x800);
    Utf8::Append(out, 0xFFFF);
    Utf8::Append(out, 0x10000);
    EXPECT_EQ(out, "A\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80");
    // Both ends of the surrogate range and the first value past U+10FFFF have no UTF-8 form, so
    // each is written as U+FFFD.
    EXPECT_EQ(Utf8::FromCodePoints(std::u32string{0xD800, 0xDFFF, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Utf8Test, SubstringCountsCodePoints) {
    const std::string_view text = "a\xC3\xA9\xF0\x9F\x82\xA1z";  // a é 🂡 z
    EXPECT_EQ(Utf8::Substring(text, 0, 2), "a\xC3\xA9");
    EXPECT_EQ(Utf8::Substring(text, 1, 2), "\xC3\xA9\xF0\x9F\x82\xA1");
    EXPECT_EQ(Utf8::Substring(text, 2), "\xF0\x9F\x82\xA1z");
    // A count that runs past the end is cut short; a start at or past the end gives an empty
    // string.
    EXPECT_EQ(Utf8::Substring(text, 3, 100), "z");
    EXPECT_EQ(Utf8::Substring(text, 4, 1), "");
    EXPECT_EQ(Utf8::Substring(text, 99, 1), "");
    EXPECT_EQ(Utf8::Substring(text, 1, 0), "");
}

TEST(Utf8Test, Utf16Conversion) {
    const std::string_view text = "a\xC3\xA9\xF0\x9F\x82\xA1";
    const std::u16string units = Utf8::ToUtf16(text);
    // U+1F0A1 needs a surrogate pair: less 0x10000 it is 0xF0A1, whose upper bits 0x3C give 0xD83C
    // and whose low ten bits 0xA1 give 0xDCA1.
    EXPECT_EQ(units, (std::u16string{u'a', 0x00E9, 0xD83C, 0xDCA1}));
    EXPECT_EQ(Utf8::Utf16Length(text), 4u);
    EXPECT_EQ(Utf8::Length(text), 3u);
    EXPECT_EQ(Utf8::FromUtf16(units), text);
    // Ill-formed bytes count as one unit each, like the U+FFFD they become.
    EXPECT_EQ(Utf8::Utf16Length("\xF0\x9F\x82"), 1u);
    // Unpaired surrogates: a high one at the end, a low one alone, a high one before a letter.
    EXPECT_EQ(Utf8::FromUtf16(std::u16string{u'x', 0xD83C}), "x\xEF\xBF\xBD");
    EXPECT_EQ(Utf8::FromUtf16(std::u16string{0xDCA1, u'y'}), "\xEF\xBF\xBDy");
    EXPECT_EQ(Utf8::FromUtf16(std::u16string{0xD83C, u'z'}), "\xEF\xBF\xBDz");
}

}  // namespace
}  // namespace engine
