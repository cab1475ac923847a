/*
 * Turns anchors, pivot, anchored position and size into a rectangle and a local position, and back
 * again. Sizes are not cached: rect() asks the parent's rect(), which asks its own parent, up to
 * the first plain or missing one. Setters store their fields first and then call
 * DimensionsChanged, or only Invalidate when the size cannot change, so hooks read the new values.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

float LerpF(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

RectTransform::RectTransform() : Transform(true) {}

Rect RectTransform::ParentRect() const {
    auto* p = parent();
    if (p && p->IsRect()) return static_cast<const RectTransform*>(p)->rect();
    return {};
}

Vector2 RectTransform::ParentSize() const { return ParentRect().size(); }

// Size is the anchors' share of the parent plus sizeDelta_: parent width 200, anchors 0.25 and
// 0.75 and sizeDelta_ 20 give 120. The origin is the pivot, so pivot 0.5 puts x at -60.
Rect RectTransform::rect() const {
    Vector2 ps = ParentSize();
    Vector2 size{ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                 ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The reference point lies between the anchors at the pivot's fraction. With a parent rect from x
// -100, width 200 and both anchors at 1 it is 100, so an anchored x of -30 gives local x 70.
Vector3 RectTransform::ComputeLocalPosition() const {
    Rect pr = ParentRect();
    float ax = pr.x + pr.width * LerpF(anchorMin_.x, anchorMax_.x, pivot_.x);
    float ay = pr.y + pr.height * LerpF(anchorMin_.y, anchorMax_.y, pivot_.y);
    return {ax + anchoredPosition_.x, ay + anchoredPosition_.y, rawLocalPosition_.z};
}

// Solves ComputeLocalPosition for the anchored position: local x 70 with the reference point at
// 100 stores -30. Only z goes to rawLocalPosition_, as its x and y are not read for a rect.
void RectTransform::SetFromLocalPosition(Vector3 p) {
    Rect pr = ParentRect();
    float ax = pr.x + pr.width * LerpF(anchorMin_.x, anchorMax_.x, pivot_.x);
    float ay = pr.y + pr.height * LerpF(anchorMin_.y, anchorMax_.y, pivot_.y);
    anchoredPosition_ = {p.x - ax, p.y - ay};
    rawLocalPosition_.z = p.z;
    Invalidate();
}

void RectTransform::DimensionsChanged() {
    // Comes before the hooks, which may read world positions and would otherwise get the old
    // cached matrix.
    Invalidate();
    // Index loops: a hook may add components or children.
    const auto& own = gameObject()->components();
    for (std::size_t i = 0; i < own.size(); ++i) own[i]->OnRectTransformDimensionsChange();
    // Children anchored to this rect change size with it.
    for (std::size_t k = 0; k < children().size(); ++k) {
        Transform* child = children()[k];
        if (!child->IsRect()) continue;
        const auto& theirs = child->gameObject()->components();
        for (std::size_t i = 0; i < theirs.size(); ++i) theirs[i]->OnRectTransformDimensionsChange();
    }
}

void RectTransform::SetAnchorMin(Vector2 v) {
    anchorMin_ = v;
    DimensionsChanged();
}

void RectTransform::SetAnchorMax(Vector2 v) {
    anchorMax_ = v;
    DimensionsChanged();
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    DimensionsChanged();
}

void RectTransform::SetPivot(Vector2 v) {
    pivot_ = v;
    DimensionsChanged();
}

void RectTransform::SetPivotKeepingPlace(Vector2 v) {
    Rect before = rect();
    Vector3 cornerBefore = TransformPoint({before.x, before.y, 0});
    SetPivot(v);
    Rect after = rect();
    Vector3 cornerAfter = TransformPoint({after.x, after.y, 0});
    // Both corners are taken in world space, so rotation and scale are accounted for. Unrotated,
    // with width 100 and equal anchors, a pivot going from 0.5 to 0 moves the left edge 50 to the
    // right, and this moves the node back by 50.
    SetPosition(position() + (cornerBefore - cornerAfter));
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    Invalidate();
}

void RectTransform::SetSizeDelta(Vector2 v) {
    // An unchanged size runs no hooks, so a hook that sets the same size again does not recurse.
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    DimensionsChanged();
}

// Distance of the rect's lower left corner from the lower left anchor; offsetMax is the same for
// the upper right pair.
Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1 - pivot_.x), anchoredPosition_.y + sizeDelta_.y * (1 - pivot_.y)};
}

// Moves the lower left corner and leaves offsetMax alone. With pivot 0.5, size 100 and anchored
// position 0, going from -50 to -30 gives delta 20, size 80 and position 10, and offsetMax stays
// 50.
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 delta = v - offsetMin();
    sizeDelta_ -= delta;
    anchoredPosition_ += Vector2::Scale(delta, Vector2::one() - pivot_);
    DimensionsChanged();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 delta = v - offsetMax();
    sizeDelta_ += delta;
    anchoredPosition_ += Vector2::Scale(delta, pivot_);
    DimensionsChanged();
}

// Solves the size formula of rect() for sizeDelta_: parent width 200, anchors 0 and 1 and a wanted
// 150 store -50. The other axis keeps its value.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 ps = ParentSize();
    Vector2 sd = sizeDelta_;
    if (axis == Axis::Horizontal) sd.x = size - ps.x * (anchorMax_.x - anchorMin_.x);
    else sd.y = size - ps.y * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(sd);
}

// Pins both anchors of one axis to the edge and places the pivot from there. Right edge, inset 10,
// size 100 and pivot 0.5 give an anchored x of -10 - 50 = -60; the left edge gives 60.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool horizontal = edge == Edge::Left || edge == Edge::Right;
    bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 amin = anchorMin_, amax = anchorMax_, sd = sizeDelta_, ap = anchoredPosition_;
    if (horizontal) {
        amin.x = amax.x = anchor;
        sd.x = size;
        ap.x = fromEnd ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    } else {
        amin.y = amax.y = anchor;
        sd.y = size;
        ap.y = fromEnd ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    }
    anchorMin_ = amin;
    anchorMax_ = amax;
    sizeDelta_ = sd;
    anchoredPosition_ = ap;
    DimensionsChanged();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0}, Vector3{r.xMin(), r.yMax(), 0}, Vector3{r.xMax(), r.yMax(), 0},
            Vector3{r.xMax(), r.yMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto c = GetLocalCorners();
    const Matrix4x4& m = localToWorldMatrix();
    for (auto& v : c) v = m.MultiplyPoint(v);
    return c;
}

}  // namespace engine
