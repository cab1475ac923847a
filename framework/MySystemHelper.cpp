/*
 * Computes the time as a fixed start plus the real-time seconds elapsed since then plus an offset.
 * The readers first make sure the start was taken, then look for the floor date, which may raise
 * the start later on. Local and UTC starts are kept side by side and moved together, so both
 * clocks advance alike. All of it lives in one shared state that Restart replaces.
 */
#include "framework/MySystemHelper.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/DateTimeFormat.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "framework/LoaderHelper.h"

#include <optional>
#include <string_view>

namespace {

constexpr const char* kDevelopmentDateAsset = "development_date.txt";

struct ClockState {
    bool started = false;
    bool floorRead = false;  // the asset was found (its text may still not parse)
    // No frame has the number -1, so the first look is not skipped, even in frame 0.
    int lastLookFrame = -1;
    engine::DateTime DevelopmentDate;
    engine::DateTime _Now;
    float offset = 0;
    engine::DateTime _UtcNow;
    float realtimeSinceStartup = 0;
};

ClockState& State() {
    static ClockState state;
    return state;
}

std::string_view Trimmed(std::string_view text) {
    const char* space = " \t\r\n";
    // For "  ab\n" the first kept position is 2 and the last is 3, giving a length of 2. Text of
    // nothing but blanks gives an empty view.
    std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace

void MySystemHelper::EnsureStarted() {
    ClockState& s = State();
    if (s.started) return;
    s.started = true;
    const engine::WallClock& device = engine::WallClock::Current();
    s._Now = device.Now();
    s._UtcNow = device.UtcNow();
    // The counter is read together with both device times, because later readings measure elapsed
    // seconds from this value.
    s.realtimeSinceStartup = engine::Time::realtimeSinceStartup();
    LookForFloor();
}

// The floor counts from the start, however late its asset is found: the
// clock reads as if it had been known then.
void MySystemHelper::LookForFloor() {
    ClockState& s = State();
    // Several clock reads in one frame cost one asset lookup at most, and none once the asset was
    // found.
    if (s.floorRead || s.lastLookFrame == engine::Time::frameCount()) return;
    s.lastLookFrame = engine::Time::frameCount();
    auto asset = Tarnwick::Helpers::LoaderHelper::GetAsset<engine::TextAsset>(kDevelopmentDateAsset);
    if (!asset) return;
    // Set before parsing, so a text that is not a date is not read again each frame; the clock
    // then runs without a floor.
    s.floorRead = true;
    std::optional<engine::DateTime> date = engine::ParseDateTime(Trimmed(asset->text()));
    if (!date) return;
    s.DevelopmentDate = *date;
    ApplyFloor();
}

// If the device says 10:00 and the floor is 12:00 that day, the start becomes 12:00, and 90 s
// after the start the clock reads 12:01:30.
void MySystemHelper::ApplyFloor() {
    ClockState& s = State();
    if (s._Now >= s.DevelopmentDate) return;
    s._Now = s.DevelopmentDate;
    s._UtcNow = engine::WallClock::Current().ToUtc(s.DevelopmentDate);
}

engine::DateTime MySystemHelper::Advanced(const engine::DateTime& start) {
    ClockState& s = State();
    // Single precision, as the counter itself; the sum lands on whole milliseconds.
    float seconds = (engine::Time::realtimeSinceStartup() - s.realtimeSinceStartup) + s.offset;
    return start.AddSeconds(seconds);
}

engine::DateTime MySystemHelper::Now() {
    EnsureStarted();
    LookForFloor();
    return Advanced(State()._Now);
}

engine::DateTime MySystemHelper::UtcNow() {
    EnsureStarted();
    LookForFloor();
    return Advanced(State()._UtcNow);
}

engine::DateTime MySystemHelper::DevelopmentDate() {
    EnsureStarted();
    LookForFloor();
    return State().DevelopmentDate;
}

// Adjustments add up: 3600 s followed by -1800 s leaves the clock 1800 s ahead.
void MySystemHelper::AdjustServerTime(engine::TimeSpan timeSpan) {
    EnsureStarted();
    State().offset += static_cast<float>(timeSpan.totalSeconds());
}

void MySystemHelper::RestServerTime() {
    EnsureStarted();
    State().offset = 0;
}

void MySystemHelper::Restart() { State() = ClockState{}; }
