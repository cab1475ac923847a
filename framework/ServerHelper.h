#pragma once
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/TimeSpan.h"
#include "framework/SingletonBehaviour.h"

namespace Tarnwick::Helpers {

// The server's time as an offset on the device's clock, and whether the game
// is connected. Nothing connects in this build, so IsConnect stays false
// unless a test sets it; each focus change clears it and raises onChanged.
class ServerHelper : public SingletonBehaviour<ServerHelper> {
public:
    bool IsConnect = false;
    engine::Event<> onChanged;
    engine::TimeSpan Offset;

    engine::DateTime Now() const;
    engine::DateTime UtcNow() const;
    void SyncServerTime() {}

    void Awake() override { IsConnect = false; }
    void OnApplicationFocus(bool focused) override;

private:
    int _syncTimeErrorCount = 0;
};

}  // namespace Tarnwick::Helpers
