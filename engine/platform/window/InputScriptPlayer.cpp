/*
 * Walks the script's events with a single index and queues those whose time has come. Advance must
 * be called before the frame's BeginFrame for its events to count in that frame. An event is sent
 * once, even if its node cannot be found: it is then logged and skipped, not retried.
 */
#include "engine/platform/window/InputScriptPlayer.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
// Game time adds up 1/120 s steps; allow for the rounding of that sum.
constexpr double kTimeSlack = 1e-9;
}

InputScriptPlayer::InputScriptPlayer(InputScript script, Input& input) : script_(std::move(script)), input_(input) {}

void InputScriptPlayer::Advance(double gameSeconds) {
    const auto& events = script_.events();
    while (next_ < events.size() && events[next_].time <= gameSeconds + kTimeSlack) Send(events[next_++]);
}

void InputScriptPlayer::Send(const InputScriptEvent& e) {
    using A = InputScriptEvent::Action;
    if (e.action == A::Key) {
        // Both halves land in the same frame, so GetKeyDown and GetKeyUp report the key but GetKey
        // does not.
        input_.QueueKey(e.key, true);
        input_.QueueKey(e.key, false);
        return;
    }
    std::optional<Vector2> p = e.point;
    if (!p && resolver_) p = resolver_(e.path);
    if (!p) {
        Log::Warning("input script line " + std::to_string(e.line) + ": no node '" + e.path + "' to " +
                     (e.action == A::Press ? "press" : e.action == A::Move ? "move to" : "release") + "; skipped");
        return;
    }
    switch (e.action) {
        case A::Press: input_.QueuePointerDown(*p); break;
        case A::Move: input_.QueuePointerMove(*p); break;
        case A::Release: input_.QueuePointerUp(*p); break;
        case A::Key: break;
    }
}

}  // namespace engine
