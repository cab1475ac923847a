#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Culture.h"

namespace engine {

// Reads numbers as the .NET Parse of their type does with its default styles,
// with the given culture's signs and separators. White space (tab to carriage
// return, space) may stand before and after the number; nothing else may.
//
// Whole numbers: an optional sign ('+' or the culture's negative sign), then
// decimal digits only. nullopt for anything else or a value outside the type.
std::optional<std::int32_t> ParseInt32(std::string_view text, const Culture& culture = Culture::Current());
std::optional<std::uint32_t> ParseUInt32(std::string_view text, const Culture& culture = Culture::Current());
std::optional<std::int64_t> ParseInt64(std::string_view text, const Culture& culture = Culture::Current());

// Decimals: an optional sign, digits with group separators after the first
// digit of the whole part, the decimal separator, more digits, an exponent
// ("e-3"); at least one digit. Rounded to the nearest value of the type.
// nullopt for a value beyond the type's range either way (too large, or too
// small to tell from 0), and for the words for infinity and not-a-number.
std::optional<double> ParseDouble(std::string_view text, const Culture& culture = Culture::Current());
std::optional<float> ParseFloat(std::string_view text, const Culture& culture = Culture::Current());

}  // namespace engine
