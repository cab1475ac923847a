/*
 * Splits a custom pattern into field and literal tokens, and separately turns one-letter standard
 * patterns into custom ones. Parse does not call Expand, so a caller that wants "d" to mean the
 * short date has to expand first; otherwise it is a day field.
 */
#include "engine/core/DateTimePattern.h"

#include "engine/core/Utf8.h"

namespace engine {
namespace {

bool IsFieldLetter(char c) {
    switch (c) {
    case 'd': case 'f': case 'F': case 'h': case 'H': case 'm': case 'M': case 's': case 't': case 'y':
        return true;
    default:
        return false;
    }
}

// Joins neighbouring literal pieces, quoted, escaped or plain, into one token.
void AppendLiteral(std::vector<DateTimePattern::Token>& tokens, std::string_view text) {
    if (tokens.empty() || tokens.back().letter != 0) tokens.push_back({});
    tokens.back().literal += text;
}

}  // namespace

std::optional<DateTimePattern> DateTimePattern::Parse(std::string_view pattern) {
    DateTimePattern result;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (IsFieldLetter(c)) {
            std::size_t end = i;
            while (end < pattern.size() && pattern[end] == c) ++end;
            // A run of the same letter is one field: "MMM" gives 'M' with count 3. Case matters,
            // as 'M' is the month and 'm' the minute.
            result.tokens.push_back({c, static_cast<int>(end - i), {}});
            i = end;
        } else if (c == '\'' || c == '"') {
            // Only the same kind of quote closes the text, so "it's" can stand in double quotes. A
            // backslash inside quotes is plain text.
            const std::size_t close = pattern.find(c, i + 1);
            if (close == std::string_view::npos) return std::nullopt;
            AppendLiteral(result.tokens, pattern.substr(i + 1, close - i - 1));
            i = close + 1;
        } else if (c == '\\') {
            if (i + 1 >= pattern.size()) return std::nullopt;
            std::size_t next = i + 1;
            // Moves `next` past the whole character, so an escaped multi-byte one is not cut
            // apart.
            Utf8::DecodeNext(pattern, next);
            AppendLiteral(result.tokens, pattern.substr(i + 1, next - i - 1));
            i = next;
        } else {
            if (c != '%') AppendLiteral(result.tokens, pattern.substr(i, 1));
            // Advances one byte; the bytes of a longer character are joined again by
            // AppendLiteral.
            ++i;
        }
    }
    return result;
}

std::optional<std::string> DateTimePattern::Expand(std::string_view pattern, const Culture& culture) {
    if (pattern.empty()) pattern = "G";
    // "%d" has two characters and so passes through here, leaving Parse to drop the '%'.
    if (pattern.size() > 1) return std::string(pattern);
    switch (pattern[0]) {
    case 'd': return culture.shortDatePattern;
    case 't': return culture.shortTimePattern;
    case 'T': return culture.longTimePattern;
    case 'g': return culture.shortDatePattern + " " + culture.shortTimePattern;
    case 'G': return culture.shortDatePattern + " " + culture.longTimePattern;
    case 's': return std::string("yyyy'-'MM'-'dd'T'HH':'mm':'ss");
    default: return std::nullopt;
    }
}

}  // namespace engine
