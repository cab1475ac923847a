/*
 * Sends the foundations round an ellipse in three chained stages: to a start point, one lap, then
 * home. Stage two relies on stage one having left each card at its foundation's StartAngle,
 * because the lap begins there.
 */
#include "table_aids/CelebrateAnimation_2.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace Spider::Scripts {
namespace {

// Foundations 0-1 start at 0 degrees, 2-3 at 90, 4-5 at 180, 6-7 at 270.
float StartAngle(std::size_t foundation) { return float(foundation / 2) * 90.0f; }

constexpr int kLapPoints = 19;  // every 20 degrees, 0 to 360
constexpr float kLapStep = 20.0f;

}  // namespace

bool CelebrateAnimation_2::Play(Action callback) {
    // Logged before the base class decides, so the line also appears for a refused start.
    engine::Log::Info("4点转圈圈");
    if (!BaseCelebrateAnimation::Play(std::move(callback))) return false;
    targetCenter = {ScreenWidth() / 2, ScreenHeight() / 2};
    Celebrate_Stage_One();
    return true;
}

void CelebrateAnimation_2::Celebrate_Stage_One() {
    engine::Sequence last;
    for (std::size_t f = 0; f < _cardList.size(); ++f)
        for (std::size_t k = 0; k < _cardList[f].size(); ++k) {
            engine::Transform* card = _cardList[f][k].get();
            if (!card) continue;
            last = CardSequence(card, 0.01f * float(k));
            last.Append(MoveTo(card, Ellipse(StartAngle(f)), 1.0f));
        }
    last.OnComplete([this] { Celebrate_Stage_Two(); });
}

void CelebrateAnimation_2::Celebrate_Stage_Two() {
    engine::Sequence last;
    for (std::size_t f = 0; f < _cardList.size(); ++f) {
        std::vector<engine::Vector2> lap;
        // For foundation 2 the lap runs 90, 110 and so on to 450 degrees, which is 90 again, so
        // the path closes where it began.
        for (int j = 0; j < kLapPoints; ++j) lap.push_back(Ellipse(StartAngle(f) + kLapStep * float(j)));
        for (std::size_t k = 0; k < _cardList[f].size(); ++k) {
            engine::Transform* card = _cardList[f][k].get();
            if (!card) continue;
            // Of 13 cards the last leaves after 0.6 s and ends its lap at 2.1 s.
            last = CardSequence(card, 0.05f * float(k));
            last.Append(PathThrough(card, lap, 1.5f, engine::PathType::CatmullRom));
        }
    }
    last.OnComplete([this] { Celebrate_Stage_Three(); });
}

void CelebrateAnimation_2::Celebrate_Stage_Three() {
    // The lambda only adds the move to the sequence EachCard hands it.
    EachCard(0.02f, [this](engine::Transform* card, engine::Sequence& seq) { seq.Append(MoveHome(card, 1.0f)); })
        .OnComplete([this] { Finish(); });
}

}  // namespace Spider::Scripts
