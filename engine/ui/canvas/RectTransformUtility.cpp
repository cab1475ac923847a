/*
 * Carries points between the screen and a rectangle's own space, and boxes a rectangle's corners
 * in world or screen axes. A hit test runs as a chain: the screen point is slid along z onto the
 * rectangle's plane, that world point goes through the inverted matrix, and the local result is
 * tested against the rect. A step that cannot be solved returns false, and its callers pass that
 * on without using the output.
 */
#include "engine/ui/canvas/RectTransformUtility.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Camera.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;

// Reads p[0] before the loop, so n must be at least 1. Taking minima and maxima keeps the box
// upright even when a turned or mirrored rectangle lists its corners in another order.
Rect Bounds(const Vector2* p, int n) {
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (int i = 1; i < n; ++i) {
        x0 = std::min(x0, p[i].x);
        x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y);
        y1 = std::max(y1, p[i].y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// World point to local xy, refusing collapsed matrices instead of dividing by zero.
bool WorldToLocal(const Matrix4x4& m, Vector3 world, Vector2& local) {
    // When x and y do not mix with z, a 2x2 inverse is enough. m[2][2] is not consulted, so a
    // rectangle with zero z scale still resolves here, while the full determinant below would
    // refuse it.
    bool flat = std::fabs(m.m[0][2]) < kTiny && std::fabs(m.m[1][2]) < kTiny && std::fabs(m.m[2][0]) < kTiny &&
                std::fabs(m.m[2][1]) < kTiny;
    if (flat) {
        float a = m.m[0][0], b = m.m[1][0], c = m.m[0][1], d = m.m[1][1];
        float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return false;
        float x = world.x - m.m[3][0], y = world.y - m.m[3][1];
        // With scale 2 and position (10, 20), world (14, 26) gives x = 4, y = 6, det = 4 and local
        // (2, 3).
        local = {(d * x - b * y) / det, (a * y - c * x) / det};
        return true;
    }
    Vector3 cx{m.m[0][0], m.m[0][1], m.m[0][2]}, cy{m.m[1][0], m.m[1][1], m.m[1][2]},
        cz{m.m[2][0], m.m[2][1], m.m[2][2]};
    if (std::fabs(Vector3::Dot(cx, Vector3::Cross(cy, cz))) < 1e-12f) return false;
    Vector3 p = m.InverseAffine().MultiplyPoint(world);
    local = {p.x, p.y};
    return true;
}

}  // namespace

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
    if (!camera) return {world.x, world.y};
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& world) {
    if (!rect) return false;
    // Depth 0 will do, because only x and y of this point are used; z is solved from the plane
    // below.
    Vector3 onRay = camera ? camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0})
                           : Vector3{screenPoint.x, screenPoint.y, 0};
    // The view looks along +z: slide along z to the rectangle's plane.
    const Matrix4x4& m = rect->localToWorldMatrix();
    Vector3 origin = m.GetPosition();
    Vector3 normal = Vector3::Cross(m.MultiplyVector({1, 0, 0}), m.MultiplyVector({0, 1, 0}));
    // Edge-on to the view, or collapsed. Relative: a camera canvas is a
    // hundredth of a unit per canvas unit, so its small children have tiny axes.
    if (!(std::fabs(normal.z) > kTiny * normal.magnitude())) return false;
    // The plane equation solved for z. With origin.z = 5, a y offset of 4 and normal (0, -0.6,
    // 0.8), z = 5 + 2.4 / 0.8 = 8.
    float z = origin.z - ((onRay.x - origin.x) * normal.x + (onRay.y - origin.y) * normal.y) / normal.z;
    world = {onRay.x, onRay.y, z};
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& local) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    return WorldToLocal(rect->localToWorldMatrix(), world, local);
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    // A null rect fails in this call, so the dereference below is reached only with a real one.
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    return rect->rect().Contains(local);
}

Rect RectTransformUtility::WorldRect(const RectTransform* rect) {
    auto c = rect->GetWorldCorners();
    Vector2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = {c[static_cast<std::size_t>(i)].x, c[static_cast<std::size_t>(i)].y};
    return Bounds(p, 4);
}

Rect RectTransformUtility::ScreenRect(const RectTransform* rect, const Camera* camera) {
    auto c = rect->GetWorldCorners();
    Vector2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = WorldToScreenPoint(camera, c[static_cast<std::size_t>(i)]);
    return Bounds(p, 4);
}

}  // namespace engine
