#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Culture.h"
#include "engine/core/FormatArg.h"

namespace engine {

// Writes a value as the .NET ToString(pattern) of its type does, with the given
// culture's separators. Standard specifiers: D (whole numbers), N, F, P, G and
// X (whole numbers), each with an optional precision up to 99; anything else is
// a custom pattern of '0', '#', '.', ',', '%', quoted or escaped literals.
//
// Rounding is half away from zero. N, F, P and G round the exact binary value
// (1.005 is 1.00499999... so "F2" gives "1.00"); custom patterns first take 15
// significant digits (7 for float), so "0.00" of 1.005 gives "1.01". Texts and
// truth values ignore the pattern; date-times follow TryFormatDateTime. A
// rounded zero never shows a minus sign.
//
// nullopt when the pattern does not apply: an unknown letter, D or X of a
// fractional number, a custom pattern with exponents or ';' sections.
std::optional<std::string> TryFormatNumber(const FormatArg& value, std::string_view pattern, const Culture& culture);

// As TryFormatNumber; a pattern that does not apply comes back unchanged, so a
// faulty pattern shows up on screen instead of failing.
std::string FormatNumber(const FormatArg& value, std::string_view pattern, const Culture& culture = Culture::Current());

}  // namespace engine
