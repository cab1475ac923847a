#pragma once
#include <string>

#include "engine/core/DateTime.h"

namespace Tarnwick::Extensions {

// Date stamps and week starts of a civil date-time.
class DateTimeExtensions {
public:
    // "2024-03-05".
    static std::string ToShortDateString2(const engine::DateTime& value);
    // "2024-03-05 13:05:09".
    static std::string ToLongDateString2(const engine::DateTime& value);
    // Hour, minute, second and millisecond, each with at least two digits: "13-05-09-07".
    static std::string ToLongHourString(const engine::DateTime& value);
    // Midnight of the Monday on or before the day.
    static engine::DateTime WeekStartMonday(const engine::DateTime& value);
    // Midnight of the Sunday before the day: a Sunday gives the one a week earlier.
    static engine::DateTime WeekStartSunday(const engine::DateTime& value);
    // The week counted from the week of Monday 30 December 2019 (week 1);
    // weeks before it count 0 and below.
    static int WeekNumber(const engine::DateTime& value);
};

}  // namespace Tarnwick::Extensions
