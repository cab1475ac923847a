/*
 * Declares a Selectable that holds a number in a range and maps it onto a fill and a handle. The
 * stored value is in range units; the normalised form is computed from it on demand, so the range
 * can change without a second copy going stale. The public setters that affect the value go
 * through the private Set, while those for direction and rectangles only redraw.
 */
#pragma once
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Object.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/scene/RectTransform.h"

namespace engine {

class RectTransform;

// A value between min and max shown by a fill rectangle and a handle; the
// pointer sets it by pressing on the track or dragging the handle.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    // Raised after the value is stored and drawn, with the new value.
    Event<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    // Takes a fraction of the range and notifies like SetValue: 0.25 in a range of 10 to 20 sets
    // 12.5, before any rounding to whole numbers.
    void SetNormalizedValue(float v);
    float minValue() const { return minValue_; }
    void SetMinValue(float v);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool v);
    Direction direction() const { return direction_; }
    void SetDirection(Direction d);
    RectTransform* fillRect() const { return fillRect_.get(); }
    void SetFillRect(RectTransform* r);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void SetHandleRect(RectTransform* r);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    // 0 for the horizontal directions, 1 for the vertical ones.
    int axis() const;
    bool reversed() const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);

    float minValue_ = 0, maxValue_ = 1, value_ = 0;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    Handle<RectTransform> fillRect_;
    Handle<RectTransform> handleRect_;
    // Where the handle was caught, in its own local space and so relative to its pivot; zero for a
    // press on the track.
    Vector2 offset_;
};

}  // namespace engine
