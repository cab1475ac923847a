/*
 * Converts between UTF-8, code points and UTF-16, and measures or cuts UTF-8 by code point.
 * Reading goes through Decode, which moves pos past one character or one malformed piece and
 * yields kReplacement for the latter; UTF-8 is written through Append, which replaces values that
 * are not valid characters. Bad input therefore never stops a conversion, and only IsValid reports
 * it. Decode reads a byte before any bounds check, so pos must be below text.size() on entry, as
 * each loop here ensures.
 */
#include "engine/core/Utf8.h"

namespace engine::Utf8 {
namespace {

struct Decoded {
    char32_t codePoint;
    // Tells a malformed piece from a real U+FFFD in the text, since both carry the same code
    // point.
    bool ok;
};

// Lead byte facts: continuation count, payload bits and the allowed range of
// the second byte (which rules out overlong forms, surrogates and > U+10FFFF).
struct Lead {
    int continuations;
    char32_t bits;
    unsigned char low;
    unsigned char high;
};

// Refuses bytes that cannot start a multi-byte character: 80 to BF are continuations, C0 and C1
// would only begin overlong forms, and F5 upward would pass U+10FFFF.
bool ReadLead(unsigned char b, Lead& lead) {
    const auto byte = [](int v) { return static_cast<unsigned char>(v); };
    if (b >= 0xC2 && b <= 0xDF) lead = {1, b & 0x1Fu, 0x80, 0xBF};
    else if (b >= 0xE0 && b <= 0xEF)
        lead = {2, b & 0x0Fu, byte(b == 0xE0 ? 0xA0 : 0x80), byte(b == 0xED ? 0x9F : 0xBF)};
    else if (b >= 0xF0 && b <= 0xF4)
        lead = {3, b & 0x07u, byte(b == 0xF0 ? 0x90 : 0x80), byte(b == 0xF4 ? 0x8F : 0xBF)};
    else return false;
    return true;
}

Decoded Decode(std::string_view text, std::size_t& pos) {
    // At least one byte is consumed whatever follows, which is what lets the callers' loops end.
    const auto b = static_cast<unsigned char>(text[pos++]);
    if (b < 0x80) return {b, true};
    Lead lead{};
    if (!ReadLead(b, lead)) return {kReplacement, false};
    char32_t cp = lead.bits;
    unsigned char low = lead.low;
    unsigned char high = lead.high;
    for (int i = 0; i < lead.continuations; ++i) {
        if (pos >= text.size()) return {kReplacement, false};
        const auto c = static_cast<unsigned char>(text[pos]);
        // The offending byte is not consumed, so it gets its own turn: C3 41 decodes as a
        // replacement and then 'A'.
        if (c < low || c > high) return {kReplacement, false};
        // Each continuation adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (c & 0x3Fu);
        ++pos;
        // Only the second byte has a narrowed range; later ones may be anything from 80 to BF.
        low = 0x80;
        high = 0xBF;
    }
    return {cp, true};
}

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

}  // namespace

char32_t DecodeNext(std::string_view text, std::size_t& pos) { return Decode(text, pos).codePoint; }

std::u32string ToCodePoints(std::string_view text) {
    std::u32string out;
    for (std::size_t pos = 0; pos < text.size();) out += DecodeNext(text, pos);
    return out;
}

// Each branch picks the shortest form that holds c, so the output always decodes without error.
void Append(std::string& out, char32_t c) {
    if (IsSurrogate(c) || c > 0x10FFFF) c = kReplacement;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string FromCodePoints(std::u32string_view codePoints) {
    std::string out;
    out.reserve(codePoints.size());
    for (char32_t c : codePoints) Append(out, c);
    return out;
}

std::size_t Length(std::string_view text) {
    std::size_t count = 0;
    // A malformed piece counts as one, matching the length of ToCodePoints.
    for (std::size_t pos = 0; pos < text.size(); ++count) DecodeNext(text, pos);
    return count;
}

std::string Substring(std::string_view text, std::size_t start, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < start && pos < text.size(); ++i) DecodeNext(text, pos);
    const std::size_t begin = pos;
    for (std::size_t i = 0; i < count && pos < text.size(); ++i) DecodeNext(text, pos);
    // Copies the original bytes, so malformed pieces inside the range stay as they were. A start
    // past the end leaves begin at text.size(), which gives an empty string.
    return std::string(text.substr(begin, pos - begin));
}

bool IsValid(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size();) {
        // Runs of ASCII, most of any text, need no decoding.
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
            ++pos;
            continue;
        }
        if (!Decode(text, pos).ok) return false;
    }
    return true;
}

std::string Sanitize(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Valid characters are written back byte for byte, and each malformed piece becomes one
    // U+FFFD.
    for (std::size_t pos = 0; pos < text.size();) Append(out, DecodeNext(text, pos));
    return out;
}

std::u16string ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = DecodeNext(text, pos);
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            // Splits the 20 bits above 0x10000 into two halves: U+1F600 leaves 0xF600, giving D83D
            // and DE00.
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::string FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        const bool high = u >= 0xD800 && u <= 0xDBFF;
        // A high surrogate without a low one after it is handled alone, and the next unit is then
        // read on its own.
        if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            Append(out, 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (text[i + 1] - 0xDC00u));
            ++i;
        } else {
            Append(out, u);  // a lone surrogate becomes U+FFFD in Append
        }
    }
    return out;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    // Counts the units ToUtf16 would produce, without building the string.
    for (std::size_t pos = 0; pos < text.size();) units += DecodeNext(text, pos) >= 0x10000 ? 2 : 1;
    return units;
}

}  // namespace engine::Utf8
