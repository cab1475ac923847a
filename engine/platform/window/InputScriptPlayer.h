#pragma once
#include "engine/platform/window/InputScript.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

// Replays an InputScript through Input, as the window would: before each
// frame, every event due by then is queued, so it reaches Input's frame
// events in that frame. A node path is turned into a screen point by the
// resolver, at the moment the event is due.
class InputScriptPlayer {
public:
    // The screen point (pixels, origin bottom-left) of a node, or nullopt.
    using PathResolver = std::function<std::optional<Vector2>(const std::string& path)>;

    InputScriptPlayer(InputScript script, Input& input);

    void SetPathResolver(PathResolver resolver) { resolver_ = std::move(resolver); }

    // Queues the events with time <= gameSeconds that were not sent yet.
    void Advance(double gameSeconds);
    bool finished() const { return next_ >= script_.events().size(); }

private:
    void Send(const InputScriptEvent& e);

    InputScript script_;
    Input& input_;
    PathResolver resolver_;
    std::size_t next_ = 0;
};

}  // namespace engine
