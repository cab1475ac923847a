/*
 * Polls button 0 every frame and turns its changes into events.
 */
#include "ui_kit/MouseHelper.h"

#include "engine/platform/window/Input.h"

namespace Tarnwick::Helpers {

void MouseHelper::Update() {
    const engine::Input& input = engine::Input::Of(world());
    if (input.GetMouseButtonDown(0)) {
        onMouseDownClick.Raise();
        onMouseDownOnceClick.Raise();
        // This also drops a listener that was added during the raise, so it will not see the next
        // press.
        onMouseDownOnceClick.RemoveAll();
    }
    if (input.GetMouseButtonUp(0)) {
        onMouseUpOnceClick.Raise();
        onMouseUpOnceClick.RemoveAll();
    }
}

}  // namespace Tarnwick::Helpers
