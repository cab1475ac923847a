// Building the deck of a new game and the table's part of the deal.
#include "table/PokerTable.h"

#include "table/GameConfig.h"
#include "table/ReadTxtHelper.h"

#include "framework/GameData.h"
#include "framework/ListHelper.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/canvas/CanvasGroup.h"

#include <algorithm>
#include <cmath>

using Tarnwick::Helpers::ListHelper;

// Readies the cards for a game: their views are taken once into poker_list, then ordered for each
// new game and gathered face down on the first stock pile. NewGame runs this path: it rolls for an
// easy game, restarts the data, sets the game type, orders the list by shuffle, easy order or
// stored deal, and last clears the links of piles and cards. Cards name each other by position in
// poker_list, so a reordering has to rewrite index_list. Create_Poker refuses a list that is
// already filled, because TakeViews only appends to it.
engine::Result<> PokerTable::Create_Poker() {
    if (!poker_list.empty()) return engine::Error{engine::ErrorCode::Invalid, "the table already holds its cards"};
    if (auto taken = TakeViews(); !taken) return taken;
    for (int n = 0; n < kCards; ++n) {
        Poker* card = PokerAt(n);
        card->SetIndex(n % 52);
        card->is_face = false;
        card->Set_Poker_Texture(false);
    }
    ShufflePoker();
    return {};
}

// Identities are given out afresh by position before the shuffle, so no number occurs twice,
// whatever an earlier deal assigned. The links are not touched here and would name the wrong cards
// afterwards; NewGame clears them through ResetPokerState.
void PokerTable::ShufflePoker() {
    for (int p = 0; p < static_cast<int>(poker_list.size()); ++p)
        if (Poker* card = PokerAt(p)) card->SetIndex(p);
    poker_list = GameConfig::RandomSortList(poker_list);
    for (int p = 0; p < static_cast<int>(poker_list.size()); ++p) {
        Poker* card = PokerAt(p);
        if (!card) continue;
        card->index_list = p;
        if (auto* group = card->GetComponent<engine::CanvasGroup>()) group->SetAlpha(1.0f);
    }
}

// Shuffles the two halves of the identities apart instead of mixing them all. With 104 cards, two
// of the second half join the end of the first, so the list becomes 50 cards numbered from 52 up,
// then the 52 numbered 0 to 51, then the two moved ones.
void PokerTable::EasyPokerOrder() {
    for (int p = 0; p < static_cast<int>(poker_list.size()); ++p)
        if (Poker* card = PokerAt(p)) {
            card->SetIndex(p);
            card->is_face = false;
            card->Set_Poker_Texture(false);
        }
    const auto half = poker_list.begin() + std::min<std::ptrdiff_t>(52, std::ssize(poker_list));
    auto first = ListHelper::RandomList(std::vector<engine::Handle<Poker>>(poker_list.begin(), half));
    auto second = ListHelper::RandomList(std::vector<engine::Handle<Poker>>(half, poker_list.end()));
    for (const auto& card : ListHelper::RandomGetElements(second, 2)) {
        first.push_back(card);
        std::erase(second, card);
    }
    poker_list = std::move(second);
    poker_list.insert(poker_list.end(), first.begin(), first.end());
    for (int p = 0; p < static_cast<int>(poker_list.size()); ++p)
        if (Poker* card = PokerAt(p)) card->index_list = p;
}

// Changes which card each position shows, not the order, so index_list and the links stay as they
// are. Surplus values are ignored, and with too few the remaining positions keep their identity.
void PokerTable::SetIdentities(const std::vector<int>& values) {
    const int n = std::min(static_cast<int>(values.size()), static_cast<int>(poker_list.size()));
    for (int p = 0; p < n; ++p) {
        Poker* card = PokerAt(p);
        if (!card) continue;
        card->SetIndex(values[p]);
        card->is_face = false;
        card->Set_Poker_Texture(false);
    }
}

void PokerTable::ResetPokerStack() {
    for (auto& handle : poker_stack_list)
        if (Poker_Stack* base = handle.get()) base->child_index = Card::kNone;
}

void PokerTable::ResetPokerState() {
    engine::Transform* layer = poker_parent.get();
    for (auto& handle : poker_list) {
        Poker* card = handle.get();
        if (!card) continue;
        card->current_Stack_index_i = 0;
        card->child_index = Card::kNone;
        card->parent_index = Card::kNone;
        if (layer) card->transform()->SetParent(layer, true);
        card->Set_Is_Can_Select(true);
        card->is_face = false;
        card->Set_Poker_Texture(false);
    }
    Set_Poker_Init_Position();
}

void PokerTable::Set_Poker_Init_Position() {
    engine::Transform* layer = poker_parent.get();
    const Poker_Stack* stock = StackAt(kFirstStock);
    auto& tweens = engine::TweenManager::Get();
    for (auto& handle : poker_list) {
        Poker* card = handle.get();
        if (!card) continue;
        engine::Transform* view = card->transform();
        if (layer) view->SetParent(layer, true);
        if (stock) {
            const engine::Vector3 at = stock->transform()->position();
            view->SetPosition({at.x, at.y, 0.0f});
        }
        view->SetLocalScale({1.0f, 1.0f, 1.0f});
        view->SetLocalRotation(engine::Quaternion::identity());
        // The card's tweens carry its view's instance id, or target the view.
        tweens.Kill(view->GetInstanceID());
        // A tween left running would pull the card away from the place just set.
        tweens.Kill(engine::TweenId(view));
    }
}

// Grows steeply with the count: 1 gives about 3, 5 about 77 and 6 about 121, which beats any roll
// made in RollEasyGame.
float PokerTable::EasyGameChance(int playerFailedTime) {
    return std::pow(static_cast<float>(playerFailedTime) + 0.3f, 2.6f) + 1.0f;
}

bool PokerTable::RollEasyGame(GameData& data, bool Pass) {
    // The step count is read as the previous game left it, which is why NewGame rolls before
    // RestartData. A game left with fewer than 10 steps neither raises the failure count nor
    // rolls.
    if (data.newPlayerTime <= GameConfig::EasyGameCount || Pass || data.gameStepNumber < 10) return false;
    data.playerFailedTime = std::clamp(data.playerFailedTime + 1, 0, 7);
    const float chance = EasyGameChance(data.playerFailedTime);
    engine::Log::Info(engine::Format("进入简易模式概率:{0}", chance));
    return chance >= static_cast<float>(engine::Random::Global().Range(1, 101));
}

bool PokerTable::NewGame(NewGameType type, bool Pass) {
    GameData& data = GameData::Get();
    data.AdNumber += 1;
    const bool easy = RollEasyGame(data, Pass);
    data.IsEasyGame = false;
    data.RestartData();
    switch (type) {
        case NewGameType::FourSuit: GameConfig::SetGameType(GameType::Hard); ShufflePoker(); break;
        case NewGameType::TwoSuit: GameConfig::SetGameType(GameType::Normal); ShufflePoker(); break;
        case NewGameType::OneSuit: GameConfig::SetGameType(GameType::Simple); ShufflePoker(); break;
        case NewGameType::RePlay: break;  // the same cards in the same order
    }
    bool newPlayerDeal = false;
    if (type == NewGameType::OneSuit && !Pass) {
        if (data.newPlayerTime <= GameConfig::EasyGameCount) {
            // Without a sound stored deal the shuffled order stays.
            data.IsEasyGame = true;
            // Stored deals are numbered from 0 and the counter from 1: a newPlayerTime of 1 asks
            // for deal 0 and then becomes 2.
            ReadTxtHelper::PokerGameByIndex(data.newPlayerTime - 1, *this);
            data.newPlayerTime += 1;
            newPlayerDeal = true;
        } else if (easy) {
            data.IsEasyGame = true;
            engine::Log::Info("进入简易模式");
            EasyPokerOrder();
        }
    }
    ResetPokerStack();
    ResetPokerState();
    return newPlayerDeal;
}
