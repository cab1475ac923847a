/*
 * Stamps the wall clock when focus is lost and raises the difference in seconds when it returns; a
 * focus gain with no loss before it measures from construction.
 */
#include "framework/AppActiveHelper.h"

#include "engine/core/WallClock.h"

namespace Tarnwick::Helpers {

AppActiveHelper::AppActiveHelper() : LeaveDataTime(engine::WallClock::Current().Now()) {}

void AppActiveHelper::Append(Handler handler) {
    if (handler) _eventFloat.Add(std::move(handler));
}

void AppActiveHelper::OnApplicationFocus(bool focus) {
    const engine::DateTime now = engine::WallClock::Current().Now();
    if (!focus) {
        LeaveDataTime = now;
        return;
    }
    _eventFloat.Raise(static_cast<float>((now - LeaveDataTime).totalSeconds()));
    _eventFloat.RemoveAll();
}

}  // namespace Tarnwick::Helpers
