#pragma once
#include "engine/core/Result.h"

#include <functional>

namespace engine {
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

namespace Tarnwick::Extensions {

// Scrolling a list to an item and animating an item to another place in it.
// Lists are vertical scroll views whose items are the content's children;
// an index or item outside the list is an error to the caller, and then
// nothing moves.
class ScrollRectExtensions {
public:
    static constexpr float LiftTime = 0.35f;
    static constexpr float ScaleTime = 0.15f;
    static constexpr float FullScrollTime = 1.8f;  // a scroll over the whole length

    // The item's place among the content's children; -1 when it is none of them.
    static int IndexOf(const engine::ScrollRect* view, const engine::Transform* item);
    // Moves the content (on the axes that scroll) so the child stands at the viewport's origin.
    static void SnapToPositionToBringChildIntoView(engine::ScrollRect* view, const engine::RectTransform* child);
    // The vertical normalised position that centres the item, and where the
    // item then stands in viewport coordinates (-h / 2 in the middle; nearer
    // an end when the list cannot scroll that far).
    static void CalcCenterNormalized(const engine::ScrollRect* view, const engine::RectTransform* item,
                                     float& normalizedPosition, float& finalPosition);
    // Scrolls the item to the middle, at once for a duration of 0; the
    // callback runs when it is there.
    static engine::Result<> CenterTo(engine::ScrollRect* view, const engine::RectTransform* item, float duration,
                                     std::function<void()> callback = {});
    static engine::Result<> CenterTo(engine::ScrollRect* view, int index, float duration,
                                     std::function<void()> callback = {});
    // Lifts the item at `from` out of the list (grown or shrunk to scale),
    // flies it to the place of the item at `to` while the list scrolls
    // there, lands it and moves it there in the list; then the callback.
    static engine::Result<> MoveItem(engine::ScrollRect* view, int from, int to, float scale,
                                     std::function<void()> callback = {});
    static engine::Result<> MoveItem(engine::ScrollRect* view, const engine::Transform* from,
                                     const engine::Transform* to, float scale, std::function<void()> callback = {});
};

}  // namespace Tarnwick::Extensions
