/*
 * Keeps a number within a range and converts between it, a 0..1 fraction and positions on screen.
 * Value changes from setters and dragging meet in Set, which clamps, stores, redraws and then
 * optionally raises onValueChanged. A press either catches the handle, storing the grip point in
 * offset_, or moves the value straight to the pointer; later drags subtract that offset. Direction
 * is resolved into an axis and a reversed flag, which drawing and dragging both use, so the two
 * stay mirror images of each other.
 */
#include "engine/ui/widgets/Slider.h"

#include "engine/core/Mathf.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/canvas/RectTransformUtility.h"

namespace engine {
namespace {

// Gives null when there is no rectangle, no parent, or a parent that is not a RectTransform; the
// type test makes the static_cast valid.
RectTransform* ParentRect(RectTransform* r) {
    Transform* p = r ? r->parent() : nullptr;
    return p && p->IsRect() ? static_cast<RectTransform*>(p) : nullptr;
}

}  // namespace

int Slider::axis() const {
    return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

float Slider::Clamp(float v) const {
    v = Mathf::Clamp(v, minValue_, maxValue_);
    return wholeNumbers_ ? Mathf::Round(v) : v;
}

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    if (v == value_) {
        // An unchanged value can still need redrawing: at 0.5 in 0..1, raising the maximum to 2
        // keeps the value but moves the fraction from 0.5 to 0.25. No event is raised.
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Raise(value_);
}

float Slider::normalizedValue() const {
    // A range with practically equal ends has no usable fraction, so it reads as 0.
    return Mathf::Approximately(minValue_, maxValue_) ? 0.0f : Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(minValue_, maxValue_, v)); }

void Slider::SetMinValue(float v) {
    minValue_ = v;
    // Setting the current value again pulls it into the new range, and listeners hear of it only
    // if that changed it.
    Set(value_, true);
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
}

void Slider::SetDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
    fillRect_ = r;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float nv = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect_.get()) {
        auto* image = fill->GetComponent<Image>();
        Vector2 amin{0, 0}, amax{1, 1};
        if (image && image->type() == Image::Type::Filled) {
            // A Filled image keeps its full rectangle and shows the fraction through its fill
            // amount instead.
            image->SetFillAmount(nv);
        } else if (reversed()) {
            (a == 0 ? amin.x : amin.y) = 1 - nv;
        } else {
            (a == 0 ? amax.x : amax.y) = nv;
        }
        fill->SetAnchors(amin, amax);
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 amin = handle->anchorMin(), amax = handle->anchorMax();
        // Both anchors on the sliding axis meet at one point; those on the other axis keep their
        // values.
        float at = reversed() ? 1 - nv : nv;
        (a == 0 ? amin.x : amin.y) = at;
        (a == 0 ? amax.x : amax.y) = at;
        handle->SetAnchors(amin, amax);
    }
}

// Measures along the parent of the handle, or of the fill when the handle has none, since the
// anchors are relative to that rectangle. With a width of 200 starting at x = -100, local x 50 and
// no offset give 150 / 200 = 0.75, or 0.25 when reversed.
void Slider::UpdateDrag(const PointerEventData& e) {
    RectTransform* area = ParentRect(handleRect_.get());
    if (!area) area = ParentRect(fillRect_.get());
    if (!area) return;
    Rect r = area->rect();
    float length = axis() == 0 ? r.width : r.height;
    Vector2 local;
    if (length <= 0 ||
        !RectTransformUtility::ScreenPointToLocalPointInRectangle(area, e.position, e.pressEventCamera(), local))
        return;
    local = local - r.position() - offset_;
    float t = Mathf::Clamp01((axis() == 0 ? local.x : local.y) / length);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (!IsActive() || !IsInteractable() || e.button != PointerEventData::InputButton::Left) return;
    // Clears the grip of an earlier press, so that a press on the track centres on the pointer.
    offset_ = {};
    RectTransform* handle = handleRect_.get();
    Vector2 local;
    // Grabbing the handle keeps it under the pointer where it was caught.
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(handle, e.position, e.pressEventCamera()) &&
        RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, e.position, e.pressEventCamera(), local)) {
        // Only the grip point is stored, so catching the handle does not change the value until a
        // drag follows.
        offset_ = local;
        return;
    }
    UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (!IsActive() || !IsInteractable() || e.button != PointerEventData::InputButton::Left) return;
    UpdateDrag(e);
}

// Small adjustments count too, so dragging asks not to wait for the threshold distance.
void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value within the range and draws it without raising the event.
    Set(value_, false);
}

}  // namespace engine
