/*
 * Shifts both device clocks by one offset and resets the connection state on focus changes.
 */
#include "framework/ServerHelper.h"

#include "engine/core/WallClock.h"

namespace Tarnwick::Helpers {

engine::DateTime ServerHelper::Now() const { return engine::WallClock::Current().Now() + Offset; }

engine::DateTime ServerHelper::UtcNow() const { return engine::WallClock::Current().UtcNow() + Offset; }

void ServerHelper::OnApplicationFocus(bool focused) {
    IsConnect = false;
    // Listeners already find IsConnect false here.
    onChanged.Raise();
    _syncTimeErrorCount = 0;
}

}  // namespace Tarnwick::Helpers
