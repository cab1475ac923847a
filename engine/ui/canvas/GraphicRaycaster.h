#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/events/RaycastResult.h"

#include <vector>

namespace engine {

class Camera;
class Canvas;

// Lets the pointer hit the graphics whose nearest canvas is the one on its
// object; a nested canvas needs a raycaster of its own. Switching it off makes
// the canvas ignore the pointer.
class GraphicRaycaster : public Component {
public:
    Canvas* canvas() const;
    Camera* eventCamera() const;

    // Every hit of the UI at a screen point, topmost first: canvases in
    // reverse draw order (the overlay pass first), then graphics in reverse
    // draw order.
    static void RaycastAll(World& world, Vector2 screenPoint, std::vector<RaycastResult>& results);
};

}  // namespace engine
