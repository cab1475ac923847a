#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Format.h"

namespace Tarnwick::Extensions {

// The game's number texts, minute texts, Base64 text coding and separated-field
// readers. Numbers use the current culture's separators.
class StringExtension {
public:
    // The text of `key` in the "normal_regions" string table, with an empty
    // default: a missing text shows its key.
    static std::string Localized(std::string_view key);
    // The localised pattern of `key` with the arguments put in.
    template <typename... Args>
    static std::string LocalizedFormat(std::string_view key, const Args&... args) {
        return engine::Format(Localized(key), args...);
    }

    // "{0:N0}": digits grouped by three, halves rounded away from zero.
    static std::string ToLongString(std::int32_t n);
    static std::string ToLongString(std::int64_t n);
    // From a million on with one decimal and k, M, B or T; below it "{0:N0}".
    static std::string ToLongString(double n);
    // From a thousand on with at most one decimal and k, whole M, B or T.
    static std::string ToShortString(std::int64_t n);
    // From a million on with one decimal and k or M.
    static std::string ToShortString(std::int32_t n);
    // From 10^12 on with one decimal and B or T.
    static std::string ToMiddleString(std::int64_t n);
    // Always with one decimal and a suffix: k below a billion (0 gives 0.0k).
    static std::string ToMiniString(std::int64_t n);
    // As ToShortString(int64) from a million on, but the one decimal is cut, not rounded.
    static std::string ToShortStringLower(std::int64_t n);
    // x with its whole part grouped and exactly `digits` decimals, cut (not
    // rounded) from the shortest text that reads back as x.
    static std::string ToShortString(double x, int digits);
    // step * ceil(source / step), the quotient in single precision; 0 for step 0.
    static std::int32_t CeilToIntEx(std::int32_t source, std::int32_t step);

    // "numbers_minute" under an hour, else "numbers_hours" with the hours as a decimal.
    static std::string ToNumbersMinutes(std::int32_t minutes);
    static std::string ToNumbersMinutes(std::int64_t minutes);

    // Base64 of the text's UTF-8 bytes (an ill-formed piece as U+FFFD); "" for "".
    static std::string TOBase64(std::string_view text);
    static std::string TOBase64(std::int32_t n);
    // The decoded text, ill-formed UTF-8 read as U+FFFD; "" for "" and for
    // text that is not Base64. It never throws.
    static std::string FromBase64(std::string_view text);
    // The same, telling text that is not Base64 (nullopt) from an empty text.
    static std::optional<std::string> TryFromBase64(std::string_view text);

    // Field `index` of the line split at every separator (empty fields kept),
    // trimmed of white space; "" when there is no such field.
    static std::string ReadSplitString(std::string_view line, int index, char separator = ',');
    // The field read as a number (white space and a sign allowed, decimals in
    // the current culture); 0 when it is missing or does not parse.
    static std::int32_t ReadSplit32(std::string_view line, int index, char separator = ',');
    static float ReadSplitFloat(std::string_view line, int index, char separator = ',');
    // True with the value when the field exists and parses; else false and 0.
    static bool TryReadSplit32(std::string_view line, int index, std::int32_t& value, char separator = ',');
    static bool TryReadSplitUint(std::string_view line, int index, std::uint32_t& value, char separator = ',');
};

}  // namespace Tarnwick::Extensions
