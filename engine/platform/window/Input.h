#pragma once
#include "engine/core/Vector2.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class World;

enum class KeyCode : std::uint16_t {
    None, Escape, Return, Space, Backspace, Tab, Left, Right, Up, Down, F12, LeftControl, RightControl, Other
};

// One raw input event. Screen coordinates: pixels, origin bottom-left, y up.
struct InputEvent {
    enum class Type : std::uint8_t { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Scroll, Text };
    Type type = Type::PointerMove;
    Vector2 position;      // pointer events
    Vector2 scroll;        // Scroll
    KeyCode key = KeyCode::None;
    std::string text;      // Text (UTF-8)
};

// Input as a World service. Back-ends and scripts Queue events; at the start
// of each frame BeginFrame moves them into this frame's list, which the event
// system walks in order (so a press and release in one frame still click), and
// updates the polled state (mouse position, buttons, keys).
class Input {
public:
    explicit Input(World& world);
    ~Input();

    static Input& Of(World& world);

    void Queue(const InputEvent& e) { queued_.push_back(e); }
    void QueuePointerDown(Vector2 p) { Queue({InputEvent::Type::PointerDown, p, {}, KeyCode::None, {}}); }
    void QueuePointerMove(Vector2 p) { Queue({InputEvent::Type::PointerMove, p, {}, KeyCode::None, {}}); }
    void QueuePointerUp(Vector2 p) { Queue({InputEvent::Type::PointerUp, p, {}, KeyCode::None, {}}); }
    void QueueKey(KeyCode k, bool down) {
        Queue({down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, {}, {}, k, {}});
    }

    // This frame's events, oldest first.
    const std::vector<InputEvent>& FrameEvents() const { return frame_; }

    Vector2 mousePosition() const { return mouse_; }
    bool GetMouseButton(int button) const { return button == 0 && held_; }
    bool GetMouseButtonDown(int button) const { return button == 0 && pressedThisFrame_; }
    bool GetMouseButtonUp(int button) const { return button == 0 && releasedThisFrame_; }
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    // Held down at the end of this frame's events (a modifier under a wheel turn).
    bool GetKey(KeyCode key) const;
    bool controlHeld() const { return GetKey(KeyCode::LeftControl) || GetKey(KeyCode::RightControl); }
    Vector2 mouseScrollDelta() const { return scroll_; }
    bool multiTouchEnabled = false;

    void BeginFrame();

private:
    World& world_;
    std::uint64_t phaseToken_ = 0;
    std::vector<InputEvent> queued_;
    std::vector<InputEvent> frame_;
    Vector2 mouse_;
    Vector2 scroll_;
    bool held_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    std::vector<KeyCode> heldKeys_;
};

}  // namespace engine
