/*
 * Supplies the groundwork for celebration animations: it collects the won cards, maps screen
 * layouts into the world and builds the tweens. Play must succeed first, because Prepare fills the
 * card lists, the card layer and the owner that the sequence helpers rely on. A derived animation
 * then lays out figures in pixels, moves cards with MoveTo, PathThrough or MoveHome inside their
 * own sequences, and calls Finish at the end.
 */
#include "table_aids/BaseCelebrateAnimation.h"

#include "table/PlayScene.h"
#include "table/Poker.h"
#include "table/Poker_Stack.h"

#include "engine/core/Log.h"
#include "engine/platform/window/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Spider::Scripts {
namespace {

constexpr int kFoundations = 8;
constexpr int kRun = 13;
constexpr float kReferenceWidth = 1080.0f;
constexpr float kReferenceHeight = 1920.0f;

// The root canvas's camera is preferred; the main camera stands in when the card has no canvas or
// the root canvas names no camera. The result can still be null.
engine::Camera* CameraOf(const engine::Transform* t) {
    const engine::Canvas* canvas = t ? engine::Canvas::Of(t) : nullptr;
    engine::Camera* camera = canvas ? canvas->rootCanvas()->worldCamera() : nullptr;
    return camera ? camera : engine::Camera::main();
}

}  // namespace

// A width of 360 becomes 540 on a screen 1080 pixels wide. Width and height scale separately, so a
// square keeps its shape only on a 9:16 screen.
float BaseCelebrateAnimation::GetWidthByRatio(float width) { return width / 720.0f * ScreenWidth(); }

float BaseCelebrateAnimation::GetHeightByRatio(float height) { return height / 1280.0f * ScreenHeight(); }

// Each round blends neighbouring points until one is left. With 0, 0, 1, 1 on one axis and t =
// 0.5, the rounds give 0, 0.5, 1, then 0.25, 0.75, then 0.5. At t = 0 the result is p0, at t = 1
// it is p3.
engine::Vector2 BaseCelebrateAnimation::Bezier_3(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2,
                                                 engine::Vector2 p3, float t) {
    const float u = 1.0f - t;
    const engine::Vector2 p01 = p0 * u + p1 * t;
    const engine::Vector2 p12 = p1 * u + p2 * t;
    const engine::Vector2 p23 = p2 * u + p3 * t;
    const engine::Vector2 p012 = p01 * u + p12 * t;
    const engine::Vector2 p123 = p12 * u + p23 * t;
    return p012 * u + p123 * t;
}

float BaseCelebrateAnimation::ScreenWidth() { return static_cast<float>(engine::Screen::width()); }

float BaseCelebrateAnimation::ScreenHeight() { return static_cast<float>(engine::Screen::height()); }

// The smaller ratio wins so that a layout fits both ways: 1080 x 2400 gives min(1, 1.25) = 1.
float BaseCelebrateAnimation::PixelScale() {
    return std::min(ScreenWidth() / kReferenceWidth, ScreenHeight() / kReferenceHeight);
}

// On 1080 x 1920 the centre is (540, 960) and both radii are 450, a circle: 0 degrees gives (540,
// 1410), 90 degrees gives (990, 960).
engine::Vector2 BaseCelebrateAnimation::Ellipse(float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float w = ScreenWidth();
    const float h = ScreenHeight();
    return {w / 2 + 5.0f / 12.0f * w * std::sin(r), h / 2 + 15.0f / 64.0f * h * std::cos(r)};
}

engine::Vector3 BaseCelebrateAnimation::ScreenToWorld(engine::Vector2 screen, const engine::Transform* card) {
    engine::Camera* camera = CameraOf(card);
    const engine::Vector3 world = card ? card->position() : engine::Vector3{};
    if (!camera) return {screen.x, screen.y, world.z};
    // The card's own screen depth goes back in as z, so the point lies as far from the camera as
    // the card does now. Without a camera, the pixels pass through as world coordinates.
    return camera->ScreenToWorldPoint({screen.x, screen.y, camera->WorldToScreenPoint(world).z});
}

// The place is given in the layer's local space, which is what DOLocalMove in MoveHome expects,
// since Prepare puts the cards directly under that layer.
engine::Vector3 BaseCelebrateAnimation::Home() const {
    PlayScene* scene = PlayScene::Get();
    const Poker_Stack* first = scene ? scene->table.StackAt(0) : nullptr;
    const engine::Transform* layer = poker_parent.get();
    if (!first || !layer) return {};
    return layer->InverseTransformPoint(first->transform()->position());
}

bool BaseCelebrateAnimation::Play(Action callback) {
    if (!Prepare()) return false;
    _callback = std::move(callback);
    return true;
}

bool BaseCelebrateAnimation::Prepare() {
    _cardList.clear();
    PlayScene* scene = PlayScene::Get();
    engine::Transform* layer = scene ? scene->table.poker_parent.get() : nullptr;
    if (!layer) {
        engine::Log::Warning("celebration: no table to play on");
        return false;
    }
    poker_parent = layer;
    owner_ = scene;
    // All eight foundations are gathered before a card is touched, so one that is short leaves the
    // whole table as it was.
    std::vector<std::vector<Poker*>> found;
    for (int f = 0; f < kFoundations; ++f) {
        const Poker_Stack* base = scene->table.StackAt(f);
        std::vector<Poker*> cards = base ? base->GetComponentsInChildren<Poker>(true) : std::vector<Poker*>{};
        if (cards.size() < kRun) {
            engine::Log::Warning("celebration: foundation " + std::to_string(f) + " holds fewer than 13 cards");
            return false;
        }
        // Cards past the thirteenth are dropped from the list and take no part in the animation.
        cards.resize(kRun);
        found.push_back(std::move(cards));
    }
    for (auto& cards : found) {
        auto& list = _cardList.emplace_back();
        for (Poker* card : cards) {
            card->Set_Is_Can_Select(true);
            list.emplace_back(card->transform());
        }
    }
    // With the cards side by side under the layer, moving one carries no other along.
    for (auto& list : _cardList)
        for (auto& card : list) card->SetParent(layer, true);
    return true;
}

engine::Sequence BaseCelebrateAnimation::NewSequence() const {
    engine::Sequence seq = engine::Sequence::Create();
    seq.LinkTo(owner_);
    return seq;
}

engine::Sequence BaseCelebrateAnimation::CardSequence(engine::Transform* card, float delay) const {
    // Whatever still moves the card is ended first, or two tweens would pull at it. SetTarget
    // below ties the new sequence to the card, so that a later Kill can find it.
    engine::TweenManager::Get().Kill(card);
    engine::Sequence seq = NewSequence();
    seq.SetTarget(card);
    if (delay > 0) seq.AppendInterval(delay);
    return seq;
}

// With a spacing of 0.05 the first card of a foundation starts at once and the thirteenth after
// 0.6; k restarts for each foundation, so all eight run together. A lost card is skipped without
// shifting the delays of the rest. The returned sequence has the longest delay when no card is
// lost, which suits a follow-up step if `add` gives equal lengths.
engine::Sequence BaseCelebrateAnimation::EachCard(
    float spacing, const std::function<void(engine::Transform*, engine::Sequence&)>& add) const {
    engine::Sequence last;
    for (const auto& list : _cardList)
        for (std::size_t k = 0; k < list.size(); ++k) {
            engine::Transform* card = list[k].get();
            if (!card) continue;
            last = CardSequence(card, spacing * float(k));
            add(card, last);
        }
    return last;
}

engine::Tween BaseCelebrateAnimation::MoveTo(engine::Transform* card, engine::Vector2 screen, float duration) const {
    return engine::DOMove(card, ScreenToWorld(screen, card), duration);
}

engine::Tween BaseCelebrateAnimation::MoveHome(engine::Transform* card, float duration) const {
    return engine::DOLocalMove(card, Home(), duration);
}

engine::Tween BaseCelebrateAnimation::PathThrough(engine::Transform* card, const std::vector<engine::Vector2>& screen,
                                                  float duration, engine::PathType type) const {
    std::vector<engine::Vector3> world;
    world.reserve(screen.size());
    // The points are fixed here, at the depth the card has when the path is made, not when it
    // starts to play.
    for (engine::Vector2 p : screen) world.push_back(ScreenToWorld(p, card));
    return engine::DOPath(card, std::move(world), duration, type).SetEase(engine::Ease::Linear);
}

// Lost cards are left out, so the list can be shorter than 104 and an index need not match a
// foundation and rank.
std::vector<engine::Transform*> BaseCelebrateAnimation::AllCards() const {
    std::vector<engine::Transform*> cards;
    for (const auto& list : _cardList)
        for (const auto& card : list)
            if (engine::Transform* t = card.get()) cards.push_back(t);
    return cards;
}

void BaseCelebrateAnimation::Finish() {
    // Play accepts an empty callback; calling an empty std::function would throw.
    if (_callback) _callback();
}

}  // namespace Spider::Scripts
