#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/events/EventHandlers.h"

#include <span>

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace Tarnwick::UI::UIs {

// A rectangle the player zooms between MinSize and MaxSize about the point
// under the fingers: a two-finger pinch on a touch screen, Ctrl and the wheel
// on a desktop. Without Ctrl the wheel goes on to the scroll view around it.
class UIZoomableRect : public engine::Component,
                       public engine::IInitializePotentialDragHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler,
                       public engine::IScrollHandler {
public:
    static constexpr float WheelStep = 1.1f;  // scale factor per wheel notch

    engine::Handle<engine::RectTransform> Target;  // its own rectangle when unset
    float MinSize = 1;
    float MaxSize = 5;
    float MaxZoomTime = 1;
    engine::AnimationCurve ScaleEase = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve MoveEase = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Handle<engine::Canvas> m_Canvas;

    // Zooms in to MaxSize about the screen point, the faster the closer it is.
    void ZoomTo(engine::Vector2 screenPos);
    // Zooms in to MaxSize about a world position and brings it to the screen's centre.
    void ZoomToCenter(engine::Vector3 position);
    // Scales the target about the screen point, which stays where it is on screen.
    void DoScale(engine::Vector2 center, float size);
    // One move of a pinch: the touches on the screen and the moving one's event.
    void Pinch(std::span<const engine::Vector2> touches, const engine::PointerEventData& eventData);

    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData&) override {}
    // The desktop's one pointer is never a pinch: a touch screen's fingers go to Pinch.
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData&) override {}
    void OnScroll(engine::PointerEventData& eventData) override;

private:
    engine::RectTransform* target();
    engine::Canvas* canvas();
    float scale();
    float ZoomTime(float from) const;
    void KillTweens();
};

}  // namespace Tarnwick::UI::UIs
