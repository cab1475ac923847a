#pragma once
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {
class Transform;
}

namespace Spider::Helpers {

// Moves a node along a Bézier curve in its parent's space, easing in and out.
// Mind the argument orders: they differ between the forms, and from the
// Bézier moves of the node operations.
class BeizerHelper {
public:
    // Over the control points; `onStep` (may be empty) sees each point before the node is put there.
    static engine::Tween DOLocalBeizer(engine::Transform* node, float duration, std::vector<engine::Vector3> points,
                                       std::function<void(engine::Vector3)> onStep = {});
    // From where the node is, with `middle` as the control point, to `end` at
    // the node's own depth (the middle keeps its own z).
    static engine::Tween DOLocalBeizer(engine::Transform* node, engine::Vector3 middle, float duration,
                                       engine::Vector3 end);
    // From where the node is to `end` at the node's own depth, bowed sideways
    // by the distance: the control point is the midpoint moved that far at
    // right angles to the way (straight down when the way is level).
    static engine::Tween DOLocalBeizer(engine::Transform* node, float duration, engine::Vector3 end);

    static engine::Vector3 Beizer(const std::vector<engine::Vector3>& points, float t);
    static std::int32_t Combination(int m, int n);
    static float Pow(float g, int count);
    static std::int32_t Factorial(int n);
};

}  // namespace Spider::Helpers
