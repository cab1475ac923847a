#pragma once
#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/scene/RectTransform.h"

namespace engine {

class RectTransform;

// A viewport showing a larger content rectangle that the pointer drags. After
// a release the content glides on (inertia, slowing by decelerationRate per
// second) and, past an edge, springs back (elastic) or stops there (clamped).
// Normalised positions run 0..1 per axis: horizontal 0 is the left end,
// vertical 0 the bottom and 1 the top. Times are unscaled.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Event<Vector2> onValueChanged;

    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* r) { content_ = r; }
    // The visible area; the scroll view's own rectangle when unset.
    RectTransform* viewport() const { return viewport_.get(); }
    void SetViewport(RectTransform* r) { viewport_ = r; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool v) { vertical_ = v; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType m) { movementType_ = m; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float v) { elasticity_ = v; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool v) { inertia_ = v; }
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float v) { decelerationRate_ = v; }
    // Content units per wheel step.
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float v) { scrollSensitivity_ = v; }

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    virtual void SetNormalizedPosition(float value, int axis);

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    void LateUpdate() override;
    void OnDisable() override;

protected:
    virtual void SetContentAnchoredPosition(Vector2 position);
    RectTransform* viewRect() const;
    // Content and view bounds in the view's local space.
    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    Rect viewBounds() const { return viewBounds_; }
    Rect contentBounds() const { return contentBounds_; }

private:
    float NormalizedOnAxis(int axis) const;
    // False (said once) when there is no rectangle to scroll in.
    bool HasView();
    void EnsureLayoutHasRebuilt() const;
    void UpdatePrevData();

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 40;

    Vector2 velocity_;
    bool dragging_ = false;
    bool scrolling_ = false;
    bool reportedNoView_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    mutable Rect viewBounds_{};
    mutable Rect contentBounds_{};
    Rect prevViewBounds_{};
    Rect prevContentBounds_{};
    Vector2 prevPosition_;
};

}  // namespace engine
