/*
 * Turns integers and floating-point values into decimal digits with a scale, and rounds them. The
 * factories print the magnitude with std::to_chars and hand the text to FromFixedText, which
 * places the decimal point. Trim ends both that path and RoundTo's digit rounding, keeping the
 * digits free of outer zeros and zero in a single form.
 */
#include "engine/core/DecimalNumber.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

void Trim(DecimalNumber& n) {
    const std::size_t first = n.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        n.digits.clear();
        n.scale = 0;
        n.negative = false;
        return;
    }
    n.digits.erase(0, first);
    // Each leading zero dropped moves the point: "00250" with scale 3 (002.50) becomes "25" with
    // scale 1, still 2.5. Trailing zeros do not affect the scale.
    n.scale -= static_cast<int>(first);
    n.digits.erase(n.digits.find_last_not_of('0') + 1);
}

// Reads a plain "ddd.ddd" text (no sign, no exponent).
DecimalNumber FromFixedText(std::string_view text, bool negative) {
    DecimalNumber n;
    n.negative = negative;
    const std::size_t point = text.find('.');
    n.digits.assign(text.substr(0, point));
    // The scale is the number of digits before the point: "0.05" gives "005" with scale 1, which
    // Trim turns into "5" with scale -1.
    n.scale = static_cast<int>(n.digits.size());
    if (point != std::string_view::npos) n.digits.append(text.substr(point + 1));
    Trim(n);
    return n;
}

}  // namespace

DecimalNumber DecimalNumber::FromUInt(std::uint64_t value) {
    // The largest 64-bit value has 20 digits, so it fits.
    std::array<char, 24> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return FromFixedText(std::string_view(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())),
                         false);
}

DecimalNumber DecimalNumber::FromInt(std::int64_t value) {
    // Negate in unsigned arithmetic so that the lowest value does not overflow.
    const auto magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    DecimalNumber n = FromUInt(magnitude);
    n.negative = value < 0;
    return n;
}

DecimalNumber DecimalNumber::Exact(double value) {
    // Infinities and NaN come back as zero too, so a caller has to handle them beforehand.
    if (value == 0 || !std::isfinite(value)) return {};
    // value = m x 2^(e - 53) with a 53-bit m, so 53 - e fraction digits hold it
    // exactly; every double is a multiple of 2^-1074.
    int exponent = 0;
    std::frexp(value, &exponent);
    const int fractionDigits = std::clamp(53 - exponent, 0, 1074);
    // Room for the longest cases: 309 digits before the point for the largest doubles, or "0." and
    // 1074 digits for the smallest.
    std::array<char, 1600> buffer{};
    const double magnitude = std::fabs(value);
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::fixed, fractionDigits);
    return FromFixedText(std::string_view(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data())),
                         std::signbit(value));
}

DecimalNumber DecimalNumber::Shortest(double value, bool asFloat) {
    if (value == 0 || !std::isfinite(value)) return {};
    std::array<char, 64> buffer{};
    char* const end = buffer.data() + buffer.size();
    const double magnitude = std::fabs(value);
    const auto result = asFloat
        ? std::to_chars(buffer.data(), end, static_cast<float>(magnitude), std::chars_format::scientific)
        : std::to_chars(buffer.data(), end, magnitude, std::chars_format::scientific);
    // "d.ddde+XX"
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t e = text.find('e');
    int power = 0;
    // std::from_chars accepts a '-' but not a '+', so the plus sign is skipped.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), power);
    DecimalNumber n = FromFixedText(text.substr(0, e), std::signbit(value));
    // "1.25e+03" gives "125" with scale 1, then scale 4: 0.125 x 10^4 = 1250.
    n.scale += power;
    return n;
}

void DecimalNumber::RoundTo(int count) {
    if (count >= static_cast<int>(digits.size())) return;
    if (count < 0) {
        *this = {};
        return;
    }
    const auto keep = static_cast<std::size_t>(count);
    // The first dropped digit alone decides, and the sign is not looked at.
    const bool up = digits[keep] >= '5';
    digits.resize(keep);
    if (up) {
        while (!digits.empty() && digits.back() == '9') digits.pop_back();
        // All kept digits were nines, or none were kept: 9.96 to two digits goes from "99" to "1"
        // with scale 2, which is 10. Otherwise the last digit that is not 9 goes up, as "1996" to
        // three digits gives "2".
        if (digits.empty()) {
            digits = "1";
            ++scale;
        } else {
            ++digits.back();
        }
    }
    Trim(*this);
}

}  // namespace engine
