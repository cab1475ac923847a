/*
 * Fits a root canvas's rectangle to its target and works out which canvas roots, draws and scales
 * a given node. The setters for mode, camera and plane distance mark a visual change and then
 * refit through UpdateRootRect, which does nothing for a disabled or nested canvas. Scale factor,
 * event camera and pixel size are resolved through the root, so a nested canvas gives the same
 * answers as its root.
 */
#include "engine/ui/canvas/Canvas.h"

#include "engine/core/VisualChanges.h"
#include "engine/core/Mathf.h"
#include "engine/platform/window/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/canvas/UiRenderService.h"
#include "engine/ui/UiKinds.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// The tolerance is absolute and per axis, so rounding noise in a refit does not write the
// transform again.
bool Near(Vector3 a, Vector3 b) {
    return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f && std::fabs(a.z - b.z) < 1e-4f;
}

}  // namespace

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    VisualChanges::Mark();
    UpdateRootRect();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    VisualChanges::Mark();
    UpdateRootRect();
}

void Canvas::SetPlaneDistance(float d) {
    planeDistance_ = d;
    VisualChanges::Mark();
    UpdateRootRect();
}

int Canvas::sortingOrder() const {
    // A nested canvas that does not override sorting reports the order of the canvas whose batch
    // holds it. Its own stored order is kept and counts again once it overrides.
    if (!overrideSorting_ && !isRootCanvas())
        if (Canvas* c = drawCanvas()) return c->sortingOrder_;
    return sortingOrder_;
}

void Canvas::SetSortingOrder(int order) {
    VisualChanges::Mark();
    // Clamped before narrowing: 40000 is stored as 32767, where a bare cast would wrap it to
    // -25536.
    sortingOrder_ = static_cast<std::int16_t>(std::clamp(order, int{std::numeric_limits<std::int16_t>::min()},
                                                         int{std::numeric_limits<std::int16_t>::max()}));
}

Canvas* Canvas::Of(const Transform* node) {
    for (const Transform* t = node; t; t = t->parent())
        if (auto* canvas = ui_kind::Enabled<Canvas>(t->gameObject(), ui_kind::Canvas)) return canvas;
    return nullptr;
}

bool Canvas::isRootCanvas() const { return !transform()->parent() || !Of(transform()->parent()); }

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // Of() also looks at the node it is given, so each step starts at the parent; starting at the
    // canvas itself would find it again without end.
    for (Canvas* c = root; c; c = c->transform()->parent() ? Of(c->transform()->parent()) : nullptr) root = c;
    return root;
}

Canvas* Canvas::drawCanvas() const {
    Canvas* c = const_cast<Canvas*>(this);
    while (c && !c->overrideSorting_ && c->transform()->parent()) {
        Canvas* up = Of(c->transform()->parent());
        if (!up) break;
        c = up;
    }
    return c;
}

float Canvas::scaleFactor() const {
    Canvas* root = rootCanvas();
    auto* scaler = root->GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->scaleFactor() : 1.0f;
}

float Canvas::referencePixelsPerUnit() const {
    auto* scaler = rootCanvas()->GetComponent<CanvasScaler>();
    return scaler && scaler->enabled() ? scaler->referencePixelsPerUnit() : 100.0f;
}

Camera* Canvas::eventCamera() const {
    Canvas* root = rootCanvas();
    // Null also covers camera mode with a missing or disabled camera; pixelSize and UpdateRootRect
    // then fall back to the screen.
    if (root->renderMode_ != RenderMode::ScreenSpaceCamera) return nullptr;
    Camera* cam = root->worldCamera_.get();
    return cam && cam->isActiveAndEnabled() ? cam : nullptr;
}

Vector2 Canvas::pixelSize() const {
    if (Camera* cam = eventCamera())
        return {static_cast<float>(cam->pixelWidth()), static_cast<float>(cam->pixelHeight())};
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::UpdateRootRect() {
    RectTransform* rt = rectTransform();
    if (!rt || !isActiveAndEnabled() || !isRootCanvas()) return;
    float s = scaleFactor();
    const Vector2 size = pixelSize();
    float w = size.x, h = size.y;
    if (rt->anchorMin() != Vector2::zero() || rt->anchorMax() != Vector2::zero()) rt->SetAnchors({}, {});
    if (rt->pivot() != Vector2{0.5f, 0.5f}) rt->SetPivot({0.5f, 0.5f});
    // A 540 x 960 screen at scale 0.5 gives a rectangle of 1080 x 1920, which the 0.5 world scale
    // set below shrinks back onto the screen.
    rt->SetSizeDelta({w / s, h / s});

    float worldScale = s;
    Vector3 pos{w * 0.5f, h * 0.5f, 0};
    if (Camera* cam = eventCamera()) {
        // From pixels to world units: scale 0.5 at 100 pixels per unit gives 0.005.
        worldScale = s / cam->pixelsPerUnit();
        Vector3 eye = cam->transform()->position();
        pos = {eye.x, eye.y, eye.z + planeDistance_};
    }
    if (!(rt->rotation() == Quaternion::identity())) rt->SetRotation(Quaternion::identity());
    Vector3 ps = rt->parent() ? rt->parent()->lossyScale() : Vector3::one();
    // Dividing by the parent's scale cancels it, so a wanted 0.5 under a parent scaled by 2
    // becomes a local 0.25. A zero parent axis leaves the value undivided rather than infinite.
    auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
    Vector3 local{div(worldScale, ps.x), div(worldScale, ps.y), div(worldScale, ps.z)};
    if (!Near(rt->localScale(), local)) rt->SetLocalScale(local);
    if (!Near(rt->position(), pos)) rt->SetPosition(pos);
}

void Canvas::ForceUpdateCanvases() {
    if (World* w = World::CurrentOrNull()) UiSystem::Of(*w).UpdateCanvases();
}

void Canvas::OnEnable() {
    UiSystem::Of(world()).RegisterCanvas(this);
    EventSystem::Of(world());
    UiRenderService::Of(world());
    UpdateRootRect();
}

void Canvas::OnDisable() {
    // Find may return null, in which case there is nothing to unregister from.
    if (UiSystem* ui = UiSystem::Find(world())) ui->UnregisterCanvas(this);
    renderOrder_ = -1;
}

void Canvas::OnTransformParentChanged() { UpdateRootRect(); }

}  // namespace engine
