/*
 * Moves the cards between the four corners of a diamond: they gather by foundation, run round in
 * single file, then go home. Corner gives the positions for both of the first two stages, so the
 * gathering points and the run agree. Each stage starts the next on completion.
 */
#include "table_aids/CelebrateAnimation_3.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace Spider::Scripts {
namespace {

constexpr std::size_t kCorners = 4;

}  // namespace

// The remainder lets callers count past the last corner: foundations 1 and 5 both stand at 90
// degrees, and Corner(8) is Corner(0).
engine::Vector2 CelebrateAnimation_3::Corner(std::size_t corner) {
    return Ellipse(90.0f * float(corner % kCorners));
}

bool CelebrateAnimation_3::Play(Action callback) {
    engine::Log::Info("菱形移动");
    if (!BaseCelebrateAnimation::Play(std::move(callback))) return false;
    Celebrate_Stage_One();
    return true;
}

void CelebrateAnimation_3::Celebrate_Stage_One() {
    engine::Sequence last;
    for (std::size_t f = 0; f < _cardList.size(); ++f)
        for (std::size_t k = 0; k < _cardList[f].size(); ++k) {
            engine::Transform* card = _cardList[f][k].get();
            if (!card) continue;
            last = CardSequence(card, 0.02f * float(k));
            last.Append(MoveTo(card, Corner(f), 0.5f));
        }
    last.OnComplete([this] { Celebrate_Stage_Two(); });
}

// One card after another, foundation 7's King first, each from its corner on
// round the next three.
void CelebrateAnimation_3::Celebrate_Stage_Two() {
    engine::Sequence last;
    // One counter spans all foundations, so a single queue forms; 104 cards put the last start at
    // 10.3 s and its end at 11.8 s.
    int n = 0;
    for (std::size_t f = _cardList.size(); f-- > 0;) {
        // Foundation 7 waits at corner 3 and runs to 0, 1 and 2, so it stops one edge short of a
        // full round.
        const std::vector<engine::Vector2> edges{Corner(f + 1), Corner(f + 2), Corner(f + 3)};
        for (std::size_t k = _cardList[f].size(); k-- > 0;) {
            engine::Transform* card = _cardList[f][k].get();
            if (!card) continue;
            last = CardSequence(card, 0.1f * float(n++));
            last.Append(PathThrough(card, edges, 1.5f, engine::PathType::Linear));
        }
    }
    last.OnComplete([this] { Celebrate_Stage_Three(); });
}

void CelebrateAnimation_3::Celebrate_Stage_Three() {
    EachCard(0.02f, [this](engine::Transform* card, engine::Sequence& seq) { seq.Append(MoveHome(card, 0.5f)); })
        .OnComplete([this] { Finish(); });
}

}  // namespace Spider::Scripts
