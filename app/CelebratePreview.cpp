#include "app/CelebratePreview.h"

#include "app/Messages.h"
#include "framework/GameData.h"
#include "table/PlayScene.h"

#include "engine/core/Time.h"

#include <cstdio>
#include <string>

namespace spider::app {
namespace {

// Game time, so a screenshot can be aimed at an instant of the member.
std::string Seconds() {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f s", engine::Time::timeAsDouble());
    return text;
}

}  // namespace

void CelebratePreview::AfterFrame() {
    if (started_) return;
    PlayScene* scene = PlayScene::Get();
    if (!scene || !scene->CanClickPoker() || scene->move_Count != 0 || scene->curr_status != 0) return;
    // Dealt: the first column holds its cards.
    const Poker_Stack* column = scene->table.StackAt(PokerTable::kFirstColumn);
    if (!column || column->child_index == Card::kNone) return;
    started_ = true;
    const int index = index_;
    const std::string name = "celebration " + std::to_string(index);
    if (!scene->PlayCelebrateForTest(index, [name] { Say(name + " done at " + Seconds()); }))
        Say(name + " did not start (the log says why)");
    else
        Say(name + " playing from " + Seconds());
}

}  // namespace spider::app
