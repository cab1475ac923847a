/*
 * Converts between world units and pixels of the output, which is the target texture if set, else
 * the screen. Both point conversions take their scale from pixelsPerUnit or PerspectiveScale and
 * measure from the camera's position, which maps to the output's centre. Only that position is
 * used, not the camera's rotation.
 */
#include "engine/ui/canvas/Camera.h"

#include "engine/core/Mathf.h"
#include "engine/core/VisualChanges.h"
#include "engine/platform/window/Screen.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kReferencePixelsPerUnit = 100.0f;

}  // namespace

// Without a fixed size, a 1080 x 1920 output has scale 1 and gives 1920 / 200 = 9.6 units.
float Camera::orthographicSize() const {
    if (orthographicSize_ > 0) return orthographicSize_;
    Vector2 screen{static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight())};
    float scale = CanvasScaler::ScaleFactorFor(screen, {1080, 1920}, CanvasScaler::ScreenMatchMode::Expand, 0);
    return screen.y / (2.0f * kReferencePixelsPerUnit * scale);
}

// Zero or a negative size is stored as 0, which returns to following the output.
void Camera::SetOrthographicSize(float size) {
    orthographicSize_ = size > 0 ? size : 0;
    VisualChanges::Mark();
}

void Camera::SetOrthographic(bool v) {
    orthographic_ = v;
    VisualChanges::Mark();
}

// The limits keep the tangent in PerspectiveScale finite and above zero.
void Camera::SetFieldOfView(float degrees) {
    fieldOfView_ = std::clamp(degrees, 1.0f, 179.0f);
    VisualChanges::Mark();
}

// Pixels per world unit at distance z from a perspective camera.
float Camera::PerspectiveScale(float z) const {
    float focal = static_cast<float>(pixelHeight()) * 0.5f / std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    return focal / z;
}

int Camera::pixelWidth() const { return targetTexture_ ? targetTexture_->width() : Screen::width(); }

int Camera::pixelHeight() const { return targetTexture_ ? targetTexture_->height() : Screen::height(); }

float Camera::pixelsPerUnit() const { return static_cast<float>(pixelHeight()) / (2.0f * orthographicSize()); }

// The clamp guards only the division: a point behind the camera still returns its negative z, so
// callers can tell.
Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector3 eye = transform()->position();
    float z = world.z - eye.z;
    float ppu = orthographic_ ? pixelsPerUnit() : PerspectiveScale(std::max(z, kNearClip));
    return {(world.x - eye.x) * ppu + static_cast<float>(pixelWidth()) * 0.5f,
            (world.y - eye.y) * ppu + static_cast<float>(pixelHeight()) * 0.5f, world.z - eye.z};
}

// Uses the same scale and clamp as WorldToScreenPoint, so the two undo each other, apart from
// rounding.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector3 eye = transform()->position();
    float ppu = orthographic_ ? pixelsPerUnit() : PerspectiveScale(std::max(screen.z, kNearClip));
    return {(screen.x - static_cast<float>(pixelWidth()) * 0.5f) / ppu + eye.x,
            (screen.y - static_cast<float>(pixelHeight()) * 0.5f) / ppu + eye.y, screen.z + eye.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return ScreenToWorldPoint({viewport.x * static_cast<float>(pixelWidth()),
                               viewport.y * static_cast<float>(pixelHeight()), viewport.z});
}

// With several matches, the order of FindObjectsOfType decides.
Camera* Camera::main() {
    World* w = World::CurrentOrNull();
    if (!w) return nullptr;
    for (Camera* c : w->FindObjectsOfType<Camera>())
        if (c->enabled() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

}  // namespace engine
