/*
 * Keeps a score total and rewrites its label after each change. StartScore binds the label, and
 * Show skips the text when there is none, so the total is kept even without a label.
 */
#include "table/ScoreSystem.h"

#include "framework/GameData.h"

#include "engine/core/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Text.h"

#include <algorithm>

void ScoreSystem::StartScore(int total) {
    total_score = total;
    engine::Transform* label = transform()->Find(kLabel);
    score_label = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
    Show();
    UpdateState(GameData::Get().score_mode_setting);
}

void ScoreSystem::UpdateState(bool visable) {
    if (engine::Transform* area = transform()->Find(kArea)) area->gameObject()->SetActive(visable);
}

void ScoreSystem::AppendScore(int play_score) {
    total_score = std::max(0, total_score + play_score);
    Show();
}

void ScoreSystem::ReverseScore(int play_score) {
    // The floor at 0 loses the excess: 3 points less 5 gives 0, and adding 5 again gives 5.
    total_score = std::max(0, total_score - play_score);
    Show();
}

void ScoreSystem::Replay() {
    total_score = 0;
    Show();
}

void ScoreSystem::Show() {
    if (engine::Text* label = score_label.get()) label->SetText(engine::Format("{0}", total_score));
}
