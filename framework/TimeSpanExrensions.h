#pragma once
#include <string>
#include <string_view>

#include "engine/core/TimeSpan.h"

namespace Tarnwick::Extensions {

// Texts of time spans: remaining times and "time since" texts. Patterns with
// words come from the string table (StringExtension::Localized).
class TimeSpanExrensions {
public:
    // "00:00" when negative; under a day "hh:mm:ss", or "mm:ss" when the hours
    // part is 0; from a day on "numbers_day_hours", or "numbers_day_minutes"
    // when the hours part is 0.
    static std::string ToLongString(engine::TimeSpan span);
    // "00:00" when negative; "numbers_days" from two days on, "number_days" with 1
    // for one day, "numbers_hours" with the hours part, else "mm:ss".
    static std::string ToShortString(engine::TimeSpan span);
    // Whole days, hours or minutes ago ("numbers_days_ago" ...); under a minute,
    // and for a negative span, the text of `fallbackKey`.
    static std::string ToAgo(engine::TimeSpan span, std::string_view fallbackKey);
};

}  // namespace Tarnwick::Extensions
