// The table's part of each cue of the deal animation (DealTimeline).
#include "table/PokerTable.h"

#include "table/GameConfig.h"

#include "framework/GameData.h"

#include "engine/scene/GameObject.h"

using Kind = DealCue::Kind;

void PokerTable::ApplyDealCue(const DealCue& cue) {
    switch (cue.kind) {
        case Kind::StageOne:
            GameConfig::SetGameState(GameState::Send);
            // Moving each view to the end in list order leaves the siblings in that same order.
            for (auto& handle : poker_list)
                if (Poker* c = handle.get()) c->transform()->SetAsLastSibling();
            break;
        case Kind::ColumnLink: LinkColumnCard(cue); break;
        case Kind::ColumnLanding: LandColumnCard(cue); break;
        case Kind::TopCardUp:
            // Only the state changes here; the picture follows with the TopCardRepaint cue.
            // is_face comes first because Set_Is_Can_Select reads it for the mask.
            if (Poker* top = TopCard(cue.pile)) {
                top->is_face = true;
                top->Set_Is_Can_Select(true);
            }
            break;
        case Kind::TopCardRepaint:
            if (Poker* top = TopCard(cue.pile)) top->Set_Poker_Texture(true);
            break;
        case Kind::StockLink: LinkStockGroup(cue.position, cue.pile); break;
        case Kind::StockLanding: LandStockGroup(cue.position, cue.pile); break;
        case Kind::Ready:
            // Moves on only from Send, so a state set by something else in the meantime is kept.
            if (GameData::Get().gameState == GameState::Send) GameConfig::SetGameState(GameState::Ready);
            break;
        default:
            break;  // the scene's alone
    }
}

// For an empty pile the walk returns the base itself, which is no Poker. Comparing with base keeps
// it out of the cast.
Poker* PokerTable::TopCard(int pile) const {
    Poker_Stack* base = StackAt(pile);
    Card* last = base ? GetLast_Child_Obj(base) : nullptr;
    return last && last != base ? static_cast<Poker*>(last) : nullptr;
}

// Every column card joins its column when the deal starts, before it flies.
void PokerTable::LinkColumnCard(const DealCue& cue) {
    Poker* card = PokerAt(cue.position);
    Poker_Stack* base = StackAt(cue.pile);
    if (!card || !base) return;
    card->Set_Is_Can_Select(false);
    // A depth 0 card is linked to the base directly and its view is left alone. A card at depth 3
    // looks for the one at index 2, so a column's link cues have to come in rising depth; without
    // the card below, nothing is linked.
    if (cue.depth == 0) {
        base->child_index = cue.position;
        card->current_Stack_index_i = cue.pile;
    } else if (Poker* below = GetPoker_Child_Obj(base, cue.depth - 1)) {
        below->child_index = cue.position;
        // SetPokerAndParentData releases the card from whatever its view hangs under, so the view
        // goes to the card layer first. Keeping the world position stops it from jumping.
        if (engine::Transform* layer = poker_parent.get()) card->transform()->SetParent(layer, true);
        dataStore.SetPokerAndParentData(card, below, Card::kNone);
    }
}

// Relies on the parent link made by LinkColumnCard, so the landing cue has to follow the link cue.
void PokerTable::LandColumnCard(const DealCue& cue) {
    Poker* card = PokerAt(cue.position);
    Poker_Stack* base = StackAt(cue.pile);
    if (!card || !base) return;
    engine::Transform* view = card->transform();
    if (cue.depth == 0) {
        view->SetParent(base->transform(), true);
        view->SetLocalPosition(GameConfig::Poker_Stack_Vector);
    } else if (Poker* below = PokerAt(card->parent_index)) {
        // Where the flight ends: one face-down step below the card under it.
        view->SetParent(below->transform(), true);
        view->SetLocalPosition({0.0f, moveBack_Region, 0.0f});
        // Reparenting with the world position kept can alter the local scale, so it is set back to
        // one.
        view->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
}

// Ten cards onto a stock pile at once, stacked on the first, which flies.
void PokerTable::LinkStockGroup(int first, int pile) {
    // With first 54 and pile 8, card 54 lies on the base, 55 on 54, and so on up to 63 on top. A
    // missing card ends the group there.
    Card* below = StackAt(pile);
    for (int j = 0; j < 10 && below; ++j) {
        Poker* card = PokerAt(first + j);
        if (!card) return;
        // The links change before the view does, because this call finds the card's old holder
        // through the view's present parent.
        dataStore.SetPokerAndParentData(card, below, Card::kNone);
        // The first card's view is not hung on the base yet: it flies, carrying the other nine as
        // its subtree, and LandStockGroup attaches it.
        if (j > 0) {
            card->transform()->SetParent(below->transform(), false);
            card->transform()->SetLocalPosition({});
            card->transform()->SetLocalRotation(engine::Quaternion::identity());
        }
        below = card;
    }
}

// Only the first view is moved; the nine cards on it come along as its descendants. Their links
// were already set by LinkStockGroup.
void PokerTable::LandStockGroup(int first, int pile) {
    Poker* card = PokerAt(first);
    Poker_Stack* base = StackAt(pile);
    if (!card || !base) return;
    engine::Transform* view = card->transform();
    view->SetParent(base->transform(), true);
    view->SetLocalRotation(engine::Quaternion::identity());
    view->SetLocalPosition({});
}
