// Run collection: a complete King-to-Ace run leaves its column for a
// foundation; eight full foundations win the game.
#include "table/PokerTable.h"

#include "table/ShouPokerTimeline.h"

#include "framework/GameData.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

namespace {

// Takes a finished run off its column and onto a foundation. Auto_Find_Shou_Poker finds the King
// of such a run, scores and records it, and Auto_Shou_Poker_Effect relinks the cards at once and
// returns a flight with their cues. ApplyShouPokerCue later places the cards and turns up the one
// they uncovered. The links thus run ahead of the views while a run is flying, and the code
// consults both.
constexpr int kFoundations = 8;
constexpr int kRun = 13;
constexpr int kRunScore = 100;

}  // namespace

Poker* PokerTable::Find_Can_Shou_Poker(int current_index) const {
    const Poker_Stack* base = StackAt(current_index);
    if (!base) return nullptr;
    std::vector<Poker*> cards;
    for (int depth = 0; Poker* c = GetPoker_Child_Obj(base, depth); ++depth) cards.push_back(c);
    if (cards.size() < kRun) return nullptr;
    const GameType type = GameData::Get().gameType;
    // The Ace at the column's end sets the suit that the other twelve cards must connect with.
    const PokerSuit suit = cards.back()->pokerSuit;
    for (int a = 0; a < kRun; ++a) {
        // Counts up from the end: a = 0 must be number 1 and a = 12 number 13. With 15 cards the
        // King is then cards[2].
        const Poker* c = cards[cards.size() - 1 - a];
        if (c->pokerNumber != a + 1 || !c->is_face || !c->is_can_select) return nullptr;
        if (!SuitsConnect(suit, c->pokerSuit, type)) return nullptr;
    }
    return cards[cards.size() - kRun];
}

// Collects one run per call, from the leftmost column that has one. Score and record come before
// the relinking, while the King's parent_index still names the card beneath; a King lying on the
// bare base is recorded as if on a face-up card.
std::optional<ShouPokerFlight> PokerTable::Auto_Find_Shou_Poker() {
    for (int column = kFirstColumn; column < kPiles; ++column) {
        Poker* king = Find_Can_Shou_Poker(column);
        if (!king) continue;
        SetGameScore(kRunScore);
        const Poker* below = PokerAt(king->parent_index);
        dataStore.RecordCurrentStep(king, column, !below || below->is_face, true, false);
        return Auto_Shou_Poker_Effect(king, ShouTargetOf(king));
    }
    return std::nullopt;
}

ShouPokerFlight::Target PokerTable::ShouTargetOf(const Poker* king) const {
    ShouPokerFlight::Target target;
    for (int f = 0; f < kFoundations; ++f) {
        const Poker_Stack* base = StackAt(f);
        // Both tests are needed: a run still in flight is already linked to its foundation, but
        // its views hang in the card layer.
        if (base && base->child_index == Card::kNone && base->GetComponentsInChildren<Poker>(true).empty()) {
            target.foundation = f;
            break;
        }
    }
    const engine::Transform* view = king->transform()->parent();
    target.below = view ? view->GetComponent<Card>() : nullptr;
    if (!target.below)
        target.below = king->parent_index == Card::kNone ? static_cast<Card*>(StackAt(king->current_Stack_index_i))
                                                         : PokerAt(king->parent_index);
    return target;
}

ShouPokerFlight PokerTable::Auto_Shou_Poker_Effect(Poker* poker, const ShouPokerFlight::Target& target) {
    ShouPokerFlight flight;
    flight.king = poker->index_list;
    flight.source = poker->current_Stack_index_i;
    flight.foundation = target.foundation;
    // King first, as the views nest.
    std::vector<Poker*> run = poker->GetComponentsInChildren<Poker>(true);
    Poker_Stack* base = StackAt(target.foundation);
    // Without a foundation or cards the flight goes back with an empty run, and no link has been
    // changed.
    if (!base || run.empty()) return flight;
    // A foundation that already holds cards (none was empty) takes the run on
    // its top card. Its views tell, since its link may already name the Ace.
    const std::vector<Poker*> held = base->GetComponentsInChildren<Poker>(true);
    Card* top = held.empty() ? static_cast<Card*>(base) : held.back();
    // The run is turned round, so on the foundation the Ace lies lowest and the King ends the
    // chain. The run and the top card were gathered above, before these links change.
    dataStore.InvertedOrderPoker(poker, target.foundation);
    if (target.below) target.below->child_index = Card::kNone;
    Poker* ace = run.back();
    top->child_index = ace->index_list;
    ace->parent_index = top->index_list;
    // A pile base has no position of its own, so an emptied column reports no uncovered card.
    if (target.below && target.below->index_list != Card::kNone) {
        flight.below = target.below->index_list;
        flight.belowWasFaceDown = !PokerAt(flight.below)->is_face;
    }
    for (Poker* card : run) {
        HangInCardLayer(card);
        card->Set_Is_Can_Select(true);
    }
    // Listed Ace first, so a cue with card 0 lands the Ace.
    for (auto it = run.rbegin(); it != run.rend(); ++it) flight.run.push_back((*it)->index_list);
    flight.cues = ShouPokerTimeline::Auto_Shou_Poker_Effect(static_cast<int>(run.size()));
    return flight;
}

void PokerTable::ApplyShouPokerCue(const ShouPokerFlight& flight, const ShouPokerCue& cue) {
    switch (cue.kind) {
        case ShouPokerCue::Kind::CardLanding:
            if (cue.card >= 0 && cue.card < static_cast<int>(flight.run.size()))
                if (Poker* card = PokerAt(flight.run[cue.card])) SetPokerParentAndPosition(card);
            break;
        case ShouPokerCue::Kind::Landing:
            if (Poker* below = PokerAt(flight.below); below && flight.belowWasFaceDown) {
                // The uncovered card turns only when the run lands, and the marks are worked out
                // after that because they depend on which cards are face up.
                below->Set_Is_Can_Select(true);
                below->FlipPoker(false);
            }
            Set_Move_Area_PokerIsCanSelect();
            break;
        default: break;  // the scene's alone
    }
}

bool PokerTable::JudgeGameWin() const {
    for (int f = 0; f < kFoundations; ++f) {
        const Poker_Stack* base = StackAt(f);
        if (!base || GetPoker_Child_Count(base) < kRun) return false;
    }
    return true;
}
