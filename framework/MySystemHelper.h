#pragma once
#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

// The game clock that every day-based feature reads. It takes the device's
// time once, on first use, and from then on advances with the engine's
// real-time counter, so changing the device's clock while the game runs does
// not move it. It never starts before the build's development date
// ("development_date.txt"); when that asset cannot be found yet (its pack is
// not loaded), the clock looks again, once a frame, until it is. An offset
// shifts it for testers. Main thread only.
class MySystemHelper {
public:
    // Local time.
    static engine::DateTime Now();
    static engine::DateTime UtcNow();
    // The floor; the smallest date-time when there is none.
    static engine::DateTime DevelopmentDate();

    static void AdjustServerTime(engine::TimeSpan timeSpan);
    static void RestServerTime();

    // Forgets the start: the next use takes the device's time again (a new run).
    static void Restart();

private:
    static void EnsureStarted();
    static void LookForFloor();
    static void ApplyFloor();
    static engine::DateTime Advanced(const engine::DateTime& start);
};
