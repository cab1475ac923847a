/*
 * Runs a won table's cards through three tween stages, each started by the completion of a
 * sequence from the one before. Play starts the chain only after the base class accepts, and
 * Finish ends it. The cards come from _cardList, and every stage skips null handles.
 */
#include "table_aids/CelebrateAnimation_0.h"

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"

#include <cmath>

namespace Spider::Scripts {

bool CelebrateAnimation_0::Play(Action callback) {
    if (!BaseCelebrateAnimation::Play(std::move(callback))) return false;
    Celebrate_Stage_One();
    return true;
}

// Each card is put first among its siblings: the heap draws in foundation
// order, foundation 7's King on top.
void CelebrateAnimation_0::Celebrate_Stage_One() {
    const engine::Vector2 centre{ScreenWidth() / 2, ScreenHeight() / 2};
    engine::Sequence last;
    for (int f = static_cast<int>(_cardList.size()) - 1; f >= 0; --f)
        for (int k = static_cast<int>(_cardList[f].size()) - 1; k >= 0; --k) {
            engine::Transform* card = _cardList[f][k].get();
            if (!card) continue;
            card->SetAsFirstSibling();
            last = CardSequence(card, 0);
            last.Append(MoveTo(card, centre, 1.0f));
        }
    // Every move starts at once and lasts 1 s, so they end together and the sequence made last can
    // speak for all of them.
    last.OnComplete([this] { Celebrate_Stage_Two(); });
}

// Random points keep off the top 300 and the bottom 200 reference pixels.
void CelebrateAnimation_0::Celebrate_Stage_Two() {
    engine::Random& random = engine::Random::Global();
    const int w = static_cast<int>(ScreenWidth());
    const int h = static_cast<int>(ScreenHeight());
    // With a height of 1920 and a scale of 1, y is drawn between 300 and 1720.
    const int low = static_cast<int>(std::lround(300 * PixelScale()));
    const int high = h - static_cast<int>(std::lround(200 * PixelScale()));
    engine::Sequence last;
    for (auto& list : _cardList)
        for (auto& handle : list) {
            engine::Transform* card = handle.get();
            if (!card) continue;
            const int x = random.Range(0, w);
            const int y = random.Range(low, high);
            const int angle = random.Range(0, 360);
            last = CardSequence(card, 0);
            last.Append(MoveTo(card, {float(x), float(y)}, 0.5f))
                .Join(engine::DORotate(card, {0, 0, float(angle)}, 0.5f));
        }
    // The extra 0.5 s holds the scattered cards still before they go home.
    last.AppendInterval(0.5f).OnComplete([this] { Celebrate_Stage_Three(); });
}

void CelebrateAnimation_0::Celebrate_Stage_Three() {
    engine::Sequence seq = NewSequence();
    for (auto& list : _cardList) {
        bool first = true;
        for (auto& handle : list) {
            engine::Transform* card = handle.get();
            if (!card) continue;
            card->SetParent(poker_parent.get(), false);
            const engine::Tween home = MoveHome(card, 0.1f);
            // Append opens a new step and Join runs within it, so a foundation's cards fly
            // together and the next foundation waits 0.1 s. The flag follows the first card found,
            // not slot 0, so a null handle there does not merge two foundations.
            if (first) seq.Append(home);
            else seq.Join(home);
            seq.Join(engine::DORotate(card, {0, 0, 0}, 0.1f));
            first = false;
        }
    }
    seq.OnComplete([this] { Finish(); });
}

}  // namespace Spider::Scripts
