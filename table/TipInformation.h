#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}

// The table's score, move-count and clock labels, showing the player
// record's values.
class TipInformation : public engine::Component {
public:
    engine::Handle<engine::Text> gameTime_Text;
    engine::Handle<engine::Text> score_Text;
    engine::Handle<engine::Text> step_Text;

    // The score is never below 0: a lower one is raised to 0 first.
    void UpdateScoreUI();
    void UpdateGameStepUI();
    void UpdateGameTimeUI();
    void UpdateAllUI();
    // Adds score (may be negative), then shows it.
    void SetGameScore(int score);
    // One more move: counted, reported, shown.
    void SetGameStep();
};
