/*
 * Scrolls a vertical list to an item and animates an item to a new place in it. Both jobs rest on
 * CalcCenterNormalized, which turns an item's position into a scroll position and the spot where
 * the item will then stand. The index overloads check their range before touching a child, and the
 * Transform overload of MoveItem resolves to indices first. During an animation the user's
 * scrolling is off, and for a move the layout components are too; the completion handlers switch
 * them back on.
 */
#include "framework/ScrollRectExtensions.h"

#include "engine/core/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/template/TemplateLoader.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Tarnwick::Extensions {
namespace {

// A view without a viewport of its own clips to its own rectangle, so that one is measured
// instead.
engine::RectTransform* ViewportOf(const engine::ScrollRect* view) {
    return view->viewport() ? view->viewport() : view->rectTransform();
}

// A missing view or content counts as 0 items, so the range checks of the callers reject every
// index before ItemAt uses the content.
int ItemCount(const engine::ScrollRect* view) {
    const engine::RectTransform* content = view ? view->content() : nullptr;
    return content ? static_cast<int>(content->children().size()) : 0;
}

// Needs an index already checked against ItemCount. The result is null for a child that is no
// rectangle.
engine::RectTransform* ItemAt(const engine::ScrollRect* view, int index) {
    engine::Transform* item = view->content()->children()[static_cast<std::size_t>(index)];
    return item->IsRect() ? static_cast<engine::RectTransform*>(item) : nullptr;
}

engine::Error OutOfRange(int index, int count) {
    return engine::Error{engine::ErrorCode::Invalid, "list index " + std::to_string(index) + " is outside the " +
                                                         std::to_string(count) + " items"};
}

// With inertia and vertical dragging off, neither leftover speed nor the user's finger works
// against a running scroll tween.
void SetScrolling(engine::ScrollRect* view, bool on) {
    view->SetInertia(on);
    view->SetVertical(on);
}

// The content's layout components, switched off while an item flies and back on after.
std::vector<engine::Handle<engine::Component>> PauseLayout(engine::RectTransform* content) {
    // Holds just the components that were found, as handles, since one may be destroyed before the
    // flight ends.
    std::vector<engine::Handle<engine::Component>> paused;
    auto pause = [&paused](engine::Component* c) {
        if (!c) return;
        c->SetEnabled(false);
        paused.emplace_back(c);
    };
    pause(content->GetComponent<engine::VerticalLayoutGroup>());
    pause(content->GetComponent<engine::HorizontalLayoutGroup>());
    pause(content->GetComponent<engine::ContentSizeFitter>());
    return paused;
}

}  // namespace

int ScrollRectExtensions::IndexOf(const engine::ScrollRect* view, const engine::Transform* item) {
    const engine::RectTransform* content = view ? view->content() : nullptr;
    if (!content || !item) return -1;
    const auto& children = content->children();
    auto it = std::find(children.begin(), children.end(), item);
    return it == children.end() ? -1 : static_cast<int>(it - children.begin());
}

void ScrollRectExtensions::SnapToPositionToBringChildIntoView(engine::ScrollRect* view,
                                                              const engine::RectTransform* child) {
    engine::RectTransform* content = view ? view->content() : nullptr;
    if (!content || !child) return;
    // Pending layout is applied first; otherwise the positions read below could be out of date.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector3 viewport = ViewportOf(view)->localPosition(), at = child->localPosition();
    engine::Vector3 p = content->localPosition();
    // The content moves opposite to the child: with the viewport at y = 0 and the child at y =
    // -300, the content goes to y = 300.
    if (view->horizontal()) p.x = -(viewport.x + at.x);
    if (view->vertical()) p.y = -(viewport.y + at.y);
    content->SetLocalPosition(p);
}

void ScrollRectExtensions::CalcCenterNormalized(const engine::ScrollRect* view, const engine::RectTransform* item,
                                                float& normalizedPosition, float& finalPosition) {
    const float h = ViewportOf(view)->rect().height;
    const float H = view->content() ? view->content()->rect().height : h;
    // Items lie below the content's top at negative y, so the absolute value serves as the
    // distance from the top.
    const float y = std::fabs(item->localPosition().y);
    if (H - h <= 0) {  // nothing to scroll: the item stays where it stands
        normalizedPosition = 1;
        finalPosition = -y;
        return;
    }
    // For h = 800 and H = 2000, an item at y = 1000 gives a = 0.5 and stands at -400, the middle.
    // At y = 100, a is 1.25 and is clamped to 1; the excess 0.25 * 1200 - 400 puts the item at
    // -100, where it stands with the list at its top.
    const float a = 1 - (y - h / 2) / (H - h);
    normalizedPosition = engine::Mathf::Clamp01(a);
    finalPosition = (H - h) * (a - normalizedPosition) - h / 2;
}

engine::Result<> ScrollRectExtensions::CenterTo(engine::ScrollRect* view, const engine::RectTransform* item,
                                                float duration, std::function<void()> callback) {
    if (!view || !view->content() || !item) return engine::Error{engine::ErrorCode::Invalid, "no list or no item"};
    float target = 0, stands = 0;
    CalcCenterNormalized(view, item, target, stands);
    // Without a duration the callback runs before this call returns; otherwise it runs from the
    // tween's completion.
    if (duration <= 0) {
        view->SetVerticalNormalizedPosition(target);
        if (callback) callback();
        return {};
    }
    SetScrolling(view, false);
    // The completion uses view as a raw pointer, so the tween is tied to the view's life.
    engine::DOVerticalNormalizedPos(view, target, duration)
        .SetEase(engine::Ease::Linear)
        .LinkTo(view)
        .OnComplete([view, callback = std::move(callback)] {
            // Scrolling returns before the callback, so a callback that starts another CenterTo
            // keeps the switch-off made by that call.
            SetScrolling(view, true);
            if (callback) callback();
        });
    return {};
}

engine::Result<> ScrollRectExtensions::CenterTo(engine::ScrollRect* view, int index, float duration,
                                                std::function<void()> callback) {
    const int count = ItemCount(view);
    if (index < 0 || index >= count) return OutOfRange(index, count);
    // ItemAt may give null for a child that is no rectangle; the other overload reports that as an
    // error.
    return CenterTo(view, ItemAt(view, index), duration, std::move(callback));
}

engine::Result<> ScrollRectExtensions::MoveItem(engine::ScrollRect* view, const engine::Transform* from,
                                                const engine::Transform* to, float scale,
                                                std::function<void()> callback) {
    // An item that is not in the list becomes -1, which the range check of the index overload
    // rejects.
    return MoveItem(view, IndexOf(view, from), IndexOf(view, to), scale, std::move(callback));
}

engine::Result<> ScrollRectExtensions::MoveItem(engine::ScrollRect* view, int from, int to, float scale,
                                                std::function<void()> callback) {
    const int count = ItemCount(view);
    if (from < 0 || from >= count) return OutOfRange(from, count);
    if (to < 0 || to >= count) return OutOfRange(to, count);
    engine::RectTransform* item = ItemAt(view, from);
    engine::RectTransform* target = ItemAt(view, to);
    if (!item || !target) return engine::Error{engine::ErrorCode::Invalid, "a list item is no rectangle"};

    // The copy flies over the list in the viewport, where the item stood on screen.
    engine::RectTransform* viewport = ViewportOf(view);
    // Copied while the item is still active, since a copy of a hidden object would be hidden too.
    // Moving it under the viewport with its world position kept leaves it where the item was on
    // screen.
    engine::GameObject* copy = engine::Instantiate(item->gameObject(), item->parent());
    engine::RectTransform* flyer = copy->rectTransform();
    flyer->SetParent(viewport, true);
    const float h = viewport->rect().height, c = flyer->rect().height, mY = -h / 2;
    float N = 0, F = 0;
    CalcCenterNormalized(view, target, N, F);
    const float y = flyer->localPosition().y;
    // The flight is direct when the landing spot F is the middle or lies on the same side of it as
    // the copy. With the middle at -400 and y = -100, F = -200 is direct, while F = -700 goes by
    // way of the middle.
    const bool direct = F == mY || (y - mY) * (F - mY) > 0;

    SetScrolling(view, false);
    // The layouts stop before the item is hidden, so the other items do not close the gap during
    // the flight.
    auto paused = PauseLayout(view->content());
    item->gameObject()->SetActive(false);

    // An item far outside the view starts at most one item height beyond the edge: with h = 800
    // and c = 100, a y of -3000 becomes -900.
    const float s = std::clamp(y, -(c + h), c), e = direct ? F : mY;
    engine::Sequence fly = engine::Sequence::Create();
    fly.Insert(0, engine::DOScale(flyer, scale, ScaleTime).SetEase(engine::Ease::Linear));
    float lift = ScaleTime;
    // A copy already at its first stop needs no move, and the lift then lasts only as long as the
    // scaling.
    if (s != e) {
        engine::Vector3 p = flyer->localPosition();
        flyer->SetLocalPosition({p.x, s, p.z});
        fly.Insert(0, engine::DOLocalMoveY(flyer, e, LiftTime).SetEase(engine::Ease::InQuad));
        lift = LiftTime;
    }
    // The time grows with the distance: from position 1 to 0.5 takes 1.8 * 0.5 = 0.9 s.
    const float scroll = FullScrollTime * std::fabs(view->verticalNormalizedPosition() - N);
    fly.Insert(0, engine::DOVerticalNormalizedPos(view, N, scroll).SetEase(engine::Ease::Linear));
    // Landing waits for the slower of lift and scroll, because F is right only once the list has
    // reached N.
    const float land = std::max(lift, scroll);
    if (direct) {
        fly.Insert(land, engine::DOScale(flyer, 1, ScaleTime).SetEase(engine::Ease::Linear));
    } else {
        fly.Insert(land, engine::DOLocalMoveY(flyer, F, LiftTime).SetEase(engine::Ease::OutQuad));
        // Starting 0.2 s into the 0.35 s move, the 0.15 s scaling ends together with it.
        fly.Insert(land + 0.2f, engine::DOScale(flyer, 1, ScaleTime).SetEase(engine::Ease::Linear));
    }
    engine::Handle<engine::RectTransform> moved(item);
    engine::Handle<engine::GameObject> copyHandle(copy);
    fly.LinkTo(view).OnComplete([view, moved, copyHandle, paused, to, count, callback = std::move(callback)] {
        if (engine::RectTransform* placed = moved.get()) {
            // Order and visibility are settled before the callback, so it finds the item in its
            // new place.
            placed->SetSiblingIndex(std::clamp(to, 0, count - 1));
            placed->gameObject()->SetActive(true);
        }
        if (callback) callback();
        if (copyHandle) engine::Object::Destroy(copyHandle.get());
        SetScrolling(view, true);
        // The layouts return last, when the item has its new index, and so arrange the final
        // order.
        for (const auto& layout : paused)
            if (layout) layout->SetEnabled(true);
    });
    return {};
}

}  // namespace Tarnwick::Extensions
