#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui_kit/TarnwickOrientation.h"

namespace Tarnwick::ScreenOrientations {

// Holds the orientation lock. It starts locked in portrait and nothing in the
// game unlocks it, so every layout takes its portrait branch.
class ScreenOrientationManager : public engine::Component {
public:
    // The held manager, else one among the live objects, else a new one on
    // an object "Screen Origion Manager".
    static ScreenOrientationManager* Get();

    // Kept for the callers that ask; the lock never changes.
    void LockScreen(bool lockScreen);
    // Follows the device while unlocked; nothing calls it.
    void UpdateRepeating();

    bool IsLockScreen = true;
    TarnwickOrientation tarnwickOrientation = TarnwickOrientation::Portrait;
    ScreenOrientationEvent orientationChange;

    void Awake() override;

    static constexpr const char* kObjectName = "Screen Origion Manager";

private:
    static inline engine::Handle<ScreenOrientationManager> manager;
};

}  // namespace Tarnwick::ScreenOrientations
