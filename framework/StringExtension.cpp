/*
 * Formats numbers for display, converts text to and from Base64, and reads fields out of separated
 * lines. Most short forms hand their own table of thresholds to Tiered, so one number can look
 * different from method to method. The field readers all go through ReadSplitString, which finds
 * and trims the field; the numeric ones then parse that text and fall back to 0. Text that is not
 * valid Base64 gives nullopt or an empty string, depending on the method called.
 */
#include "framework/StringExtension.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <span>

#include "engine/core/Base64.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/NumberParse.h"
#include "engine/core/Utf8.h"
#include "ui_kit/LocalizationHelper.h"

namespace Tarnwick::Extensions {
namespace {

// One row of a short-form rule: values from `min` on are divided by `divisor`
// and written with `format`.
struct Tier {
    double min;
    double divisor;
    std::string_view format;
};

// The first row that fits wins, so a table must run from its largest `min` to its smallest.
// Negative numbers and NaN reach no row with a positive `min` and take the `otherwise` format.
std::string Tiered(double n, std::span<const Tier> tiers, std::string_view otherwise, double otherwiseDivisor = 1) {
    for (const Tier& t : tiers)
        if (n >= t.min) return engine::Format(t.format, n / t.divisor);
    return engine::Format(otherwise, n / otherwiseDivisor);
}

constexpr double kThousand = 1e3, kMillion = 1e6, kBillion = 1e9, kTrillion = 1e12, kQuadrillion = 1e15;

// Char.IsWhiteSpace: the Unicode White_Space characters.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Decodes whole UTF-8 characters, since some white space takes several bytes. `begin` is set at
// the first visible character and `end` moves past each visible one, so inner spaces stay: " a b "
// gives begin 1 and end 4, which is "a b".
std::string_view TrimWhiteSpace(std::string_view text) {
    std::size_t begin = 0, end = 0, pos = 0;
    bool seen = false;
    while (pos < text.size()) {
        const std::size_t start = pos;
        const char32_t c = engine::Utf8::DecodeNext(text, pos);
        if (IsWhiteSpace(c)) continue;
        if (!seen) begin = start;
        seen = true;
        end = pos;
    }
    return seen ? text.substr(begin, end - begin) : std::string_view();
}

// Field `index` of the line, untrimmed; nullopt when the line has fewer fields.
std::optional<std::string_view> Field(std::string_view line, int index, char separator) {
    if (index < 0) return std::nullopt;
    std::size_t start = 0;
    for (int i = 0; i < index; ++i) {
        const std::size_t at = line.find(separator, start);
        if (at == std::string_view::npos) return std::nullopt;
        // May equal the line's length, which is still a valid start: in "a;b;" split at ';', field
        // 2 is empty, while field 3 does not exist and gives nullopt.
        start = at + 1;
    }
    const std::size_t end = line.find(separator, start);
    return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

}  // namespace

std::string StringExtension::Localized(std::string_view key) {
    return Localization::LocalizationHelper::Get(Localization::LocalizationHelper::kDefaultPath)->GetString(key, "");
}

std::string StringExtension::ToLongString(std::int32_t n) { return engine::Format("{0:N0}", n); }

std::string StringExtension::ToLongString(std::int64_t n) { return engine::Format("{0:N0}", n); }

std::string StringExtension::ToLongString(double n) {
    // Each threshold is a thousand times its divisor, so a suffix comes in only at four whole
    // digits: with English separators, 1,500,000 becomes "1,500.0k" while 999,999 is written in
    // full.
    static constexpr std::array<Tier, 4> tiers{{{kQuadrillion, kTrillion, "{0:N1}T"},
                                                {kTrillion, kBillion, "{0:N1}B"},
                                                {kBillion, kMillion, "{0:N1}M"},
                                                {kMillion, kThousand, "{0:N1}k"}}};
    return Tiered(n, tiers, "{0:N0}");
}

std::string StringExtension::ToShortString(std::int64_t n) {
    // The last row differs from the others in starting at its own divisor, and its format drops a
    // zero decimal: 1,500 gives "1.5k" and 2,000 gives "2k". Thousands run up to a billion, which
    // becomes "1,000M".
    static constexpr std::array<Tier, 4> tiers{{{kQuadrillion, kTrillion, "{0:N0}T"},
                                                {kTrillion, kBillion, "{0:N0}B"},
                                                {kBillion, kMillion, "{0:N0}M"},
                                                {kThousand, kThousand, "{0:0.#}k"}}};
    // Small and negative values leave here, so every number that goes on fits at least the last
    // row.
    if (n < 1000) return ToLongString(n);
    return Tiered(static_cast<double>(n), tiers, "{0:N0}");
}

std::string StringExtension::ToShortString(std::int32_t n) {
    static constexpr std::array<Tier, 2> tiers{{{kBillion, kMillion, "{0:N1}M"}, {kMillion, kThousand, "{0:N1}k"}}};
    if (n < 1000000) return ToLongString(n);
    return Tiered(n, tiers, "{0:N0}");
}

std::string StringExtension::ToMiddleString(std::int64_t n) {
    static constexpr std::array<Tier, 2> tiers{
        {{kQuadrillion, kTrillion, "{0:N1}T"}, {kTrillion, kBillion, "{0:N1}B"}}};
    // Below a trillion the integer is written in full, without passing through double;
    // 1,500,000,000,000 gives "1,500.0B".
    if (n < 1000000000000) return ToLongString(n);
    return Tiered(static_cast<double>(n), tiers, "{0:N0}");
}

std::string StringExtension::ToMiniString(std::int64_t n) {
    static constexpr std::array<Tier, 3> tiers{{{kQuadrillion, kTrillion, "{0:N1}T"},
                                                {kTrillion, kBillion, "{0:N1}B"},
                                                {kBillion, kMillion, "{0:N1}M"}}};
    // There is no full form here: whatever lies below a billion, small and negative numbers
    // included, is shown in thousands, so 500 gives "0.5k".
    return Tiered(static_cast<double>(n), tiers, "{0:N1}k", kThousand);
}

std::string StringExtension::ToShortStringLower(std::int64_t n) {
    struct Cut {
        double min, divisor;
        std::string_view suffix;
    };
    static constexpr std::array<Cut, 4> cuts{{{kQuadrillion, kTrillion, "T"},
                                              {kTrillion, kBillion, "B"},
                                              {kBillion, kMillion, "M"},
                                              {kMillion, kThousand, "k"}}};
    const auto value = static_cast<double>(n);
    // The quotient goes through the overload that cuts decimals instead of rounding: 1,999,999
    // gives "1,999.9k", where an N1 format would round up to "2,000.0k".
    for (const Cut& c : cuts)
        if (value >= c.min) return ToShortString(value / c.divisor, 1) + std::string(c.suffix);
    return ToLongString(n);
}

// Cuts the decimals from the number's text rather than rounding or scaling it, so 2.999 with two
// digits gives "2.99". Scaling would lose digits: 0.29 * 100 is slightly below 29 in a double and
// would be cut to 0.28.
std::string StringExtension::ToShortString(double x, int digits) {
    if (!std::isfinite(x)) return engine::Format("{0}", x);
    // The shortest round-trip text, never in exponent form: at most 309 whole
    // digits, or "0." and 324 decimals.
    std::array<char, 400> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));
    std::string out = engine::FormatNumber(std::trunc(x), "N0");
    if (digits <= 0) return out;
    const std::size_t point = text.find('.');
    const auto count = static_cast<std::size_t>(digits);
    std::string decimals(point == std::string_view::npos ? std::string_view() : text.substr(point + 1, count));
    // Pads with zeros to the requested count, so 2.5 with two digits gives "2.50" and a whole
    // number gets zeros too.
    decimals.resize(count, '0');
    return out + engine::Culture::Current().decimalSeparator + decimals;
}

std::int32_t StringExtension::CeilToIntEx(std::int32_t source, std::int32_t step) {
    if (step == 0) return 0;
    // Rounds toward positive infinity, so with a step of 5 a source of 7 gives ceil(1.4) * 5 = 10,
    // and -7 gives ceil(-1.4) * 5 = -5.
    const double quotient = std::ceil(static_cast<float>(source) / static_cast<float>(step));
    const double value = quotient * step;
    constexpr double lo = std::numeric_limits<std::int32_t>::min(), hi = std::numeric_limits<std::int32_t>::max();
    // The rounded value can pass the int32 range, and casting such a double is undefined, so it is
    // clamped first: the largest int32 with a step of 1000 would give 2,147,484,000.
    return static_cast<std::int32_t>(value < lo ? lo : value > hi ? hi : value);
}

std::string StringExtension::ToNumbersMinutes(std::int32_t minutes) {
    return ToNumbersMinutes(static_cast<std::int64_t>(minutes));
}

std::string StringExtension::ToNumbersMinutes(std::int64_t minutes) {
    if (minutes < 60) return LocalizedFormat("numbers_minute", minutes);
    // Hours are passed as a fraction, 90 minutes as 1.5, and the localized format decides how the
    // decimals appear.
    return LocalizedFormat("numbers_hours", static_cast<double>(minutes) / 60.0);
}

std::string StringExtension::TOBase64(std::string_view text) {
    if (text.empty()) return {};
    return engine::Base64::Encode(engine::Utf8::Sanitize(text));
}

std::string StringExtension::TOBase64(std::int32_t n) { return TOBase64(engine::Format("{0}", n)); }

// Empty input and invalid Base64 both end as "" here; TryFromBase64 tells them apart, with an
// empty string for the first and nullopt for the second.
std::string StringExtension::FromBase64(std::string_view text) { return TryFromBase64(text).value_or(""); }

std::optional<std::string> StringExtension::TryFromBase64(std::string_view text) {
    if (text.empty()) return std::string();
    std::optional<std::string> bytes = engine::Base64::DecodeToString(text);
    if (!bytes) return std::nullopt;
    return engine::Utf8::Sanitize(*bytes);
}

std::string StringExtension::ReadSplitString(std::string_view line, int index, char separator) {
    const auto field = Field(line, index, separator);
    // A missing field and a blank one both come back as "", so callers cannot tell a short line
    // from an empty column.
    return field ? std::string(TrimWhiteSpace(*field)) : std::string();
}

std::int32_t StringExtension::ReadSplit32(std::string_view line, int index, char separator) {
    // A field that does not parse looks the same as a stored 0; TryReadSplit32 reports the
    // difference.
    return engine::ParseInt32(ReadSplitString(line, index, separator)).value_or(0);
}

float StringExtension::ReadSplitFloat(std::string_view line, int index, char separator) {
    return engine::ParseFloat(ReadSplitString(line, index, separator)).value_or(0.0f);
}

bool StringExtension::TryReadSplit32(std::string_view line, int index, std::int32_t& value, char separator) {
    const auto parsed = engine::ParseInt32(ReadSplitString(line, index, separator));
    // Written on failure as well, so a default the caller put into `value` beforehand is replaced
    // by 0.
    value = parsed.value_or(0);
    return parsed.has_value();
}

bool StringExtension::TryReadSplitUint(std::string_view line, int index, std::uint32_t& value, char separator) {
    const auto parsed = engine::ParseUInt32(ReadSplitString(line, index, separator));
    value = parsed.value_or(0);
    return parsed.has_value();
}

}  // namespace Tarnwick::Extensions
