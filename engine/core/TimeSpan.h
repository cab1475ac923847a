/*
 * Represents a duration as one signed 64-bit tick count, from which the parts, totals, comparisons
 * and arithmetic are all computed. The factories taking a double pass through FromUnits to
 * RoundToMilliseconds and so keep nothing finer than a millisecond, while FromTicks and the tick
 * constructor keep the exact count. Only the double factories saturate; elsewhere the caller must
 * keep results within 64 bits.
 */
#pragma once
#include <compare>
#include <cstdint>

namespace engine {

// A signed length of time in ticks of 100 ns. Parts (days() .. milliseconds())
// are cut toward zero, so a negative span has negative parts: -90 s is
// 0 days, 0 hours, -1 minute, -30 seconds.
class TimeSpan {
public:
    // The constants are 64-bit, so multiplying an int part by one of them in the constructor is
    // done in 64 bits.
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    // Explicit, so that a bare integer is not silently taken as ticks.
    constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
    // With three arguments the first is hours, with four it is days: (1, 2, 3) is 1 h 2 min 3 s,
    // but (1, 2, 3, 4) is 1 day 2 h 3 min 4 s.
    constexpr TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}
    // Parts may exceed their usual range or differ in sign, since they are simply summed: 90
    // minutes reads back as 1 hour 30 minutes.
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond +
                 milliseconds * TicksPerMillisecond) {}

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    // Fractions round to the nearest millisecond, halves away from zero.
    static TimeSpan FromDays(double value) { return FromUnits(value, TicksPerDay); }
    static TimeSpan FromHours(double value) { return FromUnits(value, TicksPerHour); }
    static TimeSpan FromMinutes(double value) { return FromUnits(value, TicksPerMinute); }
    static TimeSpan FromSeconds(double value) { return FromUnits(value, TicksPerSecond); }
    // Rounds like the others, so 0.4 gives a zero span and 0.5 gives 1 ms.
    static TimeSpan FromMilliseconds(double value) { return FromUnits(value, TicksPerMillisecond); }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }

    constexpr std::int64_t ticks() const { return ticks_; }
    constexpr int days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    // Whole hours of the full span, less complete days: for 25 hours this is 1, and days() is 1
    // too.
    constexpr int hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    constexpr int milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

    // Totals keep the fraction that the parts cut off: -90 s is -1.5 total minutes, while
    // minutes() gives -1.
    constexpr double totalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    constexpr double totalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    constexpr double totalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    constexpr double totalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    constexpr double totalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(ticks_ + o.ticks_); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(ticks_ - o.ticks_); }
    constexpr TimeSpan& operator+=(TimeSpan o) { ticks_ += o.ticks_; return *this; }
    constexpr TimeSpan& operator-=(TimeSpan o) { ticks_ -= o.ticks_; return *this; }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    // Whole milliseconds of value * unitTicks, halves away from zero, in ticks.
    static std::int64_t RoundToMilliseconds(double value, std::int64_t unitTicks);
    // unitTicks must be a whole multiple of TicksPerMillisecond, because the rounding divides it
    // by that as an integer.
    static TimeSpan FromUnits(double value, std::int64_t unitTicks) {
        return TimeSpan(RoundToMilliseconds(value, unitTicks));
    }

    std::int64_t ticks_ = 0;
};

}  // namespace engine
