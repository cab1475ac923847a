// The table's part of each cue of the deal animation (DealTimeline).
#include "table/PokerTable.h"

#include "table/GameConfig.h"

#include "framework/GameData.h"

#include "engine/scene/GameObject.h"

using Kind = DealCue::Kind;

void PokerTable::ApplyDealCue(const DealCue& cue) {
    Poker* card = PokerAt(cue.position);
    Poker_Stack* base = StackAt(cue.pile);
    switch (cue.kind) {
        case Kind::StageOne:
            GameConfig::SetGameState(GameState::Send);
            for (auto& handle : poker_list)
                if (Poker* c = handle.get()) c->transform()->SetAsLastSibling();
            break;
        case Kind::ColumnLink:
            if (!card || !base) break;
            card->Set_Is_Can_Select(false);
            if (cue.depth == 0) {
                base->child_index = cue.position;
                card->current_Stack_index_i = cue.pile;
            } else if (Poker* below = GetPoker_Child_Obj(base, cue.depth - 1)) {
                below->child_index = cue.position;
                if (engine::Transform* layer = poker_parent.get()) card->transform()->SetParent(layer, true);
                dataStore.SetPokerAndParentData(card, below, Card::kNone);
            }
            break;
        case Kind::ColumnLanding:
            if (!card || !base) break;
            if (cue.depth == 0) {
                card->transform()->SetParent(base->transform(), true);
                card->transform()->SetLocalPosition(GameConfig::Poker_Stack_Vector);
            } else if (Poker* below = PokerAt(card->parent_index)) {
                // Where the flight ends: one face-down step below the card under it.
                card->transform()->SetParent(below->transform(), true);
                card->transform()->SetLocalPosition({0.0f, moveBack_Region, 0.0f});
                card->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
            }
            break;
        case Kind::TopCardUp:
            if (Card* last = base ? GetLast_Child_Obj(base) : nullptr; last && last != base) {
                auto* top = static_cast<Poker*>(last);
                top->is_face = true;
                top->Set_Is_Can_Select(true);
            }
            break;
        case Kind::TopCardRepaint:
            if (Card* last = base ? GetLast_Child_Obj(base) : nullptr; last && last != base)
                static_cast<Poker*>(last)->Set_Poker_Texture(true);
            break;
        case Kind::StockLink:
            LinkStockGroup(cue.position, cue.pile);
            break;
        case Kind::StockLanding:
            if (!card || !base) break;
            card->transform()->SetParent(base->transform(), true);
            card->transform()->SetLocalRotation(engine::Quaternion::identity());
            card->transform()->SetLocalPosition({});
            break;
        case Kind::Ready:
            if (GameData::Get().gameState == GameState::Send) GameConfig::SetGameState(GameState::Ready);
            break;
        default:
            break;  // the scene's alone
    }
}

void PokerTable::LinkStockGroup(int first, int pile) {
    Poker_Stack* base = StackAt(pile);
    Card* below = base;
    for (int j = 0; j < 10 && below; ++j) {
        Poker* card = PokerAt(first + j);
        if (!card) return;
        dataStore.SetPokerAndParentData(card, below, Card::kNone);
        // The stack is carried by its first card.
        if (j > 0) {
            card->transform()->SetParent(below->transform(), false);
            card->transform()->SetLocalPosition({});
            card->transform()->SetLocalRotation(engine::Quaternion::identity());
        }
        below = card;
    }
}
