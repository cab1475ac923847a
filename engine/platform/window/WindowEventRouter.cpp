/*
 * Hands window events to the input queue, the life cycle, the layout and the pictureLost callback,
 * chosen by event type. Pointer positions are first mapped by the layout, so they rest on the
 * sizes it was last given. A resize reads the sizes through querySize, updates the layout and only
 * then passes the game area's size to Screen. Whether the pointer is held is the one piece of
 * state kept between events.
 */
#include "engine/platform/window/WindowEventRouter.h"

#include "engine/platform/window/Input.h"
#include "engine/platform/window/LifeCycle.h"
#include "engine/platform/window/Screen.h"

namespace engine {

WindowEventRouter::WindowEventRouter(Input& input, LifeCycle& lifeCycle, WindowLayout& layout)
    : input_(input), lifeCycle_(lifeCycle), layout_(layout) {}

void WindowEventRouter::ApplyLayout() { Screen::SetSize(layout_.area().width, layout_.area().height); }

void WindowEventRouter::Route(const WindowEvent& e) {
    using T = WindowEvent::Type;
    // Called ahead of the switch, so on a resize the layout and Screen still hold the previous
    // sizes while the callback runs.
    if ((e.type == T::Exposed || e.type == T::Resized || e.type == T::Restored) && pictureLost) pictureLost();
    switch (e.type) {
        case T::PointerDown:
        case T::PointerMove:
        case T::PointerUp: RoutePointer(e); break;
        case T::Wheel: {
            InputEvent ie;
            ie.type = InputEvent::Type::Scroll;
            ie.scroll = {e.wheelX, e.wheelY};
            input_.Queue(ie);
            break;
        }
        case T::KeyDown:
        case T::KeyUp:
            // Auto-repeat would fire the back key many times for one press.
            if (!e.repeat) input_.QueueKey(e.key, e.type == T::KeyDown);
            break;
        case T::Text: {
            InputEvent ie;
            ie.type = InputEvent::Type::Text;
            ie.text = e.text;
            input_.Queue(ie);
            break;
        }
        case T::Minimized: lifeCycle_.SetPaused(true); break;
        case T::Restored: lifeCycle_.SetPaused(false); break;
        case T::FocusGained: lifeCycle_.SetFocused(true); break;
        case T::FocusLost: lifeCycle_.SetFocused(false); break;
        case T::Resized: {
            int ww = 0, wh = 0, pw = 0, ph = 0;
            // Without a querySize callback the sizes stay 0, which Update turns into a 1 x 1
            // drawable at scale 1.
            if (querySize) querySize(ww, wh, pw, ph);
            layout_.Update(ww, wh, pw, ph);
            ApplyLayout();
            break;
        }
        case T::CloseRequested: lifeCycle_.RequestQuit(); break;
        case T::Exposed: break;
    }
}

void WindowEventRouter::RoutePointer(const WindowEvent& e) {
    using T = WindowEvent::Type;
    Vector2 p = layout_.WindowToScreen(e.x, e.y);
    if (e.type == T::PointerDown) {
        // A second down without an up (the button released outside the
        // window) would leave the pointer pressed twice; close the first.
        if (pointerHeld_) input_.QueuePointerUp(p);
        pointerHeld_ = true;
        input_.QueuePointerDown(p);
    } else if (e.type == T::PointerUp) {
        // An up with no press on record is dropped, so the releases queued here each follow a
        // press.
        if (!pointerHeld_) return;
        pointerHeld_ = false;
        input_.QueuePointerUp(p);
    } else {
        input_.QueuePointerMove(p);
    }
}

}  // namespace engine
