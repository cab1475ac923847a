/*
 * Counts moves and shows the count in a label looked up once by StartMoves; counting goes on
 * without a label.
 */
#include "table/MovesSystem.h"

#include "framework/GameData.h"

#include "engine/core/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Text.h"

void MovesSystem::StartMoves(int moves) {
    play_moves = moves;
    engine::Transform* label = transform()->Find(kLabel);
    timing_label = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
    Show();
}

void MovesSystem::AppendStep() {
    play_moves += 1;
    Show();
    // First true at move 51. Replay zeroes the count but leaves this flag as it is.
    if (play_moves > kEasyAfter) GameData::Get().level_easy = true;
}

void MovesSystem::Replay() {
    play_moves = 0;
    Show();
}

void MovesSystem::Show() {
    if (engine::Text* label = timing_label.get()) label->SetText(engine::Format("{0}", play_moves));
}
