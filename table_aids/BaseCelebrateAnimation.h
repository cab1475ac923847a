#pragma once
#include "engine/core/Lifeline.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Object.h"
#include "engine/tween/Path.h"
#include "engine/tween/Sequence.h"

#include <functional>
#include <vector>

namespace engine {
class Transform;
}

namespace Spider::Scripts {

// One scripted card animation over a won table (13 cards on each of the eight
// foundations): the cards leave their foundations for two or three figures on
// the screen and, in most members, come back onto the first foundation.
// Figures are laid out in screen pixels and mapped into the world through the
// table's camera, so they land on screen at any window size.
class BaseCelebrateAnimation {
public:
    using Action = std::function<void()>;

    BaseCelebrateAnimation() = default;
    virtual ~BaseCelebrateAnimation() = default;
    BaseCelebrateAnimation(const BaseCelebrateAnimation&) = delete;
    BaseCelebrateAnimation& operator=(const BaseCelebrateAnimation&) = delete;

    // The common preparation, then the member's first stage. False, with a
    // log line, when the table is not won: nothing moves and the callback
    // never runs.
    virtual bool Play(Action callback);

    // Lengths laid out for a 720 x 1280 screen, scaled to this one.
    static float GetWidthByRatio(float width);
    static float GetHeightByRatio(float height);
    // The cubic Bezier curve through the control points at t (de Casteljau).
    static engine::Vector2 Bezier_3(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                                    float t);

    Action _callback;
    // One list per foundation, bottom card first.
    std::vector<std::vector<engine::Handle<engine::Transform>>> _cardList;
    // The table's card layer.
    engine::Handle<engine::Transform> poker_parent;

protected:
    // The screen in pixels, and the reference pixels' size on it.
    static float ScreenWidth();
    static float ScreenHeight();
    static float PixelScale();
    // The ellipse of the figures: top at 0 degrees, right at 90.
    static engine::Vector2 Ellipse(float degrees);
    // A screen point in the world, at the card's depth, through the camera
    // that draws the card (the inverse of the drag's mapping).
    static engine::Vector3 ScreenToWorld(engine::Vector2 screen, const engine::Transform* card);
    // Foundation 0's place in the card layer.
    engine::Vector3 Home() const;

    // A sequence that ends with the table.
    engine::Sequence NewSequence() const;
    // The card's own sequence, the delay in front of it. It replaces what the
    // card was still doing.
    engine::Sequence CardSequence(engine::Transform* card, float delay) const;
    engine::Tween MoveTo(engine::Transform* card, engine::Vector2 screen, float duration) const;
    engine::Tween MoveHome(engine::Transform* card, float duration) const;
    // A linear-eased path through screen points.
    engine::Tween PathThrough(engine::Transform* card, const std::vector<engine::Vector2>& screen, float duration,
                              engine::PathType type) const;
    // The cards of every foundation, in foundation order, bottom card first.
    std::vector<engine::Transform*> AllCards() const;
    // Each card's own sequence, the k-th card of a foundation k * spacing s
    // late, with `add` appended; returns the sequence made last.
    engine::Sequence EachCard(float spacing,
                              const std::function<void(engine::Transform*, engine::Sequence&)>& add) const;
    void Finish();

private:
    bool Prepare();
    engine::Lifeline owner_;
};

}  // namespace Spider::Scripts
