#pragma once
#include <optional>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

namespace engine {

// The time of day on the calendar, in whole milliseconds, as opposed to Clock's
// seconds since start. The zone offset is asked for each instant, so a
// daylight-saving change between now and a later moment is seen at that moment.
//
// The process has one current wall clock (the system's unless a test put in
// its own); code that needs "now" asks WallClock::Current().
class WallClock {
public:
    virtual ~WallClock() = default;

    virtual DateTime UtcNow() const = 0;
    // Local time minus UTC at the instant `utc`.
    virtual TimeSpan UtcOffsetAt(const DateTime& utc) const = 0;

    DateTime Now() const { return ToLocal(UtcNow()); }
    DateTime ToLocal(const DateTime& utc) const { return utc + UtcOffsetAt(utc); }
    // A local time skipped by a daylight-saving change maps as if the change had
    // not happened yet; one that occurs twice maps to its first occurrence.
    DateTime ToUtc(const DateTime& local) const;

    static const WallClock& Current();
    // nullptr puts the system clock back. The clock must outlive its time as
    // the current one; ScopedWallClock does the restoring.
    static void SetCurrent(const WallClock* clock);
};

// The system's clock and time zone (TZ, /etc/localtime) through localtime_r.
class SystemWallClock final : public WallClock {
public:
    DateTime UtcNow() const override;
    TimeSpan UtcOffsetAt(const DateTime& utc) const override;
};

// A clock that stands still until told. Its zone is a fixed offset (UTC unless
// set), so tests do not depend on the machine's zone, or the system zone for
// tests of daylight-saving days.
class ManualWallClock final : public WallClock {
public:
    explicit ManualWallClock(const DateTime& utc = DateTime(2024, 1, 1)) : utc_(utc) {}

    DateTime UtcNow() const override { return utc_; }
    TimeSpan UtcOffsetAt(const DateTime& utc) const override;

    void SetUtc(const DateTime& utc) { utc_ = utc; }
    void SetLocal(const DateTime& local) { utc_ = ToUtc(local); }
    void Advance(TimeSpan span) { utc_ = utc_ + span; }
    void SetFixedOffset(TimeSpan offset) { fixedOffset_ = offset; }
    void UseSystemZone() { fixedOffset_.reset(); }

private:
    DateTime utc_;
    std::optional<TimeSpan> fixedOffset_ = TimeSpan();
};

// Makes `clock` the current wall clock for its lifetime, then restores the one before.
class ScopedWallClock {
public:
    explicit ScopedWallClock(const WallClock& clock);
    ~ScopedWallClock();
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;

private:
    const WallClock* previous_;
};

}  // namespace engine
