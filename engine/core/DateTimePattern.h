#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Culture.h"

namespace engine {

// A custom date-time pattern split into fields ("yyyy", "MMM", "tt") and
// literal text, shared by DateTimeFormat's writer and parser. Field letters are
// d f F h H m M s t y; quoted text ('...' or "..."), a backslash-escaped
// character and every other character are literal; '%' only marks a
// one-letter custom pattern ("%d") and is dropped.
struct DateTimePattern {
    struct Token {
        char letter = 0;  // 0 for literal text
        int count = 0;    // how many times the letter repeats
        std::string literal;
    };

    std::vector<Token> tokens;

    // nullopt for an unclosed quote or a trailing backslash.
    static std::optional<DateTimePattern> Parse(std::string_view pattern);

    // The custom pattern that `pattern` stands for: "" is "G"; the one-letter
    // standard patterns "d" (short date), "t" (short time), "T" (long time),
    // "g" and "G" (short date with the short or long time) take the culture's
    // patterns, and "s" is the sortable "yyyy-MM-ddTHH:mm:ss". Another lone
    // character is nullopt; longer patterns come back as they are.
    static std::optional<std::string> Expand(std::string_view pattern, const Culture& culture);
};

}  // namespace engine
