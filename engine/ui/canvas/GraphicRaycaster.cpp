/*
 * Collects the graphics under a screen point, across the canvases that draw their own batch.
 * RaycastAll goes through the sorted canvases from the end and Visit walks each tree in reverse
 * drawing order, so what is drawn later comes earlier in the results. Each hit carries the layer,
 * order and depth of its place.
 */
#include "engine/ui/canvas/GraphicRaycaster.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/UiKinds.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace engine {
namespace {

// Fixed for the walk of one canvas, while the results list is shared by all of them.
struct HitWalk {
    Vector2 point;
    Camera* camera;
    int layer, order;
    std::vector<RaycastResult>* results;
};

// Children last to first, then the node itself: the reverse of drawing.
void Visit(Transform* t, GraphicRaycaster* raycaster, bool batchRoot, HitWalk& walk) {
    GameObject* go = t->gameObject();
    if (!go->activeInHierarchy() || go->IsDestroying()) return;
    ui_kind::NodeParts parts = ui_kind::PartsOf(go);
    if (parts.canvas) {
        // An overriding canvas below the start is left to its own walk; batchRoot keeps the
        // starting canvas from being skipped by the same test.
        if (!batchRoot && parts.canvas->overrideSorting()) return;
        // Graphics answer to the raycaster of their nearest canvas only.
        raycaster = parts.raycaster;
    }
    const Matrix4x4& m = t->localToWorldMatrix();
    // Returns before the children, so a flattened parent takes its whole subtree out of the hit
    // test.
    if (std::fabs(m.m[0][0] * m.m[1][1] - m.m[1][0] * m.m[0][1]) < 1e-12f) return;  // zero scale
    const auto& children = t->children();
    for (std::size_t i = children.size(); i-- > 0;) Visit(children[i], raycaster, false, walk);

    if (!raycaster || !t->IsRect()) return;
    Graphic* g = parts.graphic;
    if (!g || !g->raycastTarget()) return;
    auto* rt = static_cast<RectTransform*>(t);
    // The rectangle is tested first because the filter walk in Raycast does not check it.
    if (!RectTransformUtility::RectangleContainsScreenPoint(rt, walk.point, walk.camera)) return;
    if (!g->Raycast(walk.point, walk.camera)) return;
    Vector3 world;
    RectTransformUtility::ScreenPointToWorldPointInRectangle(rt, walk.point, walk.camera, world);
    walk.results->push_back({go, raycaster, walk.layer, walk.order, g->depth(), walk.point, world});
}

}  // namespace

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const {
    Canvas* c = canvas();
    return c ? c->eventCamera() : nullptr;
}

void GraphicRaycaster::RaycastAll(World& world, Vector2 screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    UiSystem* ui = UiSystem::Find(world);
    if (!ui) return;
    std::vector<Canvas*> canvases = ui->SortedDrawCanvases();
    for (std::size_t i = canvases.size(); i-- > 0;) {
        Canvas* c = canvases[i];
        // Drawn into a picture, not onto the screen: the screen's points are not its own.
        if (Camera* cam = c->eventCamera(); cam && cam->targetTexture()) continue;
        HitWalk walk{screenPoint, c->eventCamera(), c->sortingLayerID(), c->sortingOrder(), &results};
        // No raycaster is passed in: Visit takes it from the canvas's own object, and without one
        // its graphics are not hit.
        Visit(c->transform(), nullptr, true, walk);
    }
}

}  // namespace engine
