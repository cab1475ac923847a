/*
 * Moves a content rectangle inside a view by dragging, wheel or code, and keeps it within the
 * edges as the movement type demands. Input handlers move the content at once; LateUpdate then
 * adds spring-back and inertia, and raises onValueChanged if anything differs from the last
 * report. UpdateBounds measures view and content in the view's own space, and CalculateOffset
 * works from that stored measurement, so it must be fresh before each use.
 * SetContentAnchoredPosition measures again after each move for that reason.
 */
#include "engine/ui/widgets/ScrollRect.h"

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// At zero scale (a popup growing from nothing) the content cannot be measured
// in the view's space: every point maps to its origin. Nor without a view: on
// a plain node with no viewport set.
bool Collapsed(const Transform* view) {
    if (!view) return true;
    const Matrix4x4& m = view->localToWorldMatrix();
    // The determinant of the x and y part is the factor by which the view's area is scaled; near
    // zero the matrix cannot be inverted for measuring.
    return std::fabs(m.m[0][0] * m.m[1][1] - m.m[1][0] * m.m[0][1]) < 1e-12f;
}

// How far content dragged past an edge actually moves: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // Approaches the view size but never reaches it: in a view of 200, a pull of 200 past the edge
    // moves the content about 71. The sign keeps the direction.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * Mathf::Sign(overStretching);
}

// A critically damped spring towards target (the usual closed-form approximation).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // A step that would pass the target ends on it with no velocity left, so the content does not
    // swing past the edge: going from 0 to 100, a result of 103 becomes 100.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = 0;
    }
    return out;
}

}  // namespace

// Falls back to the object's own rectangle, which is null on a plain node; callers have to allow
// for that.
RectTransform* ScrollRect::viewRect() const {
    RectTransform* v = viewport_.get();
    return v ? v : rectTransform();
}

// Pending layouts could still change the content's size, so they are run before measuring. During
// a rebuild this does nothing, which keeps it from starting another one inside it.
void ScrollRect::EnsureLayoutHasRebuilt() const {
    if (UiSystem* ui = UiSystem::Find(world()); ui && ui->HasPendingLayout() && !ui->rebuildingLayout())
        ui->RebuildLayouts();
}

void ScrollRect::UpdateBounds() const {
    RectTransform* view = viewRect();
    RectTransform* content = content_.get();
    viewBounds_ = view ? view->rect() : Rect{};
    if (!content || !view) {
        contentBounds_ = {};
        return;
    }
    // Going through world corners takes the content's scale and rotation into account; the result
    // is the box around all four corners in view space.
    auto corners = content->GetWorldCorners();
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (const Vector3& c : corners) {
        Vector3 p = view->InverseTransformPoint(c);
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    Rect b = Rect::MinMaxRect(x0, y0, x1, y1);
    // Content smaller than the view behaves as if it were view-sized, placed by its pivot.
    Vector2 pivot = content->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float viewSize = axis == 0 ? viewBounds_.width : viewBounds_.height;
        float& size = axis == 0 ? b.width : b.height;
        float& start = axis == 0 ? b.x : b.y;
        // The widening leaves the pivot's side in place. A content of 100 in a view of 300 with
        // pivot y 1 has its start lowered by 200, so its top edge stays and the extra room lies
        // below.
        float excess = viewSize - size;
        if (excess > 0) {
            start -= excess * At(pivot, axis);
            size = viewSize;
        }
    }
    contentBounds_ = b;
}

// Returns the correction that closes a gap at an edge after the content moves by delta. With the
// view at 0 to 100 and the content at 20 to 220, x is -20. UpdateBounds makes the content at least
// as large as the view, so gaps on both sides do not occur together. Axes that do not scroll get
// no correction.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 min = contentBounds_.min() + delta, max = contentBounds_.max() + delta;
    if (horizontal_) {
        float minOffset = viewBounds_.xMin() - min.x, maxOffset = viewBounds_.xMax() - max.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        float minOffset = viewBounds_.yMin() - min.y, maxOffset = viewBounds_.yMax() - max.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* content = content_.get();
    if (!content) return;
    Vector2 now = content->anchoredPosition();
    // A locked axis keeps its present value, so callers may compute both axes freely.
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    if (position == now) return;
    content->SetAnchoredPosition(position);
    UpdateBounds();
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    UpdateBounds();
    float contentSize = axis == 0 ? contentBounds_.width : contentBounds_.height;
    float viewSize = axis == 0 ? viewBounds_.width : viewBounds_.height;
    float contentMin = axis == 0 ? contentBounds_.xMin() : contentBounds_.yMin();
    float viewMin = axis == 0 ? viewBounds_.xMin() : viewBounds_.yMin();
    // With nothing hidden the division below would be by zero or nearly so, so the answer is one
    // end or the other.
    if (contentSize <= viewSize + 1e-4f) return viewMin > contentMin + 1e-4f ? 1.0f : 0.0f;
    // 0 is the left or bottom end, 1 the right or top. With the view at 0 to 100 and the content
    // at -50 to 250, 50 of the 200 hidden units are passed, giving 0.25.
    return (viewMin - contentMin) / (contentSize - viewSize);
}

float ScrollRect::horizontalNormalizedPosition() const { return NormalizedOnAxis(0); }

float ScrollRect::verticalNormalizedPosition() const { return NormalizedOnAxis(1); }

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

// The inverse of NormalizedOnAxis: 0.25 with 200 hidden puts the content's start 50 before the
// view's. The value is not limited to 0 to 1, and the axis moves even if scrolling on it is off.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* content = content_.get();
    if (!content) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float contentSize = axis == 0 ? contentBounds_.width : contentBounds_.height;
    float viewSize = axis == 0 ? viewBounds_.width : viewBounds_.height;
    float hidden = contentSize - viewSize;
    float wantedMin = (axis == 0 ? viewBounds_.xMin() : viewBounds_.yMin()) - value * hidden;
    float contentMin = axis == 0 ? contentBounds_.xMin() : contentBounds_.yMin();
    Vector2 pos = content->anchoredPosition();
    float moved = At(pos, axis) + wantedMin - contentMin;
    if (std::fabs(moved - At(pos, axis)) > 0.01f) {
        At(pos, axis) = moved;
        content->SetAnchoredPosition(pos);
        // Otherwise leftover inertia would carry the content away from the position just set.
        At(velocity_, axis) = 0;
        UpdateBounds();
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
    // Pressing stops a glide at once, before it is known whether a drag follows.
    if (e.button == PointerEventData::InputButton::Left) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* content = content_.get();
    if (e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
    UpdateBounds();
    pointerStartLocal_ = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(),
                                                             pointerStartLocal_);
    // OnDrag measures from this pair of starting points, not from the previous event, so rounding
    // and edge corrections do not add up over a long drag.
    contentStartPosition_ = content->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* content = content_.get();
    if (!dragging_ || e.button != PointerEventData::InputButton::Left || !isActiveAndEnabled() || !content) return;
    if (Collapsed(viewRect())) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position, e.pressEventCamera(), local))
        return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition());
    // First puts the content exactly at the edge. Elastic movement then gives part of the
    // overshoot back: the offset points inward, so subtracting its damped form moves the content
    // outward again.
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& e) {
    RectTransform* content = content_.get();
    if (!isActiveAndEnabled() || !content || Collapsed(viewRect())) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    // Wheel up shows what lies above: the content moves down.
    Vector2 delta{e.scrollDelta.x, -e.scrollDelta.y};
    // A list that scrolls one way uses whichever wheel direction is stronger, so a sideways wheel
    // also moves a vertical list.
    if (vertical_ && !horizontal_) {
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    } else if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content->anchoredPosition() + delta * scrollSensitivity_;
    // Only clamped movement is cut off here; an elastic one may pass the edge and is drawn back in
    // LateUpdate.
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
    SetContentAnchoredPosition(position);
    scrolling_ = true;
}

bool ScrollRect::HasView() {
    if (viewRect()) return true;
    // LateUpdate asks on each frame, so the flag keeps the warning from repeating.
    if (!reportedNoView_)
        Log::Warning("ScrollRect on '" + gameObject()->name() +
                     "' has no rectangle to scroll in (a plain node without a viewport); it stays still");
    reportedNoView_ = true;
    return false;
}

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.get();
    if (!content || !HasView() || Collapsed(viewRect())) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    // With no delta this is how far the content is out of bounds now, perhaps because of a resize
    // and not a movement.
    Vector2 offset = CalculateOffset({});
    if (dt > 0 && !dragging_ && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
        Vector2 position = content->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            float& v = At(velocity_, axis);
            // Each axis is handled separately: one may spring back from its edge while the other
            // still glides.
            if (movementType_ == MovementType::Elastic && At(offset, axis) != 0) {
                // A wheel step in this frame makes the spring three times slower, so it resists
                // further scrolling less.
                float smooth = scrolling_ ? elasticity_ * 3 : elasticity_;
                At(position, axis) =
                    SmoothDamp(At(position, axis), At(position, axis) + At(offset, axis), v, smooth, dt);
                if (std::fabs(v) < 1) v = 0;
            } else if (inertia_) {
                // The rate is the share of velocity left after one second, whatever the frame
                // rate: with 0.25, half a second leaves half.
                v *= std::pow(decelerationRate_, dt);
                // Decay alone would never reach zero, so a speed below 1 unit per second ends the
                // glide.
                if (std::fabs(v) < 1) v = 0;
                At(position, axis) += v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dt > 0 && dragging_ && inertia_) {
        // Follows the drag's speed so that releasing continues it as inertia. Blending by dt * 10
        // smooths jumps: a frame of 0.02 seconds moves the velocity 20% towards the latest
        // reading.
        Vector2 moved = (content->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, moved, dt * 10);
    }
    if (!(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        content->anchoredPosition() != prevPosition_) {
        // Stored before the event is raised, so if a handler moves the content, the next frame
        // sees the difference and reports it as well.
        UpdatePrevData();
        onValueChanged.Raise(normalizedPosition());
    }
    scrolling_ = false;
}

void ScrollRect::UpdatePrevData() {
    if (RectTransform* content = content_.get()) prevPosition_ = content->anchoredPosition();
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
}

// Ends a drag in progress, so enabling the component again neither resumes it nor continues an old
// glide.
void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

}  // namespace engine
