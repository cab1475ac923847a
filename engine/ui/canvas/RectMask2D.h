#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {

// Clips drawing and hits of everything below it to its rectangle.
class RectMask2D : public Component, public ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override;
};

}  // namespace engine
