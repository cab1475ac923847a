/*
 * Reads the calendar time and converts between UTC and local time, with a process-wide slot
 * choosing the clock in use. An empty slot means the system clock, so Current works before anyone
 * calls SetCurrent. Zone offsets are looked up by UTC instant, which makes local to UTC the harder
 * direction: ToUtc has to try candidate offsets and test them.
 */
#include "engine/core/WallClock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace engine {
namespace {

// Ticks at 1970-01-01 00:00, where time_t and the system clock count from.
constexpr std::int64_t kUnixEpochTicks = 719'162 * TimeSpan::TicksPerDay;

std::atomic<const WallClock*>& CurrentSlot() {
    static std::atomic<const WallClock*> slot{nullptr};
    return slot;
}

// Rounds down where plain division rounds towards zero: FloorDiv(-1, 10) is -1, not 0. Instants
// before 1970 thus land in the right second.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

}  // namespace

// Samples the offset a day either side and keeps the candidate whose own offset agrees. If clocks
// jump from 02:00 to 03:00 as -5 becomes -4, 02:30 gives 07:30 and 06:30 UTC; neither agrees, so
// 07:30 is returned, shown locally as 03:30.
DateTime WallClock::ToUtc(const DateTime& local) const {
    const TimeSpan day(1, 0, 0, 0);
    const TimeSpan before = UtcOffsetAt(local - day);
    const TimeSpan after = UtcOffsetAt(local + day);
    const DateTime early = local - before;
    const DateTime late = local - after;
    if (UtcOffsetAt(early) == before) return early;
    if (UtcOffsetAt(late) == after) return late;
    return early;  // a skipped time: the offset from before the change
}

const WallClock& WallClock::Current() {
    static const SystemWallClock system;
    const WallClock* clock = CurrentSlot().load();
    return clock ? *clock : system;
}

void WallClock::SetCurrent(const WallClock* clock) { CurrentSlot().store(clock); }

DateTime SystemWallClock::UtcNow() const {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto millis = std::chrono::floor<std::chrono::milliseconds>(since).count();
    return DateTime::FromTicks(kUnixEpochTicks + millis * TimeSpan::TicksPerMillisecond);
}

TimeSpan SystemWallClock::UtcOffsetAt(const DateTime& utc) const {
    const std::time_t seconds =
        static_cast<std::time_t>(FloorDiv(utc.ticks() - kUnixEpochTicks, TimeSpan::TicksPerSecond));
    std::tm parts{};
    if (localtime_r(&seconds, &parts) == nullptr) return TimeSpan();
    return TimeSpan(0, 0, 0, static_cast<int>(parts.tm_gmtoff));
}

TimeSpan ManualWallClock::UtcOffsetAt(const DateTime& utc) const {
    if (fixedOffset_) return *fixedOffset_;
    return SystemWallClock().UtcOffsetAt(utc);
}

// The old pointer is read before it is replaced. Nested scopes must end in reverse order, or a
// stale clock is put back.
ScopedWallClock::ScopedWallClock(const WallClock& clock) : previous_(CurrentSlot().load()) {
    WallClock::SetCurrent(&clock);
}

ScopedWallClock::~ScopedWallClock() { WallClock::SetCurrent(previous_); }

}  // namespace engine
