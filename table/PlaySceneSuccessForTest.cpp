// The instant win for testing, and a look at the celebration family over it.
#include "table/GameConfig.h"
#include "table/PlayScene.h"

#include "framework/GameData.h"
#include "table_aids/ShadowManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

#include <string>

namespace {

constexpr float kCelebrationDelay = 0.2f;
constexpr int kFoundations = 8;
constexpr int kRun = 13;

void HideWinShadows(PokerTable& table) {
    ShadowManager& shadows = *ShadowManager::Get();
    if (const Poker_Stack* first = table.StackAt(0)) shadows.DeleteShadow(first->transform());
    for (auto& handle : table.poker_list)
        if (Poker* card = handle.get()) shadows.DeleteShadow(card->transform());
}

// Card i on foundation i / 13, above card i - 1 unless it is an Ace: the
// view tree and the links alike, so the won table is a sound one.
void LayWonTable(PokerTable& table) {
    // Foundation p starts with card p * 13, so foundation 2 starts with card 26. Stock piles and
    // columns are marked empty.
    for (int p = 0; p < PokerTable::kPiles; ++p)
        if (Poker_Stack* base = table.StackAt(p)) base->child_index = p < kFoundations ? p * kRun : Card::kNone;
    for (int i = 0; i < PokerTable::kCards; ++i) {
        Poker* card = table.PokerAt(i);
        if (!card) continue;
        // Card 26 is an Ace and lies on the base of foundation 2. Card 27 lies on 26 and carries
        // 28, and card 38 is the King with nothing on it.
        const bool ace = i % kRun == 0;
        Card* below = ace ? static_cast<Card*>(table.StackAt(i / kRun)) : table.PokerAt(i - 1);
        if (below) card->transform()->SetParent(below->transform(), false);
        card->transform()->SetLocalPosition({0, 0, 0});
        card->SetThreeIndex(ace ? Card::kNone : i - 1, i / kRun, i % kRun == kRun - 1 ? Card::kNone : i + 1);
        card->SetIndex(i);
        card->is_face = true;
        card->Set_Poker_Texture(true);
    }
}

}  // namespace

// Lays out a won table at once and starts the celebration after a short wait. It needs a full
// deal: with fewer cards it logs a warning and changes nothing.
void PlayScene::SuccessForTest() {
    if (table.poker_list.size() != PokerTable::kCards) {
        engine::Log::Warning("instant win: the table has not dealt its cards yet");
        return;
    }
    move_Count += 1;
    ShadowManager& shadows = *ShadowManager::Get();
    for (int p = PokerTable::kFirstColumn; p < PokerTable::kPiles; ++p)
        if (const Poker_Stack* base = table.StackAt(p)) shadows.DeleteShadow(base->transform());
    LayWonTable(table);
    GameConfig::SetGameState(GameState::Celebrate);
    const GameData& data = GameData::Get();
    if (data.IsChanllenge && data.currentDate) {
        IsChanllengeGame = true;
        SetWaterMark();
    }
    // A second call within the 0.2 seconds replaces the waiting celebration, so two do not start.
    StopCoroutine(successForTest_);
    successForTest_ = StartCoroutine(engine::Routine::From([this]() -> engine::Routine {
        co_await engine::WaitForSeconds(kCelebrationDelay);
        HideWinShadows(table);
        StartCoroutine(LevelCompletedAnimationRunning(true));
    }));
}

// The index is checked before the table is rearranged, so a wrong one leaves the game as it was.
// With four animations, 0 to 3 are accepted.
bool PlayScene::PlayCelebrateForTest(int index, std::function<void()> callback) {
    if (index < 0 || index >= static_cast<int>(celebrateAniControl.animations.size())) {
        engine::Log::Warning("celebration: no animation " + std::to_string(index));
        return false;
    }
    SuccessForTest();
    // The table's own celebration would take the cards away from the member.
    StopCoroutine(successForTest_);
    // The stopped coroutine would have hidden these shadows after its wait, so it is done here
    // directly.
    HideWinShadows(table);
    return celebrateAniControl.TestPlay(index, std::move(callback));
}
