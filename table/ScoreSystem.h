#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}

// The older board's score counter, shown as "{0}", never below 0.
class ScoreSystem : public engine::Component {
public:
    static constexpr const char* kArea = "default_layouts/mode_layouts/score_system";
    static constexpr const char* kLabel = "default_layouts/mode_layouts/score_system/score_label";

    engine::Handle<engine::Text> score_label;
    int total_score = 0;

    // Keeps the total, binds the label below this object and shows the
    // counter exactly when the score mode is on.
    void StartScore(int total_score);
    void UpdateState(bool visable);
    void AppendScore(int play_score);
    void ReverseScore(int play_score);
    int TotalScore() const { return total_score; }
    void Replay();

private:
    void Show();
};
