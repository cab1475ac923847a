/*
 * Collects input events between frames and turns them into one frame's list plus polled state.
 * BeginFrame, run by the World in the Input phase, swaps the queue in and replays it in order, so
 * the mouse position and held flags end at their last value while the pressed and released flags
 * record that it happened at all. Events queued later in a frame wait for the next one.
 */
#include "engine/platform/window/Input.h"

#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

Input::Input(World& world) : world_(world) {
    // Registered first in the Input phase so the event system sees this frame's events.
    phaseToken_ = world_.AddPhaseHandler(FramePhase::Input, [this] { BeginFrame(); });
}

// The handler captures this, so it must not outlive the object.
Input::~Input() { world_.RemovePhaseHandler(phaseToken_); }

Input& Input::Of(World& world) { return world.Service<Input>(); }

void Input::BeginFrame() {
    frame_ = std::move(queued_);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    queued_.clear();
    pressedThisFrame_ = releasedThisFrame_ = false;
    scroll_ = {};
    for (const InputEvent& e : frame_) {
        switch (e.type) {
            case InputEvent::Type::PointerDown:
                mouse_ = e.position;
                held_ = true;
                pressedThisFrame_ = true;
                break;
            case InputEvent::Type::PointerMove: mouse_ = e.position; break;
            case InputEvent::Type::PointerUp:
                mouse_ = e.position;
                held_ = false;
                releasedThisFrame_ = true;
                break;
            case InputEvent::Type::Scroll: scroll_ += e.scroll; break;
            case InputEvent::Type::KeyDown:
                // Key repeat sends KeyDown again; the key is listed once.
                if (!GetKey(e.key)) heldKeys_.push_back(e.key);
                break;
            case InputEvent::Type::KeyUp: std::erase(heldKeys_, e.key); break;
            default: break;
        }
    }
}

// Reads the events, not heldKeys_, so a key pressed and released within one frame is still
// reported.
bool Input::GetKeyDown(KeyCode key) const {
    return std::any_of(frame_.begin(), frame_.end(),
                       [key](const InputEvent& e) { return e.type == InputEvent::Type::KeyDown && e.key == key; });
}

bool Input::GetKey(KeyCode key) const {
    return std::find(heldKeys_.begin(), heldKeys_.end(), key) != heldKeys_.end();
}

bool Input::GetKeyUp(KeyCode key) const {
    return std::any_of(frame_.begin(), frame_.end(),
                       [key](const InputEvent& e) { return e.type == InputEvent::Type::KeyUp && e.key == key; });
}

}  // namespace engine
