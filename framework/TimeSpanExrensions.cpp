/*
 * Builds the texts for remaining and elapsed times from an engine::TimeSpan. Days are ruled in or
 * out before the hours, minutes and seconds parts are read, and whatever lies below the units
 * shown is dropped. Clock texts are formatted here, while texts with words take their pattern from
 * StringExtension.
 */
#include "framework/TimeSpanExrensions.h"

#include <cstdint>

#include "engine/core/Format.h"
#include "framework/StringExtension.h"

namespace Tarnwick::Extensions {
namespace {

// The days part is not shown, so a caller must first rule out spans of a day or more. 65 minutes
// give 01:05:00, and 59 minutes 5 seconds give 59:05.
std::string Clock(engine::TimeSpan span) {
    if (span.hours() > 0) return engine::Format("{0:D2}:{1:D2}:{2:D2}", span.hours(), span.minutes(), span.seconds());
    return engine::Format("{0:D2}:{1:D2}", span.minutes(), span.seconds());
}

}  // namespace

std::string TimeSpanExrensions::ToLongString(engine::TimeSpan span) {
    if (span < engine::TimeSpan::Zero()) return "00:00";
    if (span.days() < 1) return Clock(span);
    // 1 day 5 h 40 min gives 1 and 5; 1 day 0 h 40 min falls through to the minutes pattern with 1
    // and 40.
    if (span.hours() > 0) return StringExtension::LocalizedFormat("numbers_day_hours", span.days(), span.hours());
    return StringExtension::LocalizedFormat("numbers_day_minutes", span.days(), span.minutes());
}

std::string TimeSpanExrensions::ToShortString(engine::TimeSpan span) {
    if (span < engine::TimeSpan::Zero()) return "00:00";
    if (span.days() >= 2) return StringExtension::LocalizedFormat("numbers_days", span.days());
    if (span.days() == 1) return StringExtension::LocalizedFormat("number_days", 1);
    if (span.hours() > 0) return StringExtension::LocalizedFormat("numbers_hours", span.hours());
    return engine::Format("{0:D2}:{1:D2}", span.minutes(), span.seconds());
}

std::string TimeSpanExrensions::ToAgo(engine::TimeSpan span, std::string_view fallbackKey) {
    // Whole units with the fraction cut off, counted in ticks so that no
    // rounding of a total can reach the next unit.
    using engine::TimeSpan;
    // Integer division cuts the rest, so 47 hours 59 minutes count as 1 day.
    const auto whole = [&](std::int64_t unit) { return static_cast<int>(span.ticks() / unit); };
    if (span.ticks() >= TimeSpan::TicksPerDay)
        return StringExtension::LocalizedFormat("numbers_days_ago", whole(TimeSpan::TicksPerDay));
    if (span.ticks() >= TimeSpan::TicksPerHour)
        return StringExtension::LocalizedFormat("numbers_hours_ago", whole(TimeSpan::TicksPerHour));
    if (span.ticks() >= TimeSpan::TicksPerMinute)
        return StringExtension::LocalizedFormat("numbers_minutes_ago", whole(TimeSpan::TicksPerMinute));
    return StringExtension::Localized(fallbackKey);
}

}  // namespace Tarnwick::Extensions
