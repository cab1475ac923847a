#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Culture.h"
#include "engine/core/DateTime.h"

namespace engine {

// Writes a date-time as the .NET DateTime.ToString(pattern) does, with the
// culture's names and patterns. Custom specifiers: d dd (day), ddd dddd (day
// name), M MM (month), MMM MMMM (month name), y yy (year of the century),
// yyyy, h hh (12-hour), H HH, m mm, s ss, f.. (fraction, up to 7), F.. (the
// same without trailing zeros, dropping a '.' before it when nothing is left),
// t (first letter of the AM/PM designator), tt; quoted or backslash-escaped
// text and every other character are literal ("MMM dd, yyyy", "HH:mm",
// "h:mm tt"). '/' and ':' are literal too: the culture's patterns spell out
// their own separators. One-letter patterns are standard (DateTimePattern::
// Expand): "d" is the short date, so the day alone is "%d".
//
// nullopt for a pattern that does not apply: an unknown one-letter pattern, an
// unclosed quote, more than seven fraction digits.
std::optional<std::string> TryFormatDateTime(const DateTime& value, std::string_view pattern, const Culture& culture);

// As TryFormatDateTime; a pattern that does not apply comes back unchanged.
std::string FormatDateTime(const DateTime& value, std::string_view pattern,
                           const Culture& culture = Culture::Current());

// The one form stored texts use, "yyyy-MM-ddTHH:mm:ss", the same in every culture.
std::string ToStoredText(const DateTime& value);

// Reads a date-time text, tolerantly: the stored form, also with a space for
// the 'T', without seconds, with a fraction of a second ("2024-03-05 13:05:00.25")
// or as a date alone; then the general forms (short date with the long or short
// time, or alone) of `culture`, of the other built-in cultures and of the
// invariant one, in that order, so "3/5/2024 1:05:00 PM" reads in en-US. Names
// and designators match without regard to ASCII case; spaces are free
// around separators. nullopt when nothing matches or the date does not exist.
std::optional<DateTime> ParseDateTime(std::string_view text, const Culture& culture = Culture::Current());

}  // namespace engine
