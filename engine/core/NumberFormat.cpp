/*
 * Turns a typed value and a pattern into text under a culture's rules. TryFormatNumber picks a
 * path by the kind of value; whole numbers and floating ones then split again by whether the
 * pattern parses as a standard one, with other non-empty patterns going to the custom formatter.
 * The shared helpers work on a DecimalNumber, whose scale says how many digits stand before the
 * decimal point. Rounding comes before any text is built, and nullopt travels up unchanged until
 * FormatNumber replaces it with the pattern.
 */
#include "engine/core/NumberFormat.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/core/CustomNumberFormat.h"
#include "engine/core/DateTimeFormat.h"
#include "engine/core/DecimalNumber.h"

namespace engine {
namespace {

constexpr int kMaxPrecision = 99;
constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

struct StandardPattern {
    char letter;     // upper case
    bool lower;      // the pattern's letter was lower case (hex digits, exponent)
    // Stays distinct from 0: "F" gives two decimals, "F0" none.
    int precision;   // -1 when none was given
};

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A standard pattern is one letter and at most nine digits; anything else is custom.
std::optional<StandardPattern> ParseStandard(std::string_view pattern) {
    // Ten characters are the letter and nine digits, so the precision always fits an int and
    // from_chars below cannot overflow.
    if (pattern.empty() || !IsAsciiLetter(pattern[0]) || pattern.size() > 10) return std::nullopt;
    if (!std::all_of(pattern.begin() + 1, pattern.end(), IsDigit)) return std::nullopt;
    StandardPattern s{static_cast<char>(std::toupper(static_cast<unsigned char>(pattern[0]))),
                   std::islower(static_cast<unsigned char>(pattern[0])) != 0, -1};
    if (pattern.size() > 1) std::from_chars(pattern.data() + 1, pattern.data() + pattern.size(), s.precision);
    return s;
}

// Integer digits of n (at least "0"), with group separators when asked.
void AppendIntegerPart(std::string& out, const DecimalNumber& n, bool grouped, const Culture& culture) {
    // No digit stands before the point, as in 0.05, yet one zero is still written.
    if (n.scale <= 0) {
        out += '0';
        return;
    }
    for (int i = 0; i < n.scale; ++i) {
        out += n.DigitAt(i);
        // Digits still to come before the point: after the first digit of 1234567 it is 6. The
        // separator thus depends on the distance to the point and not on the digits already
        // written.
        const int right = n.scale - 1 - i;
        if (grouped && IsGroupBoundary(right, culture)) out += culture.groupSeparator;
    }
}

// The unsigned fixed-point text of n, already rounded to `decimals` places.
std::string FixedText(const DecimalNumber& n, int decimals, bool grouped, const Culture& culture) {
    std::string out;
    AppendIntegerPart(out, n, grouped, culture);
    if (decimals > 0) {
        out += culture.decimalSeparator;
        // The index counts from the point and may be negative: at scale -1 the first decimal asks
        // for DigitAt(-1).
        for (int i = 0; i < decimals; ++i) out += n.DigitAt(n.scale + i);
    }
    return out;
}

// Fills a culture's sign layout, where 'n', '-' and '%' are placeholders: "-n %" with 12.50 gives
// "-12.50 %" if the culture's symbols are the plain ones. The number goes in whole, so its own
// characters are not taken for placeholders.
std::string ApplyPattern(std::string_view pattern, const std::string& number, const Culture& culture) {
    std::string out;
    for (char c : pattern) {
        if (c == 'n') out += number;
        else if (c == '-') out += culture.negativeSign;
        else if (c == '%') out += culture.percentSymbol;
        else out += c;
    }
    return out;
}

std::string Signed(const DecimalNumber& n, std::string text, const Culture& culture) {
    return n.negative ? culture.negativeSign + text : text;
}

// "G": fixed unless the point lies beyond maxDigits or before 0.0001.
std::string GeneralText(const DecimalNumber& n, int maxDigits, bool lowerE, const Culture& culture) {
    // 0.0001 has scale -3 and stays fixed; 0.00001 has scale -4 and becomes "1E-05".
    const bool scientific = n.scale > maxDigits || n.scale < -3;
    const int pointAt = scientific ? 1 : n.scale;
    std::string out;
    if (pointAt > 0) {
        for (int i = 0; i < pointAt; ++i) out += n.DigitAt(i);
    } else {
        out += '0';
    }
    const int fraction = static_cast<int>(n.digits.size()) - std::max(pointAt, 0);
    if (fraction > 0) {
        out += culture.decimalSeparator;
        // A negative scale is the number of zeros between the point and the first digit: -3 for
        // 0.0001.
        out.append(static_cast<std::size_t>(std::max(-pointAt, 0)), '0');
        out.append(n.digits, static_cast<std::size_t>(std::max(pointAt, 0)));
    }
    if (scientific) {
        const int power = n.scale - 1;
        out += lowerE ? 'e' : 'E';
        out += power < 0 ? culture.negativeSign : std::string("+");
        // The exponent has at least two digits, as in "E+05".
        if (std::abs(power) < 10) out += '0';
        out += std::to_string(std::abs(power));
    }
    return Signed(n, out, culture);
}

std::optional<std::string> FormatDecimal(DecimalNumber n, const StandardPattern& s, int naturalDigits,
                                         const Culture& culture) {
    const int p = s.precision;
    switch (s.letter) {
    case 'N':
    case 'F': {
        const int decimals = p < 0 ? 2 : p;
        // RoundTo counts digits from the first one, so the places before the point are added:
        // 12.345 under "F2" has scale 2 and keeps 4 digits. The sign is read only afterwards,
        // because -0.001 rounds to a zero that shows no minus.
        n.RoundTo(n.scale + decimals);
        const std::string text = FixedText(n, decimals, s.letter == 'N', culture);
        if (!n.negative) return text;
        return s.letter == 'N' ? ApplyPattern(culture.numberNegativePattern, text, culture)
                               : culture.negativeSign + text;
    }
    case 'P': {
        const int decimals = p < 0 ? 2 : p;
        // Multiplies by 100 by moving the point, which adds no rounding error: 0.125 goes from
        // scale 0 to 2 and reads 12.5. Zero is left alone, since a scale of 2 would print two
        // integer digits.
        if (!n.IsZero()) n.scale += 2;
        n.RoundTo(n.scale + decimals);
        const std::string text = FixedText(n, decimals, true, culture);
        return ApplyPattern(n.negative ? culture.percentNegativePattern : culture.percentPositivePattern, text,
                            culture);
    }
    case 'G': {
        const int maxDigits = p > 0 ? p : naturalDigits;
        n.RoundTo(maxDigits);
        return GeneralText(n, maxDigits, s.lower, culture);
    }
    default:
        // Letters with no case here, among them D and X for a fractional number, count as not
        // applicable.
        return std::nullopt;
    }
}

std::string DigitsOf(std::uint64_t magnitude, int base, bool lower, int minDigits) {
    std::array<char, 72> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, base);
    std::string text(buffer.data(), result.ptr);
    if (!lower) std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    });
    // A precision of -1 pads nothing. The signed comparison matters: as an unsigned value -1 would
    // be huge.
    if (static_cast<int>(text.size()) < minDigits)
        text.insert(0, static_cast<std::size_t>(minDigits) - text.size(), '0');
    return text;
}

std::optional<std::string> FormatWhole(const FormatArg& value, std::string_view pattern, const Culture& culture) {
    const bool isSigned = value.GetKind() == FormatArg::Kind::Int;
    const DecimalNumber n = isSigned ? DecimalNumber::FromInt(value.Int()) : DecimalNumber::FromUInt(value.UInt());
    const auto s = ParseStandard(pattern);
    if (!pattern.empty() && !s) return FormatCustomNumber(n, pattern, culture);
    const StandardPattern standard = s.value_or(StandardPattern{'G', false, -1});
    const std::uint64_t raw = isSigned ? static_cast<std::uint64_t>(value.Int()) : value.UInt();
    // Negating in unsigned arithmetic also works for the smallest 64-bit integer, whose positive
    // value a signed type cannot hold. For -5, raw is 2^64 - 5 and 0 - raw is 5.
    const std::uint64_t magnitude = isSigned && value.Int() < 0 ? 0 - raw : raw;
    // Plain "G" and "G0" write every digit like "D", so they never switch to an exponent.
    if (standard.letter == 'D' || (standard.letter == 'G' && standard.precision <= 0))
        return Signed(n, DigitsOf(magnitude, 10, false, standard.precision), culture);
    if (standard.letter == 'X') {
        // Negative numbers show their two's complement in their own width.
        std::uint64_t bits = raw;
        // Cuts the sign-extended value to its own width: -1 with 32 bits gives FFFFFFFF. A shift
        // by 64 would be undefined, so full-width values skip the mask.
        if (value.Bits() < 64) bits &= (std::uint64_t{1} << value.Bits()) - 1;
        return DigitsOf(bits, 16, standard.lower, standard.precision);
    }
    return FormatDecimal(n, standard, static_cast<int>(n.digits.size()), culture);
}

std::optional<std::string> FormatFloating(const FormatArg& value, std::string_view pattern, const Culture& culture) {
    const double v = value.Double();
    // NaN and the infinities have no digits, so they are answered before any conversion and
    // whatever the pattern.
    if (std::isnan(v)) return std::string("NaN");
    if (std::isinf(v)) return v < 0 ? culture.negativeSign + "Infinity" : std::string("Infinity");
    const int customDigits = value.IsFloat() ? kFloatDigits : kDoubleDigits;
    const auto s = ParseStandard(pattern);
    if (!pattern.empty() && !s) {
        DecimalNumber n = DecimalNumber::Exact(v);
        n.RoundTo(customDigits);
        return FormatCustomNumber(n, pattern, culture);
    }
    if (!s || (s->letter == 'G' && s->precision <= 0)) {
        const DecimalNumber n = DecimalNumber::Shortest(v, value.IsFloat());
        // The shortest exact text of a double can need 17 digits, so the limit rises with it and
        // such a number is not forced into an exponent. 1e15 has one digit and scale 16, above the
        // limit of 15, and gives "1E+15".
        return GeneralText(n, std::max(static_cast<int>(n.digits.size()), customDigits), s && s->lower, culture);
    }
    return FormatDecimal(DecimalNumber::Exact(v), *s, customDigits, culture);
}

}  // namespace

std::optional<std::string> TryFormatNumber(const FormatArg& value, std::string_view pattern, const Culture& culture) {
    // Asked for numeric kinds only, so a truth value or text is never refused for its pattern.
    const auto tooPrecise = [&] {
        const auto s = ParseStandard(pattern);
        return s && s->precision > kMaxPrecision;
    };
    switch (value.GetKind()) {
    case FormatArg::Kind::Int:
    case FormatArg::Kind::UInt:
        if (tooPrecise()) return std::nullopt;
        return FormatWhole(value, pattern, culture);
    case FormatArg::Kind::Double:
        if (tooPrecise()) return std::nullopt;
        return FormatFloating(value, pattern, culture);
    case FormatArg::Kind::Bool:
        return std::string(value.Bool() ? "True" : "False");
    case FormatArg::Kind::DateTime:
        return TryFormatDateTime(value.Date(), pattern, culture);
    case FormatArg::Kind::String:
        break;
    }
    return value.Text();
}

std::string FormatNumber(const FormatArg& value, std::string_view pattern, const Culture& culture) {
    return TryFormatNumber(value, pattern, culture).value_or(std::string(pattern));
}

}  // namespace engine
