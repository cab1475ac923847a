/*
 * Passes pause and focus changes to the World and drops repeats of the current state.
 */
#include "engine/platform/window/LifeCycle.h"

#include "engine/scene/World.h"

namespace engine {

LifeCycle& LifeCycle::Of(World& world) { return world.Service<LifeCycle>(); }

void LifeCycle::SetPaused(bool paused) {
    if (paused == paused_) return;
    // Stored before the call, so a handler asking paused() reads the new value.
    paused_ = paused;
    world_.SendApplicationPause(paused);
}

void LifeCycle::SetFocused(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    world_.SendApplicationFocus(focused);
}

}  // namespace engine
