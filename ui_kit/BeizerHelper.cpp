/*
 * Turns one eased 0 to 1 tween into motion along a Bézier curve. The two shorter forms of
 * DOLocalBeizer read the node's position when called, build three control points and hand them to
 * the general form, which evaluates the curve on each step. The curve arithmetic itself is
 * forwarded to MathHelper.
 */
#include "ui_kit/BeizerHelper.h"

#include "engine/scene/Transform.h"
#include "engine/tween/ValueTweens.h"
#include "framework/MathHelper.h"

#include <cmath>

namespace Spider::Helpers {

using engine::Vector3;
using Tarnwick::Helpers::MathHelper;

engine::Tween BeizerHelper::DOLocalBeizer(engine::Transform* node, float duration, std::vector<Vector3> points,
                                          std::function<void(Vector3)> onStep) {
    // A null node yields an empty tween; the other forms test it too, because they read its
    // position first.
    if (!node) return {};
    return engine::DOVirtual(0.0f, 1.0f, duration,
                             [node, points = std::move(points), onStep = std::move(onStep)](float t) {
                                 const Vector3 at = Beizer(points, t);
                                 if (onStep) onStep(at);
                                 node->SetLocalPosition(at);
                             })
        .SetEase(engine::Ease::InOutSine)
        .SetTarget(node);
}

engine::Tween BeizerHelper::DOLocalBeizer(engine::Transform* node, Vector3 middle, float duration, Vector3 end) {
    if (!node) return {};
    const Vector3 from = node->localPosition();
    return DOLocalBeizer(node, duration, {from, middle, {end.x, end.y, from.z}});
}

engine::Tween BeizerHelper::DOLocalBeizer(engine::Transform* node, float duration, Vector3 end) {
    if (!node) return {};
    const Vector3 from = node->localPosition();
    const float dx = end.x - from.x, dy = end.y - from.y;
    const Vector3 mid{(from.x + end.x) / 2, (from.y + end.y) / 2, from.z};
    const float length = std::sqrt(dx * dx + dy * dy);
    // Turns the way by a right angle; a level way has dy 0 and would divide by zero. From (0, 0)
    // to (3, 4) the length is 5 and side is (-0.6, 0.8), so the control point is (1.5, 2) + (-3,
    // 4) = (-1.5, 6).
    const Vector3 side = dy == 0 ? Vector3{0, -1, 0} : Vector3{-dx / dy, 1, 0}.normalized();
    return DOLocalBeizer(node, duration, {from, mid + side * length, {end.x, end.y, from.z}});
}

Vector3 BeizerHelper::Beizer(const std::vector<Vector3>& points, float t) { return MathHelper::Beizer(points, t); }
std::int32_t BeizerHelper::Combination(int m, int n) { return MathHelper::Combination(m, n); }
float BeizerHelper::Pow(float g, int count) { return MathHelper::Pow(g, count); }
std::int32_t BeizerHelper::Factorial(int n) { return MathHelper::Factorial(n); }

}  // namespace Spider::Helpers
