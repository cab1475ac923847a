/*
 * Reads date-time text by trying whole patterns one after another until one fits. Each try goes
 * through ParseWith: DateTimePattern::Parse splits the pattern into tokens, a Matcher eats the
 * text token by token into Fields, and ToDateTime turns those into a checked date-time. A try
 * starts with a fresh Matcher and Fields, so a failed one leaves nothing behind for the next.
 * Since the first match wins, the order of the patterns and cultures decides how an ambiguous text
 * such as "3/5/2024" reads.
 */
#include <array>
#include <span>

#include "engine/core/DateTimeFormat.h"
#include "engine/core/DateTimePattern.h"

namespace engine {
namespace {

// Tried before any culture's forms; the first that matches wins.
constexpr std::array<std::string_view, 7> kStoredForms = {
    "yyyy-MM-dd'T'HH:mm:ss.FFFFFFF", "yyyy-MM-dd'T'HH:mm:ss", "yyyy-MM-dd'T'HH:mm",
    "yyyy-MM-dd HH:mm:ss.FFFFFFF",   "yyyy-MM-dd HH:mm:ss",   "yyyy-MM-dd HH:mm",
    "yyyy-MM-dd",
};

// Fractions are scaled to this many digits, so a tick is 10^-7 of a second.
constexpr int kMaxFractionDigits = 7;

// Bytes outside A..Z, those of multi-byte UTF-8 characters included, pass unchanged.
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Bytes of the white space at the start of `text` (space, tab, no-break spaces), or 0.
std::size_t SpaceLength(std::string_view text) {
    if (text.empty()) return 0;
    if (text[0] == ' ' || text[0] == '\t') return 1;
    // The returned lengths are UTF-8 byte counts: U+00A0 takes two bytes, U+202F three.
    if (text.starts_with("\u00A0")) return 2;
    if (text.starts_with("\u202F")) return 3;
    return 0;
}

// What the tokens have yielded so far. The time parts start at midnight, so a date alone reads as
// 00:00:00; the date parts start at -1, which no token can produce.
struct Fields {
    int year = -1, month = -1, day = -1, hour = 0, minute = 0, second = 0;
    std::int64_t fractionTicks = 0;
    int designator = 0;  // 0 none, 1 AM, 2 PM
};

// Eats the text from the front and never steps back. After a failed Take part of the text may
// already be gone, so the matcher must then be dropped. It holds references to both the text and
// the culture, which have to outlive it.
class Matcher {
public:
    Matcher(std::string_view text, const Culture& culture) : rest_(text), culture_(culture) {}

    bool Take(const DateTimePattern::Token& t, Fields& f) {
        switch (t.letter) {
        case 0: return Literal(t.literal);
        case 'd': return t.count <= 2 ? Number(1, 2, f.day) : DayName();
        case 'M': return t.count <= 2 ? Number(1, 2, f.month) : MonthName(f.month);
        case 'y': return Year(t.count, f.year);
        // Both hour letters store the number as written; ToDateTime applies AM or PM later,
        // because the designator may stand before or after the hour.
        case 'h':
        case 'H': return Number(1, 2, f.hour);
        case 'm': return Number(1, 2, f.minute);
        case 's': return Number(1, 2, f.second);
        case 'f':
        // The letter's count plays no part in reading: 'f' needs at least one digit, 'F' accepts
        // none, and both take up to seven.
        case 'F': return Fraction(t.letter == 'f' ? 1 : 0, f.fractionTicks);
        case 't': Designator(f.designator); return true;
        default: return false;
        }
    }

    // Trailing white space is consumed here, so it does not spoil a match.
    bool AtEnd() {
        SkipSpaces();
        return rest_.empty();
    }

private:
    void SkipSpaces() {
        while (const std::size_t n = SpaceLength(rest_)) rest_.remove_prefix(n);
    }

    // Each run of white space in the pattern takes any white space (or none).
    bool Literal(std::string_view literal) {
        while (!literal.empty()) {
            if (const std::size_t n = SpaceLength(literal)) {
                literal.remove_prefix(n);
                SkipSpaces();
                continue;
            }
            // Compared byte by byte, so only ASCII letters match across case.
            if (rest_.empty() || AsciiLower(rest_[0]) != AsciiLower(literal[0])) return false;
            rest_.remove_prefix(1);
            literal.remove_prefix(1);
        }
        return true;
    }

    // Takes digits greedily up to maxDigits. Surplus digits stay in the text and fail the next
    // token: "123" for a day gives 12, and the '3' then meets the separator. `out` is written even
    // when the result is false.
    bool Number(int minDigits, int maxDigits, int& out) {
        int value = 0, digits = 0;
        while (digits < maxDigits && !rest_.empty() && rest_[0] >= '0' && rest_[0] <= '9') {
            value = value * 10 + (rest_[0] - '0');
            rest_.remove_prefix(1);
            ++digits;
        }
        out = value;
        return digits >= minDigits;
    }

    // Two-digit years fall in 1950..2049.
    bool Year(int count, int& out) {
        // Three or more letters take the year as written, so "24" is the year 24 here and 2024
        // under "yy".
        if (count > 2) return Number(1, 4, out);
        if (!Number(1, 2, out)) return false;
        // 49 becomes 2049 and 50 becomes 1950.
        out += out < 50 ? 2000 : 1900;
        return true;
    }

    bool Fraction(int minDigits, std::int64_t& ticks) {
        int digits = 0;
        ticks = 0;
        while (digits < kMaxFractionDigits && !rest_.empty() && rest_[0] >= '0' && rest_[0] <= '9') {
            ticks = ticks * 10 + (rest_[0] - '0');
            rest_.remove_prefix(1);
            ++digits;
        }
        // Pads to seven digits so that the place value is right: ".25" reads as 25, then five
        // steps make it 2500000 ticks, a quarter of a second.
        for (int i = digits; i < kMaxFractionDigits; ++i) ticks *= 10;
        return digits >= minDigits;
    }

    bool StartsWithName(std::string_view name) const {
        // An empty name must not match: it would count as found without consuming anything.
        if (name.empty() || rest_.size() < name.size()) return false;
        for (std::size_t i = 0; i < name.size(); ++i) {
            if (AsciiLower(rest_[i]) != AsciiLower(name[i])) return false;
        }
        return true;
    }

    // Takes the longest name of either list; its index, or -1.
    template <std::size_t N>
    int AnyName(const std::array<std::string, N>& full, const std::array<std::string, N>& abbreviated) {
        int best = -1;
        std::size_t bestLength = 0;
        for (const auto* names : {&full, &abbreviated}) {
            for (std::size_t i = 0; i < N; ++i) {
                const std::string& name = (*names)[i];
                // Longest wins, so "March" is not taken as "Mar" with "ch" left over to fail the
                // next token. On equal length the earlier entry stays.
                if (name.size() > bestLength && StartsWithName(name)) {
                    best = static_cast<int>(i);
                    bestLength = name.size();
                }
            }
        }
        rest_.remove_prefix(bestLength);
        return best;
    }

    // The day's name is read and not checked against the date.
    bool DayName() { return AnyName(culture_.dayNames, culture_.abbreviatedDayNames) >= 0; }

    bool MonthName(int& month) {
        const int index = AnyName(culture_.monthNames, culture_.abbreviatedMonthNames);
        // The list counts from 0 and months from 1; a name not found leaves 0 and returns false.
        month = index + 1;
        return index >= 0;
    }

    // Optional: a time without a designator reads as 24-hour.
    void Designator(int& designator) {
        // Empty designators never match, so in a culture without them the field stays 0 and the
        // hour is kept as read.
        if (StartsWithName(culture_.amDesignator)) {
            rest_.remove_prefix(culture_.amDesignator.size());
            designator = 1;
        } else if (StartsWithName(culture_.pmDesignator)) {
            rest_.remove_prefix(culture_.pmDesignator.size());
            designator = 2;
        }
    }

    std::string_view rest_;
    const Culture& culture_;
};

std::optional<DateTime> ToDateTime(Fields f) {
    // 1 PM becomes 13 and 12 PM stays 12, while 12 AM becomes 0. An hour already above 12 is left
    // alone, so "13:05 PM" is still 13:05.
    if (f.designator == 2 && f.hour < 12) f.hour += 12;
    if (f.designator == 1 && f.hour == 12) f.hour = 0;
    // Checked before the DateTime is built, so a date such as February 30 ends as nullopt.
    if (!DateTime::IsValid(f.year, f.month, f.day, f.hour, f.minute, f.second)) return std::nullopt;
    return DateTime(f.year, f.month, f.day, f.hour, f.minute, f.second).AddTicks(f.fractionTicks);
}

// Succeeds only when every token matches and nothing but white space remains. The pattern is taken
// as a custom one, without DateTimePattern::Expand, so a lone "d" would mean the day number.
std::optional<DateTime> ParseWith(std::string_view text, std::string_view pattern, const Culture& culture) {
    const auto parsed = DateTimePattern::Parse(pattern);
    if (!parsed) return std::nullopt;
    Matcher matcher(text, culture);
    Fields fields;
    for (const auto& token : parsed->tokens) {
        if (!matcher.Take(token, fields)) return std::nullopt;
    }
    if (!matcher.AtEnd()) return std::nullopt;
    return ToDateTime(fields);
}

std::optional<DateTime> ParseGeneral(std::string_view text, const Culture& culture) {
    for (const std::string& pattern : {culture.shortDatePattern + " " + culture.longTimePattern,
                                       culture.shortDatePattern + " " + culture.shortTimePattern,
                                       culture.shortDatePattern}) {
        // A text without seconds fails the long time at the missing separator and is then picked
        // up by the short one.
        if (auto value = ParseWith(text, pattern, culture)) return value;
    }
    return std::nullopt;
}

}  // namespace

std::optional<DateTime> ParseDateTime(std::string_view text, const Culture& culture) {
    // Leading blanks go here because a pattern that starts with a field does not skip them;
    // trailing ones are left to Matcher::AtEnd.
    const std::size_t start = text.find_first_not_of(" \t");
    text = start == std::string_view::npos ? std::string_view() : text.substr(start);
    for (std::string_view form : kStoredForms) {
        // These forms hold only digits and fixed separators, so the culture passed has no
        // influence on them.
        if (auto value = ParseWith(text, form, Culture::Invariant())) return value;
    }
    if (auto value = ParseGeneral(text, culture)) return value;
    for (const Culture& other : Culture::BuiltIn()) {
        // Already tried above, ahead of the others so that its day and month order takes
        // precedence.
        if (other.name == culture.name) continue;
        if (auto value = ParseGeneral(text, other)) return value;
    }
    if (culture.name.empty()) return std::nullopt;  // the invariant culture was the first tried
    return ParseGeneral(text, Culture::Invariant());
}

}  // namespace engine
