/*
 * Gives layout groups their shared parts: the list of children to arrange, the stored size totals
 * per axis, and the arithmetic that aligns and places a child. The horizontal input pass refreshes
 * the child list, and later steps of the rebuild reuse it, so an override of that pass has to call
 * this one. Changes to settings, children or dimensions only queue a rebuild through SetDirty.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/UiKinds.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// One enabled component that asks to be ignored is enough. The kind flag is tested first, so the
// cast is made only on components marked as ignorers.
bool IgnoresLayout(const GameObject* go) {
    for (auto& c : go->components())
        if ((ui_kind::Of(c.get()) & ui_kind::LayoutIgnorer) && c->isActiveAndEnabled() &&
            dynamic_cast<ILayoutIgnorer*>(c.get())->ignoreLayout())
            return true;
    return false;
}

}  // namespace

void LayoutGroup::SetPadding(RectOffset p) {
    padding_ = p;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor a) {
    childAlignment_ = a;
    SetDirty();
}

std::vector<RectTransform*> LayoutGroup::CollectChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* c : transform()->children())
        if (c->IsRect() && c->gameObject()->activeInHierarchy() && !IgnoresLayout(c->gameObject()))
            out.push_back(static_cast<RectTransform*>(c));
    return out;
}

void LayoutGroup::CalculateLayoutInputHorizontal() { rectChildren_ = CollectChildren(); }

// Compares the active children in order, so a reordering counts as a change too. The remembered
// pointers are only compared, never followed, so one to a destroyed child does no harm here.
void LayoutGroup::CheckChildrenChanged() {
    std::vector<const Transform*> now;
    for (Transform* c : transform()->children())
        if (c->gameObject()->activeInHierarchy()) now.push_back(c);
    if (now == watched_) return;
    watched_ = std::move(now);
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (!gameObject()->activeInHierarchy()) return;
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    (axis == 0 ? totalMin_.x : totalMin_.y) = min;
    (axis == 0 ? totalPreferred_.x : totalPreferred_.y) = preferred;
    (axis == 0 ? totalFlexible_.x : totalFlexible_.y) = flexible;
}

float LayoutGroup::RectSize(int axis) const {
    RectTransform* rt = rectTransform();
    if (!rt) return 0;
    Rect r = rt->rect();
    return axis == 0 ? r.width : r.height;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    Vector2 f = TextAnchorFraction(childAlignment_);
    return axis == 0 ? f.x : f.y;
}

// In a width of 300 with 10 left and right, content of 180 leaves 100 over; centred, it starts at
// 10 + 50 = 60. Content too large gives a negative surplus and, unless aligned to the start, moves
// back past the padding.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    float surplus = RectSize(axis) - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    Vector2 size = child->sizeDelta();
    SetChildAlongAxis(child, axis, pos, axis == 0 ? size.x : size.y);
}

// Both anchors go to the same edge, which makes sizeDelta the actual size on that axis. The
// anchored position refers to the pivot: at pos 10, size 100 and pivot 0.5, x becomes 60 and y
// becomes -60, since y grows upward from the top edge.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    // Positions count from the parent's left or top edge.
    Vector2 amin = child->anchorMin(), amax = child->anchorMax(), sd = child->sizeDelta();
    Vector2 ap = child->anchoredPosition(), pivot = child->pivot();
    if (axis == 0) {
        amin.x = amax.x = 0;
        sd.x = size;
        ap.x = pos + size * pivot.x;
    } else {
        amin.y = amax.y = 1;
        sd.y = size;
        ap.y = -pos - size * (1 - pivot.y);
    }
    if (child->anchorMin() != amin || child->anchorMax() != amax) child->SetAnchors(amin, amax);
    child->SetSizeDelta(sd);
    if (child->anchoredPosition() != ap) child->SetAnchoredPosition(ap);
}

void LayoutGroup::OnEnable() {
    UiSystem::Of(world()).RegisterLayoutGroup(this);
    SetDirty();
}

// Marks the rebuild directly, since SetDirty would drop the request for an object that is already
// inactive.
void LayoutGroup::OnDisable() {
    if (UiSystem* ui = UiSystem::Find(world())) {
        ui->UnregisterLayoutGroup(this);
        if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
    }
}

void LayoutGroup::OnRectTransformDimensionsChange() { SetDirty(); }

void LayoutGroup::OnTransformChildrenChanged() { SetDirty(); }

}  // namespace engine
