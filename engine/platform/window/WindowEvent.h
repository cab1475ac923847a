#pragma once
#include "engine/platform/window/Input.h"

#include <string>

namespace engine {

// A window-system event, already free of the window library's types, so that
// routing it can be tested without a display. Positions are window points
// (origin top-left, y down).
struct WindowEvent {
    enum class Type : std::uint8_t {
        PointerDown, PointerMove, PointerUp,  // the left mouse button only
        Wheel, KeyDown, KeyUp, Text,
        Minimized, Restored, FocusGained, FocusLost,
        Resized, CloseRequested,
        Exposed,  // the window's picture was lost (uncovered, shown again): it must be drawn anew
    };
    Type type = Type::PointerMove;
    float x = 0, y = 0;        // pointer events
    float wheelX = 0, wheelY = 0;
    KeyCode key = KeyCode::None;
    bool repeat = false;       // a held key's auto-repeat
    std::string text;          // Text (UTF-8)
};

}  // namespace engine
