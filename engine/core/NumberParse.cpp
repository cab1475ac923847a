/*
 * Reads numbers written in a culture's notation and gives nullopt on any fault, never a partial
 * result. Whole numbers go through ParseWhole, which gathers a sign and a 64-bit magnitude, and
 * then InRange, which fits them to the target type. Real numbers are rewritten by PlainDecimal
 * into the form from_chars expects. Both ways trim white space and take the sign first, so neither
 * digit reader sees them.
 */
#include "engine/core/NumberParse.h"

#include <charconv>
#include <limits>
#include <string>

namespace engine {
namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view TrimWhite(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

bool TakePrefix(std::string_view& text, std::string_view prefix) {
    // An empty prefix must not match: with an empty group separator PlainDecimal would loop
    // forever without consuming anything.
    if (prefix.empty() || !text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Removes a leading sign; true when it was the negative one.
bool TakeSign(std::string_view& text, const Culture& culture) {
    if (TakePrefix(text, culture.negativeSign)) return true;
    TakePrefix(text, "+");
    return false;
}

struct Whole {
    bool negative = false;
    std::uint64_t magnitude = 0;
};

std::optional<Whole> ParseWhole(std::string_view text, const Culture& culture) {
    text = TrimWhite(text);
    Whole w;
    w.negative = TakeSign(text, culture);
    // Catches blank text and a lone sign. A space between sign and digits fails in the loop below.
    if (text.empty()) return std::nullopt;
    for (char c : text) {
        if (!IsDigit(c)) return std::nullopt;
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests before multiplying, as the product could wrap. With 1844674407370955161 read so
        // far, a next digit 5 still fits and 6 does not.
        if (w.magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return std::nullopt;
        w.magnitude = w.magnitude * 10 + digit;
    }
    return w;
}

template <typename T>
std::optional<T> InRange(const std::optional<Whole>& w) {
    if (!w) return std::nullopt;
    using Limits = std::numeric_limits<T>;
    if (!w->negative) {
        if (w->magnitude > static_cast<std::uint64_t>(Limits::max())) return std::nullopt;
        return static_cast<T>(w->magnitude);
    }
    // Lets "-0" through for unsigned types, which refuse every other negative.
    if (w->magnitude == 0) return T{0};
    if constexpr (!Limits::is_signed) {
        return std::nullopt;
    } else {
        // |min| is max + 1.
        if (w->magnitude > static_cast<std::uint64_t>(Limits::max()) + 1) return std::nullopt;
        // Subtracting 1 before negating keeps the smallest value in range: for magnitude 2^63 it
        // negates 2^63 - 1 and takes one more away. For 5 it computes -4 - 1.
        return static_cast<T>(-static_cast<std::int64_t>(w->magnitude - 1) - 1);
    }
}

// The digits of `text` (after a sign) in the plain form from_chars reads:
// group separators dropped, the decimal separator as '.'. Empty on a fault.
std::string PlainDecimal(std::string_view text, const Culture& culture) {
    std::string out;
    bool digits = false, point = false;
    // Group separators are dropped only after a digit and before the decimal point, and their
    // spacing is not checked: with ',' as the separator "12,34" reads as 1234.
    while (!text.empty() && text.front() != 'e' && text.front() != 'E') {
        if (IsDigit(text.front())) {
            out += text.front();
            digits = true;
            text.remove_prefix(1);
        } else if (!point && TakePrefix(text, culture.decimalSeparator)) {
            out += '.';
            point = true;
        } else if (!point && digits && TakePrefix(text, culture.groupSeparator)) {
        } else {
            return {};
        }
    }
    // Refuses a lone decimal point or a text starting with the exponent mark.
    if (!digits) return {};
    if (text.empty()) return out;
    out += 'e';
    text.remove_prefix(1);
    if (TakePrefix(text, culture.negativeSign)) out += '-';
    else TakePrefix(text, "+");
    // An exponent mark needs at least one digit after it, so "1e" and "1e-" fail.
    if (text.empty()) return {};
    for (char c : text) {
        if (!IsDigit(c)) return {};
        out += c;
    }
    return out;
}

template <typename T>
std::optional<T> ParseReal(std::string_view text, const Culture& culture) {
    text = TrimWhite(text);
    const bool negative = TakeSign(text, culture);
    const std::string plain = PlainDecimal(text, culture);
    if (plain.empty()) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // A value out of range, such as "1e999", is a fault and does not become infinity.
    if (ec != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
    // The sign is applied last, so "-0" gives negative zero.
    return negative ? -value : value;
}

}  // namespace

std::optional<std::int32_t> ParseInt32(std::string_view text, const Culture& culture) {
    return InRange<std::int32_t>(ParseWhole(text, culture));
}

std::optional<std::uint32_t> ParseUInt32(std::string_view text, const Culture& culture) {
    return InRange<std::uint32_t>(ParseWhole(text, culture));
}

std::optional<std::int64_t> ParseInt64(std::string_view text, const Culture& culture) {
    return InRange<std::int64_t>(ParseWhole(text, culture));
}

std::optional<double> ParseDouble(std::string_view text, const Culture& culture) {
    return ParseReal<double>(text, culture);
}

std::optional<float> ParseFloat(std::string_view text, const Culture& culture) {
    // Parsed straight to float, which avoids rounding twice by way of double.
    return ParseReal<float>(text, culture);
}

}  // namespace engine
