/*
 * Answers hit tests for both mask components with one shared test: a screen point is valid only
 * inside the component's own rectangle.
 */
#include "engine/ui/canvas/Mask.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/RectMask2D.h"
#include "engine/ui/canvas/RectTransformUtility.h"

namespace engine {
namespace {

bool Inside(const Component& c, Vector2 p, Camera* cam) {
    RectTransform* rt = c.rectTransform();
    // With no RectTransform there is nothing to clip to, so every point passes.
    return !rt || RectTransformUtility::RectangleContainsScreenPoint(rt, p, cam);
}

}  // namespace

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
    return Inside(*this, screenPoint, eventCamera);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) {
    return Inside(*this, screenPoint, eventCamera);
}

}  // namespace engine
