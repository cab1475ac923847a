#pragma once
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen pixels (origin bottom-left) and rectangles. A
// null camera means an overlay canvas, whose world space is the screen.
class RectTransformUtility {
public:
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
    // The point on the rectangle's plane under the screen point.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector3& world);
    // The same in the rectangle's local space (pivot at the origin). False
    // when the rectangle is collapsed (zero scale) or edge-on.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& local);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    // Axis-aligned bounds of the world corners.
    static Rect WorldRect(const RectTransform* rect);
    // Axis-aligned bounds of the corners on screen (origin bottom-left).
    static Rect ScreenRect(const RectTransform* rect, const Camera* camera);
};

}  // namespace engine
