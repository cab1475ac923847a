#pragma once
#include "engine/platform/window/WindowEvent.h"
#include "engine/platform/window/WindowLayout.h"

#include <functional>

namespace engine {

class Input;
class LifeCycle;

// Sends window events where they belong: pointer, keys, wheel and text to
// Input (pointer positions mapped into the game area), minimise, restore and
// focus to the LifeCycle, a close request to the quit path, a resize to the
// layout (and Screen); a lost picture (exposed, resized, restored) to whoever draws.
class WindowEventRouter {
public:
    WindowEventRouter(Input& input, LifeCycle& lifeCycle, WindowLayout& layout);

    // Called on resize with the new drawable size; the window answers with
    // the window and drawable sizes it now has.
    std::function<void(int& windowW, int& windowH, int& pixelW, int& pixelH)> querySize;
    // Called when the window must be drawn anew, also when nothing in it changed.
    std::function<void()> pictureLost;

    void Route(const WindowEvent& e);
    // Applies the layout to Screen (game-area pixels).
    void ApplyLayout();

private:
    void RoutePointer(const WindowEvent& e);

    Input& input_;
    LifeCycle& lifeCycle_;
    WindowLayout& layout_;
    bool pointerHeld_ = false;
};

}  // namespace engine
