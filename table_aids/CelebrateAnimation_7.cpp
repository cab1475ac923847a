/*
 * Play builds two mirrored curves from one foot to one dip; the stages then gather the cards at
 * the foot, run them along the curves and send them home. The paths must exist before stage one,
 * which reads the foot from right_paths. Completion callbacks link the stages, and Finish ends the
 * last.
 */
#include "table_aids/CelebrateAnimation_7.h"

#include "engine/scene/Transform.h"

namespace Spider::Scripts {
namespace {

constexpr int kSamples = 27;

std::vector<engine::Vector2> Half(engine::Vector2 from, engine::Vector2 c1, engine::Vector2 c2, engine::Vector2 to) {
    std::vector<engine::Vector2> points;
    // The parameter stops at 26/27, so the end point is added exactly afterwards, which makes 28
    // points in all.
    for (int i = 0; i < kSamples; ++i)
        points.push_back(BaseCelebrateAnimation::Bezier_3(from, c1, c2, to, float(i) / float(kSamples)));
    points.push_back(to);
    return points;
}

}  // namespace

bool CelebrateAnimation_7::Play(Action callback) {
    if (!BaseCelebrateAnimation::Play(std::move(callback))) return false;
    const int w = static_cast<int>(ScreenWidth());
    const int h = static_cast<int>(ScreenHeight());
    const engine::Vector2 foot{float(w / 2), float(h / 4)};
    const engine::Vector2 dip{float(w / 2), float(h / 5 * 3)};
    const float lower = float(h / 5 * 2);
    const float upper = float(h / 10 * 9);
    // The control points lie a tenth of the width beyond each side edge, at 1100 and -100 for a
    // width of 1000, equally far from the middle.
    right_paths = Half(foot, {1.1f * float(w), lower}, {1.1f * float(w), upper}, dip);
    left_paths = Half(foot, {-0.1f * float(w), lower}, {-0.1f * float(w), upper}, dip);
    Celebrate_Stage_One();
    return true;
}

void CelebrateAnimation_7::Celebrate_Stage_One() {
    const engine::Vector2 foot = right_paths.front();
    EachCard(0.02f, [this, foot](engine::Transform* card, engine::Sequence& seq) {
        seq.Append(MoveTo(card, foot, 1.0f));
    }).OnComplete([this] { Celebrate_Stage_Two(); });
}

// Made from foundation 7 down, so the stage ends with foundation 0's last
// card while foundations 6 and 7 are still on their way.
void CelebrateAnimation_7::Celebrate_Stage_Two() {
    engine::Sequence last;
    for (std::size_t f = _cardList.size(); f-- > 0;) {
        const std::vector<engine::Vector2>& path = f % 2 == 1 ? left_paths : right_paths;
        for (std::size_t k = 0; k < _cardList[f].size(); ++k) {
            engine::Transform* card = _cardList[f][k].get();
            if (!card) continue;
            // Integer division pairs the foundations: 4 and 5 both wait 0.2 s more than 0 and 1,
            // so the two sides of the heart fill in step.
            last = CardSequence(card, 0.1f * float(f / 2) + 0.1f * float(k));
            last.Append(PathThrough(card, path, 1.0f, engine::PathType::Linear));
        }
    }
    last.OnComplete([this] { Celebrate_Stage_Three(); });
}

void CelebrateAnimation_7::Celebrate_Stage_Three() {
    engine::Sequence last;
    for (engine::Transform* card : AllCards()) {
        card->SetParent(poker_parent.get(), false);
        // With no delay and equal durations the cards land together, so the last sequence can call
        // Finish.
        last = CardSequence(card, 0);
        last.Append(MoveHome(card, 0.5f));
    }
    last.OnComplete([this] { Finish(); });
}

}  // namespace Spider::Scripts
