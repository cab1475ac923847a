/*
 * Scales a rect between MinSize and MaxSize about a chosen screen point. Pinch, wheel and ZoomTo
 * work out a size and hand it to DoScale, which moves the pivot to the point before scaling;
 * ZoomToCenter uses DoScale for the pivot alone and then tweens scale and position. The tweens
 * carry the target as their id, so KillTweens can stop them before a drag, a wheel zoom or a
 * centring takes over.
 */
#include "ui_kit/UIZoomableRect.h"

#include "engine/core/Mathf.h"
#include "engine/platform/window/Input.h"
#include "engine/platform/window/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "engine/ui/events/PointerEventData.h"
#include "framework/TransformExtension.h"

#include <algorithm>
#include <cmath>

namespace Tarnwick::UI::UIs {

engine::RectTransform* UIZoomableRect::target() {
    if (!Target) Target = rectTransform();
    return Target.get();
}

engine::Canvas* UIZoomableRect::canvas() {
    if (!m_Canvas) m_Canvas = engine::Canvas::Of(transform());
    return m_Canvas.get();
}

// DoScale writes x and y alike, so x stands for both.
float UIZoomableRect::scale() {
    engine::RectTransform* t = target();
    return t ? t->localScale().x : 1.0f;
}

// The time shrinks with the distance left: sizes 1 to 3 and a MaxZoomTime of 0.4 give 0.2 from
// size 2, and 0 at MaxSize.
float UIZoomableRect::ZoomTime(float from) const {
    const float span = MaxSize - MinSize;
    return span > 0 ? MaxZoomTime * (MaxSize - from) / span : 0.0f;
}

void UIZoomableRect::KillTweens() {
    if (engine::RectTransform* t = target()) engine::TweenManager::Get().Kill(t);
}

void UIZoomableRect::DoScale(engine::Vector2 center, float size) {
    engine::RectTransform* t = target();
    if (!t) return;
    engine::Canvas* c = canvas();
    engine::Vector2 p;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(t, center, c ? c->eventCamera() : nullptr, p))
        return;
    const engine::Rect r = t->rect();
    // p is measured from the pivot, so dividing by the size gives the pivot's shift: 50 right in a
    // width of 200 moves 0.5 to 0.75. An empty rect keeps its pivot.
    if (r.width > 0 && r.height > 0)
        Extensions::TransformExtension::SetPivot(t, t->pivot() + engine::Vector2{p.x / r.width, p.y / r.height});
    t->SetLocalScale({size, size, 1});
}

void UIZoomableRect::Pinch(std::span<const engine::Vector2> touches, const engine::PointerEventData& eventData) {
    if (touches.size() < 2) return;
    engine::Vector2 c;
    for (const engine::Vector2& touch : touches) c += touch;
    c = c / static_cast<float>(touches.size());
    float dx = eventData.delta.x, dy = eventData.delta.y;
    // A move away from the centre counts as positive on either side: with two touches and 100
    // pixels per unit, 10 outward adds 10 / 2 / 100 = 0.05.
    if (eventData.position.x < c.x) dx = -dx;
    if (eventData.position.y < c.y) dy = -dy;
    engine::Canvas* cv = canvas();
    const float perUnit = cv ? cv->referencePixelsPerUnit() : 100.0f;
    const float size =
        std::clamp(scale() + (dx + dy) / static_cast<float>(touches.size()) / perUnit, MinSize, MaxSize);
    DoScale(c, size);
}

void UIZoomableRect::OnInitializePotentialDrag(engine::PointerEventData&) { KillTweens(); }

void UIZoomableRect::OnScroll(engine::PointerEventData& eventData) {
    if (!engine::Input::Of(world()).controlHeld()) {
        // The search starts at the parent, since this object would only handle the scroll again.
        if (engine::Transform* parent = transform()->parent())
            engine::ExecuteEvents::ExecuteHierarchy(parent->gameObject(), eventData, &engine::IScrollHandler::OnScroll);
        return;
    }
    KillTweens();
    // The power makes equal notches equal factors: with a WheelStep of 1.1, 2 up multiplies by
    // 1.21 and 2 down undoes it, bounds aside.
    const float size = std::clamp(scale() * std::pow(WheelStep, eventData.scrollDelta.y), MinSize, MaxSize);
    DoScale(eventData.position, size);
}

void UIZoomableRect::ZoomTo(engine::Vector2 screenPos) {
    const float from = scale();
    const float duration = ZoomTime(from);
    // At MaxSize, or without a size range, there is nothing to animate.
    if (!(duration > 0)) return;
    engine::DOVirtual(from, MaxSize, duration, [this, screenPos](float v) { DoScale(screenPos, v); })
        .SetId(target())
        .LinkTo(this);
}

void UIZoomableRect::ZoomToCenter(engine::Vector3 position) {
    engine::RectTransform* t = target();
    if (!t) return;
    KillTweens();
    engine::Canvas* c = canvas();
    engine::Camera* camera = c ? c->eventCamera() : nullptr;
    const float s = scale();
    // This call is made for its pivot; the old scale is put back so that the tween starts from it.
    DoScale(engine::RectTransformUtility::WorldToScreenPoint(camera, position), MaxSize);
    t->SetLocalScale({s, s, 1});
    engine::Vector2 centre;
    engine::Transform* up = t->parent();
    auto* parent = up && up->IsRect() ? static_cast<engine::RectTransform*>(up) : nullptr;
    const engine::Vector2 screenCentre{static_cast<float>(engine::Screen::width() / 2),
                                       static_cast<float>(engine::Screen::height() / 2)};
    using engine::RectTransformUtility;
    if (!parent || !RectTransformUtility::ScreenPointToLocalPointInRectangle(parent, screenCentre, camera, centre)) return;
    // At MaxSize ZoomTime gives 0, yet the move still needs time.
    const float duration = std::max(ZoomTime(s), 0.3f);
    engine::DOScale(t, engine::Vector3{MaxSize, MaxSize, 1}, duration).SetEase(ScaleEase).SetId(t).LinkTo(this);
    engine::DOAnchorPos(t, centre, duration).SetEase(MoveEase).SetId(t).LinkTo(this);
}

}  // namespace Tarnwick::UI::UIs
