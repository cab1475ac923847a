/*
 * Writes a date and time as text by expanding the pattern for the culture, parsing it into tokens
 * and appending each token in order. A failure at any of these stages drops the partial text and
 * yields no result; FormatDateTime then hands back the pattern itself.
 */
#include "engine/core/DateTimeFormat.h"

#include "engine/core/DateTimePattern.h"
#include "engine/core/Utf8.h"

namespace engine {
namespace {

constexpr int kMaxFractionDigits = 7;

// Pads but never cuts: 2024 with three digits wanted stays "2024".
void AppendPadded(std::string& out, int value, int minDigits) {
    const std::string digits = std::to_string(value);
    const std::size_t wanted = static_cast<std::size_t>(minDigits);
    if (digits.size() < wanted) out.append(wanted - digits.size(), '0');
    out += digits;
}

// The first `count` digits of the seven-digit fraction of a second.
std::string FractionDigits(const DateTime& value, int count) {
    std::string digits;
    // The leading zeros matter: 5 ms is 50000 ticks, padded to "0050000", whose first three digits
    // are "005". Further digits are cut off, not rounded.
    AppendPadded(digits, static_cast<int>(value.ticks() % TimeSpan::TicksPerSecond), kMaxFractionDigits);
    return digits.substr(0, static_cast<std::size_t>(count));
}

void AppendFraction(std::string& out, const DateTime& value, const DateTimePattern::Token& t) {
    std::string digits = FractionDigits(value, t.count);
    if (t.letter == 'F') {
        // If all digits are zero, the search finds nothing and its result plus one wraps to 0,
        // which erases the whole string.
        digits.erase(digits.find_last_not_of('0') + 1);
        // An empty fraction also takes back the '.' written just before it, so no point is left
        // dangling after whole seconds.
        if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
    }
    out += digits;
}

void AppendDesignator(std::string& out, const DateTime& value, int count, const Culture& culture) {
    // Midnight counts as morning and noon as afternoon.
    const std::string& designator = value.hour() < 12 ? culture.amDesignator : culture.pmDesignator;
    out += count == 1 ? Utf8::Substring(designator, 0, 1) : designator;
}

// Appends one token; false when it does not apply.
bool AppendToken(std::string& out, const DateTime& value, const DateTimePattern::Token& t, const Culture& culture) {
    // Hours, minutes and seconds never pad beyond two digits, however often the letter repeats.
    const int two = t.count < 2 ? t.count : 2;
    switch (t.letter) {
    case 0: out += t.literal; break;
    case 'd':
        // One or two letters give the number, three the short name, more the full name. The name
        // tables start on Sunday, as dayOfWeek does.
        if (t.count <= 2) AppendPadded(out, value.day(), t.count);
        else out += (t.count == 3 ? culture.abbreviatedDayNames : culture.dayNames)[value.dayOfWeek()];
        break;
    case 'M':
        if (t.count <= 2) AppendPadded(out, value.month(), t.count);
        else out += (t.count == 3 ? culture.abbreviatedMonthNames : culture.monthNames)[value.month() - 1];
        break;
    // For 2005, "y" gives "5", "yy" gives "05" and "yyyyy" gives "02005".
    case 'y': AppendPadded(out, t.count <= 2 ? value.year() % 100 : value.year(), t.count); break;
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    case 'h': AppendPadded(out, value.hour() % 12 == 0 ? 12 : value.hour() % 12, two); break;
    case 'H': AppendPadded(out, value.hour(), two); break;
    case 'm': AppendPadded(out, value.minute(), two); break;
    case 's': AppendPadded(out, value.second(), two); break;
    case 'f':
    case 'F':
        // A tick is a ten-millionth of a second, so there are no digits past the seventh.
        if (t.count > kMaxFractionDigits) return false;
        AppendFraction(out, value, t);
        break;
    case 't': AppendDesignator(out, value, t.count, culture); break;
    default: return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> TryFormatDateTime(const DateTime& value, std::string_view pattern, const Culture& culture) {
    const auto expanded = DateTimePattern::Expand(pattern, culture);
    if (!expanded) return std::nullopt;
    const auto parsed = DateTimePattern::Parse(*expanded);
    if (!parsed) return std::nullopt;
    std::string out;
    for (const auto& token : parsed->tokens) {
        if (!AppendToken(out, value, token, culture)) return std::nullopt;
    }
    return out;
}

std::string FormatDateTime(const DateTime& value, std::string_view pattern, const Culture& culture) {
    return TryFormatDateTime(value, pattern, culture).value_or(std::string(pattern));
}

// The invariant culture keeps the text the same whatever culture is current. The result is
// dereferenced unchecked, so "s" must remain a pattern that expands and parses.
std::string ToStoredText(const DateTime& value) { return *TryFormatDateTime(value, "s", Culture::Invariant()); }

}  // namespace engine
