#pragma once
#include <compare>
#include <cstdint>

#include "engine/core/TimeSpan.h"

namespace engine {

// A civil date and time of the proleptic Gregorian calendar, 0001-01-01 to
// 9999-12-31, counted in ticks of 100 ns since 0001-01-01 00:00. It carries no
// zone: whether it is local or UTC time is the caller's knowledge, and the
// WallClock converts between the two. All arithmetic is civil (a day is always
// 24 hours), so midnight ticks never shift on daylight-saving days.
//
// Parts out of range (month 13, 30 February) are clamped into range with a log
// line; results beyond either end of the calendar are clamped to that end.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return FromTicksUnchecked(MaxTicks); }
    // Clamped into the calendar's range.
    static DateTime FromTicks(std::int64_t ticks);

    static bool IsLeapYear(int year);
    // 0 for a month outside 1..12.
    static int DaysInMonth(int year, int month);
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                        int millisecond = 0);

    constexpr std::int64_t ticks() const { return ticks_; }
    int year() const;
    int month() const;
    int day() const;
    int hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
    int minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
    int second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
    int millisecond() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000); }
    // 0 Sunday .. 6 Saturday.
    int dayOfWeek() const;
    // 1 .. 366.
    int dayOfYear() const;
    // Midnight of the same day.
    DateTime date() const { return FromTicksUnchecked(ticks_ - ticks_ % TimeSpan::TicksPerDay); }
    TimeSpan timeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

    DateTime Add(TimeSpan span) const { return AddTicks(span.ticks()); }
    DateTime AddTicks(std::int64_t ticks) const;
    // Fractions round to the nearest millisecond.
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime AddMilliseconds(double milliseconds) const { return Add(TimeSpan::FromMilliseconds(milliseconds)); }
    // The same day of the month, or the month's last day when it is shorter
    // (31 January plus one month is 28 or 29 February); the time of day is kept.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.ticks()); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr auto operator<=>(const DateTime&) const = default;

private:
    static constexpr DateTime FromTicksUnchecked(std::int64_t ticks) {
        DateTime d;
        d.ticks_ = ticks;
        return d;
    }

    std::int64_t ticks_ = 0;
};

}  // namespace engine
