/*
 * Moves the player record's score, step count and time onto three labels. The setters change
 * GameData first and then call the matching update, so the record stays the source and the labels
 * only follow it.
 */
#include "table/TipInformation.h"

#include "table/GameConfig.h"

#include "framework/GameData.h"
#include "services/AnalyHelper.h"

#include "engine/ui/canvas/Text.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {

void Show(const engine::Handle<engine::Text>& label, const std::string& text) {
    // Only a change reaches the label, so a still clock marks nothing.
    if (engine::Text* t = label.get(); t && t->text() != text) t->SetText(text);
}

}  // namespace

void TipInformation::UpdateScoreUI() {
    GameData& data = GameData::Get();
    // The raised score is written back, so the record changes along with the label.
    data.score = std::max(0, data.score);
    Show(score_Text, std::to_string(data.score));
}

void TipInformation::UpdateGameStepUI() { Show(step_Text, std::to_string(GameData::Get().gameStepNumber)); }

void TipInformation::UpdateGameTimeUI() {
    Show(gameTime_Text, GameConfig::FloatToTimeStringNotHour(GameData::Get().gameTime));
}

void TipInformation::UpdateAllUI() {
    UpdateScoreUI();
    UpdateGameStepUI();
    UpdateGameTimeUI();
}

void TipInformation::SetGameScore(int score) {
    // A stored score may hold anything: no overflow on the way.
    GameData& data = GameData::Get();
    // The sum is made in long long and then clamped: INT_MAX plus 5 stays INT_MAX, and 20 plus -50
    // gives -30, which UpdateScoreUI raises to 0.
    data.score = static_cast<int>(std::clamp<long long>(static_cast<long long>(data.score) + score, INT_MIN, INT_MAX));
    UpdateScoreUI();
}

void TipInformation::SetGameStep() {
    int& moves = GameData::Get().gameStepNumber;
    if (moves < INT_MAX) ++moves;
    Spider::Helper::AnalyHelper::Get()->SendPlayed();
    UpdateGameStepUI();
}
