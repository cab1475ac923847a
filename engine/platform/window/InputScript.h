#pragma once
#include "engine/core/Vector2.h"
#include "engine/platform/window/Input.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A script of timed input events, one a line:
//
//   # comment
//   0.5  press   270 480        a screen point (pixels, origin bottom-left)
//   0.6  move    300 480
//   0.7  release 300 480
//   1.0  press   main_canvas/root/close_button   a node: the rest of the line is its path
//   1.1  release main_canvas/root/close_button
//   2.0  key     Escape         a key pressed and released
//
// Times are seconds of game time from the start, in order.
struct InputScriptEvent {
    enum class Action : std::uint8_t { Press, Move, Release, Key };
    double time = 0;
    Action action = Action::Press;
    std::optional<Vector2> point;  // a screen point ...
    std::string path;              // ... or a node path
    KeyCode key = KeyCode::None;
    int line = 0;
};

class InputScript {
public:
    struct ParseResult {
        bool ok = true;
        std::string error;  // "line 3: ..." when not ok
    };

    ParseResult Parse(std::string_view text);
    // Reads and parses a file; a missing file is an error.
    ParseResult Load(const std::string& path);

    const std::vector<InputScriptEvent>& events() const { return events_; }

    static std::optional<KeyCode> KeyByName(std::string_view name);

private:
    std::vector<InputScriptEvent> events_;
};

}  // namespace engine
