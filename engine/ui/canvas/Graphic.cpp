/*
 * Builds, caches, tints and emits the mesh of a UI element, and answers hit tests against the
 * filters above it. Setters only mark things dirty; GetMesh rebuilds on demand, running
 * OnPopulateMesh and then the enabled mesh modifiers. AppendDrawCommands copies that mesh into the
 * draw list, adding position, tint and inherited alpha on the way, so fades and moves leave the
 * cache alone. Cross-fades are registered with the UI system and advanced through TickFade.
 */
#include "engine/ui/canvas/Graphic.h"

#include "engine/core/VisualChanges.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/canvas/BaseMeshEffect.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/MaterialMode.h"
#include "engine/ui/canvas/WaveMesh.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/UiKinds.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Graphic::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    SetVerticesDirty();
}

void Graphic::SetMaterial(MaterialPtr m) {
    material_ = std::move(m);
    // The material is read when draw commands are made, not baked into the mesh, so the cached
    // vertices stay valid.
    VisualChanges::Mark();
}

Canvas* Graphic::canvas() const { return Canvas::Of(transform()); }

Rect Graphic::localRect() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect{};
}

bool Graphic::Raycast(Vector2 screenPoint, Camera* eventCamera) {
    if (!isActiveAndEnabled()) return false;
    // Walk up asking every filter; a canvas that sorts on its own ends the walk
    // (its parents' masks do not reach into it), and a group that ignores its
    // parents stops further groups from counting.
    bool groupsDone = false;
    for (Transform* t = transform(); t; t = t->parent()) {
        bool stop = false;
        for (auto& comp : t->gameObject()->components()) {
            Component* c = comp.get();
            std::uint32_t kind = ui_kind::Of(c);
            if (!(kind & (ui_kind::Canvas | ui_kind::RaycastFilter)) || !c->isActiveAndEnabled()) continue;
            // The stop takes effect only after the whole object is done, so filters beside the
            // overriding canvas are still asked.
            if ((kind & ui_kind::Canvas) && static_cast<Canvas*>(c)->overrideSorting()) stop = true;
            if (!(kind & ui_kind::RaycastFilter)) continue;
            if (kind & ui_kind::CanvasGroup) {
                if (groupsDone) continue;
                // This group itself is still asked below; only groups met later are skipped, while
                // other kinds of filter keep counting.
                if (static_cast<CanvasGroup*>(c)->ignoreParentGroups()) groupsDone = true;
            }
            if (!dynamic_cast<ICanvasRaycastFilter*>(c)->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        if (stop) break;
    }
    return true;
}

void Graphic::SetLayoutDirty() {
    VisualChanges::Mark();
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void Graphic::SetAllDirty() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB) {
    // Channels left out of the fade take their current tint as target, so they stay put.
    if (!useRGB) target = {tint_.r, tint_.g, tint_.b, target.a};
    if (!useAlpha) target.a = tint_.a;
    VisualChanges::Mark();
    // An inactive object jumps straight to the target. Zeroing the duration also cancels a fade
    // already running, because TickFade then reports it as finished.
    if (duration <= 0 || !gameObject()->activeInHierarchy()) {
        tint_ = fadeTo_ = target;
        fadeDuration_ = 0;
        return;
    }
    // Starting from the current tint avoids a jump when one fade interrupts another: cut off at
    // alpha 0.4, the new one goes on from 0.4.
    fadeFrom_ = tint_;
    fadeTo_ = target;
    fadeDuration_ = duration;
    fadeElapsed_ = 0;
    fadeUnscaled_ = ignoreTimeScale;
    UiSystem::Of(world()).AddFade(this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor({1, 1, 1, alpha}, duration, ignoreTimeScale, true, false);
}

bool Graphic::TickFade(float scaledDt, float unscaledDt) {
    if (fadeDuration_ <= 0) return false;
    VisualChanges::Mark();
    fadeElapsed_ += fadeUnscaled_ ? unscaledDt : scaledDt;
    // Capped at exactly 1, so a long frame cannot overshoot and the tint ends on the target.
    float t = fadeElapsed_ >= fadeDuration_ ? 1.0f : fadeElapsed_ / fadeDuration_;
    tint_ = Color::Lerp(fadeFrom_, fadeTo_, t);
    if (t < 1) return true;
    fadeDuration_ = 0;
    return false;
}

// Comparing rectangles catches a size change that nobody marked as dirty.
bool Graphic::MeshStale() const { return meshDirty_ || !(localRect() == meshRect_); }

const VertexHelper& Graphic::GetMesh() {
    if (!MeshStale()) return mesh_;
    mesh_.Clear();
    meshRect_ = localRect();
    OnPopulateMesh(mesh_);
    // Modifiers run in component order, each working on the result of the one before, so
    // reordering them can change the picture.
    for (auto& comp : gameObject()->components())
        if ((ui_kind::Of(comp.get()) & ui_kind::MeshModifier) && comp->isActiveAndEnabled())
            dynamic_cast<IMeshModifier*>(comp.get())->ModifyMesh(mesh_);
    // Cleared last, so a dirty mark set by the building steps themselves does not force another
    // rebuild.
    meshDirty_ = false;
    return mesh_;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    Rect r = localRect();
    // Corners run from bottom left through top left; v is 0 at the top edge and 1 at the bottom.
    UIVertex q[4] = {{{r.xMin(), r.yMin(), 0}, color_, {0, 1}},
                     {{r.xMin(), r.yMax(), 0}, color_, {0, 0}},
                     {{r.xMax(), r.yMax(), 0}, color_, {1, 0}},
                     {{r.xMax(), r.yMin(), 0}, color_, {1, 1}}};
    vh.AddUIVertexQuad(q);
}

void Graphic::AppendMesh(UiDrawContext& ctx, const VertexHelper& vh, TexturePtr texture) const {
    if (vh.indices().empty()) return;
    Color tint{tint_.r, tint_.g, tint_.b, tint_.a * ctx.alpha};
    // Fully transparent meshes (a faded-out dim layer) cost the renderer and show nothing.
    bool visible = false;
    // Looks at vertex alpha alone; AppendDrawCommands has already tested tint and inherited alpha
    // for its own call.
    for (const UIVertex& v : vh.vertices()) visible = visible || v.color.a > 0;
    if (!visible) return;
    DrawCommand& cmd = ctx.list->Add(DrawCommand::Kind::Mesh);
    cmd.texture = std::move(texture);
    ApplyMaterial(cmd);
    cmd.vertices.reserve(vh.vertices().size());
    for (const UIVertex& v : vh.vertices()) cmd.vertices.push_back({ctx.Map(v.position), v.color * tint, v.uv0});
    cmd.indices = vh.indices();
    cmd.source = ctx.source;
}

void Graphic::ApplyMaterial(DrawCommand& cmd) const { ApplyMaterialMode(cmd, material_.get()); }

bool Graphic::CulledAsBackFace(const Matrix4x4& m) const {
    // With culling on, an x scale of -1 gives a negative determinant and hides the graphic;
    // mirroring both axes gives a positive one and shows it.
    if (!material_ || !material_->cullBackFaces()) return false;
    // The sign of the screen-plane part of the mapping: the z of the turned normal.
    return m.m[0][0] * m.m[1][1] - m.m[1][0] * m.m[0][1] < 0;
}

void Graphic::AppendDrawCommands(UiDrawContext& ctx) {
    // Tested before GetMesh, so an invisible graphic does not pay for a rebuild.
    if (tint_.a * ctx.alpha <= 0) return;
    AppendMesh(ctx, GetMesh(), mainTexture());
    if (material_ && material_->renderMode() == RenderMode::Wave) AppendWave(ctx);
}

namespace {

// A local rectangle's bounds in draw pixels.
Rect DrawBounds(const UiDrawContext& ctx, Rect r) {
    // Inverted start values let the first corner set all four bounds. Every corner is mapped,
    // since under rotation any of them can be the extreme one.
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (Vector3 corner : {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMax(), r.yMin(), 0},
                           Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0}}) {
        const Vector2 p = ctx.Map(corner);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace

void Graphic::AppendWave(UiDrawContext& ctx) const {
    const Rect bounds = DrawBounds(ctx, localRect());
    TexturePtr picture = mainTexture();
    Vector2 probe;
    // The probe's value is unused; the call only asks whether the graphic can map points. If not,
    // the ripple covers the plain bounds.
    if (!picture || !PictureUvAt({}, probe)) {
        wave_mesh::Append(*ctx.list, *material_, bounds, tint_.a * ctx.alpha, ctx.source);
        return;
    }
    // Draw pixels back to local ones: the mapping is affine in the plane of the graphic.
    const Vector2 o = ctx.Map({0, 0, 0}), ex = ctx.Map({1, 0, 0}) - o, ey = ctx.Map({0, 1, 0}) - o;
    // Near zero when the graphic is edge-on or scaled flat; the mapping then has no inverse and no
    // ripple is drawn.
    const float det = ex.x * ey.y - ex.y * ey.x;
    if (std::fabs(det) < 1e-12f) return;
    auto uv = [this, o, ex, ey, det](Vector2 p) {
        const Vector2 d = p - o;
        Vector2 out;
        // Solves d = x * ex + y * ey: with ex (2, 0), ey (0, 2) and d (10, 6), det is 4 and the
        // local point is (5, 3).
        PictureUvAt({(d.x * ey.y - d.y * ey.x) / det, (ex.x * d.y - ex.y * d.x) / det}, out);
        return out;
    };
    wave_mesh::Append(*ctx.list, *material_, bounds, tint_.a * ctx.alpha, ctx.source, std::move(picture), uv);
}

void Graphic::OnEnable() { SetAllDirty(); }

void Graphic::OnDisable() {
    depth_ = -1;
    if (UiSystem::Find(world())) SetLayoutDirty();
}

// Only the mesh depends on the rectangle here, so no layout rebuild is requested.
void Graphic::OnRectTransformDimensionsChange() { SetVerticesDirty(); }

void Graphic::OnTransformParentChanged() { SetAllDirty(); }

}  // namespace engine
