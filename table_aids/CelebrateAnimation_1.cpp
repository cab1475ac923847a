/*
 * Moves the cards as five groups, held in transforms, between five fixed points held in paths.
 * Stage one fills both and the later stages read them, so it has to run first. Each stage hangs
 * the next on the sequence it made last, which belongs to the largest group on a full table and so
 * ends latest.
 */
#include "table_aids/CelebrateAnimation_1.h"

#include "engine/scene/Transform.h"

#include <algorithm>

namespace Spider::Scripts {
namespace {

constexpr int kGroups = 5;
constexpr std::size_t kGroupSize = 20;

}  // namespace

bool CelebrateAnimation_1::Play(Action callback) {
    if (!BaseCelebrateAnimation::Play(std::move(callback))) return false;
    Celebrate_Stage_One();
    return true;
}

void CelebrateAnimation_1::Celebrate_Stage_One() {
    const int w = static_cast<int>(ScreenWidth());
    const int h = static_cast<int>(ScreenHeight());
    // Integer division comes first: a 1080 x 1920 screen puts the points at (540, 1440), (945,
    // 1080), (810, 480), (270, 480) and (135, 1080).
    paths = {{float(w / 2), float(h / 4 * 3)},
             {float(w / 8 * 7), float(h / 16 * 9)},
             {float(w / 4 * 3), float(h / 4)},
             {float(w / 4), float(h / 4)},
             {float(w / 8), float(h / 16 * 9)}};
    transforms.assign(kGroups, {});
    const std::vector<engine::Transform*> cards = AllCards();
    // With 104 cards, card 79 falls in group 3 and cards 80 to 103 in group 4; the minimum stops
    // card 100 from opening a sixth group.
    for (std::size_t n = 0; n < cards.size(); ++n)
        transforms[std::min<std::size_t>(n / kGroupSize, kGroups - 1)].emplace_back(cards[n]);
    engine::Sequence last;
    for (int g = 0; g < kGroups; ++g)
        for (std::size_t k = 0; k < transforms[g].size(); ++k) {
            engine::Transform* card = transforms[g][k].get();
            last = CardSequence(card, 0.01f * float(k));
            last.Append(MoveTo(card, paths[g], 1.0f));
        }
    last.OnComplete([this] { Celebrate_Stage_Two(); });
}

// Group i goes to point i + 2: the five moves draw the star.
void CelebrateAnimation_1::Celebrate_Stage_Two() {
    engine::Sequence last;
    for (int i = 0; i < kGroups; ++i) {
        // A group's starts are spread over 2 s: 20 cards leave 0.1 s apart, 24 cards about 0.083 s
        // apart.
        const float step = 2.0f / float(transforms[i].size());
        for (std::size_t k = 0; k < transforms[i].size(); ++k) {
            engine::Transform* card = transforms[i][k].get();
            if (!card) continue;
            last = CardSequence(card, step * float(k));
            // Groups 3 and 4 wrap round to points 0 and 1.
            last.Append(MoveTo(card, paths[(i + 2) % kGroups], 0.5f));
        }
    }
    last.AppendInterval(0.1f).OnComplete([this] { Celebrate_Stage_Three(); });
}

void CelebrateAnimation_1::Celebrate_Stage_Three() {
    engine::Sequence last;
    for (auto& group : transforms)
        for (std::size_t k = 0; k < group.size(); ++k) {
            engine::Transform* card = group[k].get();
            if (!card) continue;
            last = CardSequence(card, 0.02f * float(k));
            last.Append(MoveHome(card, 0.5f));
        }
    last.OnComplete([this] { Finish(); });
}

}  // namespace Spider::Scripts
