/*
 * Turns calendar parts into a single tick count and back, and does date arithmetic on that count.
 * The constructor clamps bad parts before converting them; year, month and day are not stored, so
 * each of their accessors runs the reverse conversion anew. Adding ticks works on the count
 * directly, while adding months goes through the calendar parts and puts the time of day back
 * afterwards.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::TicksPerDay;
constexpr int kMaxYear = 9999;

struct Civil {
    int year, month, day;
};

// Days since 0001-01-01 of a civil date (after H. Hinnant's days_from_civil,
// with eras of 400 years starting on 1 March).
std::int64_t DaysFromCivil(int year, int month, int day) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // keeps it from shifting other months.
    const int y = month <= 2 ? year - 1 : year;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    // With March as month 0, the fraction yields the days before each month: 0, 31, 61, 92. 1
    // January of year 1 gives 306, which the final -306 brings to day 0.
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 0000-03-01 is day -306 of our count.
    return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 306;
}

Civil CivilFromDays(std::int64_t days) {
    const std::int64_t z = days + 306;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int dayOfEra = static_cast<int>(z - era * 146097);
    // Taking out the leap days first keeps the last day of a leap year in its own year: day 146096
    // becomes 145999, and dividing by 365 gives 399 rather than 400.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Inverts the month fraction of DaysFromCivil: day 31 gives month 1, April, and the next line
    // makes it the 1st.
    const int mp = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const int month = mp < 10 ? mp + 3 : mp - 9;
    // Undoes the shift of January and February into the previous year.
    const int year = static_cast<int>(era * 400) + yearOfEra + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

Civil CivilOf(std::int64_t ticks) { return CivilFromDays(ticks / kTicksPerDay); }

std::int64_t TicksOf(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return DaysFromCivil(year, month, day) * kTicksPerDay + hour * TimeSpan::TicksPerHour +
           minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
           millisecond * TimeSpan::TicksPerMillisecond;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // The parts are tested together first, so valid input is neither logged nor changed.
    if (!IsValid(year, month, day, hour, minute, second, millisecond)) {
        Log::Warning("DateTime: parts out of range (" + std::to_string(year) + "-" + std::to_string(month) + "-" +
                     std::to_string(day) + " " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                     std::to_string(second) + "." + std::to_string(millisecond) + "), clamped");
        year = std::clamp(year, 1, kMaxYear);
        month = std::clamp(month, 1, 12);
        // Must follow the clamps of year and month, which decide how long the month is: 30
        // February 2023 becomes the 28th.
        day = std::clamp(day, 1, DaysInMonth(year, month));
        hour = std::clamp(hour, 0, 23);
        minute = std::clamp(minute, 0, 59);
        second = std::clamp(second, 0, 59);
        millisecond = std::clamp(millisecond, 0, 999);
    }
    ticks_ = TicksOf(year, month, day, hour, minute, second, millisecond);
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    return FromTicksUnchecked(std::clamp<std::int64_t>(ticks, 0, MaxTicks));
}

// Century years are leap only when divisible by 400, so 2000 is and 1900 is not.
bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    return year >= 1 && year <= kMaxYear && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 &&
           second >= 0 && second <= 59 && millisecond >= 0 && millisecond <= 999;
}

int DateTime::year() const { return CivilOf(ticks_).year; }
int DateTime::month() const { return CivilOf(ticks_).month; }
int DateTime::day() const { return CivilOf(ticks_).day; }

// 0001-01-01 was a Monday.
int DateTime::dayOfWeek() const { return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7); }

int DateTime::dayOfYear() const {
    // The difference is 0 on 1 January, hence the added one.
    return static_cast<int>(ticks_ / kTicksPerDay - DaysFromCivil(year(), 1, 1)) + 1;
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Both operands lie within [-(MaxTicks + 1), MaxTicks] after the clamp, so the sum cannot overflow.
    const std::int64_t step = std::clamp<std::int64_t>(ticks, -MaxTicks - 1, MaxTicks);
    // FromTicks clamps the sum, so a step past either end stops at that end.
    return FromTicks(ticks_ + step);
}

DateTime DateTime::AddMonths(int months) const {
    const Civil c = CivilOf(ticks_);
    // Months since year 0, in 64 bits so that a large argument cannot overflow. 31 January 2023
    // plus one month is 24277, which splits into 2023 and month 2, and the day drops to 28.
    const std::int64_t index = static_cast<std::int64_t>(c.year) * 12 + (c.month - 1) + months;
    // January of year 1 is index 12 and December 9999 is 119999. Beyond these the end of the
    // calendar is returned whole, without the original time of day.
    if (index < 12) return MinValue();
    if (index >= (kMaxYear + 1) * 12) return MaxValue();
    const int year = static_cast<int>(index / 12);
    const int month = static_cast<int>(index % 12) + 1;
    const int day = std::min(c.day, DaysInMonth(year, month));
    return FromTicksUnchecked(DaysFromCivil(year, month, day) * kTicksPerDay + ticks_ % kTicksPerDay);
}

}  // namespace engine
