// A move of a card and its run, and the score and move count of the table.
#include "table/PokerTable.h"

#include "table/GameConfig.h"

#include "framework/GameData.h"
#include "services/AnalyHelper.h"

#include "engine/scene/GameObject.h"

#include <algorithm>

// Carries out a move on the table's data at once and leaves the view for later: Poker_Move relinks
// the run, hangs the card in the card layer and raises pokerMoved with a PokerMove, from which
// LandPokerMove finally places the card. Score and step changes go through GameData and raise
// tipChanged.
void PokerTable::HangInCardLayer(Poker* card) {
    if (engine::Transform* layer = poker_parent.get()) card->transform()->SetParent(layer, true);
}

engine::Vector3 PokerTable::InCardLayer(const Card* card) const {
    const engine::Vector3 world = card->transform()->position();
    const engine::Transform* layer = poker_parent.get();
    return layer ? layer->InverseTransformPoint(world) : world;
}

void PokerTable::Poker_Move(Poker* poker, Card* target_obj, bool isRevoke, const std::function<void()>& callAction) {
    PokerMove move;
    move.position = poker->index_list;
    move.oldPile = poker->current_Stack_index_i;
    move.targetPile = target_obj->current_Stack_index_i;
    move.target = target_obj->index_list;
    move.isRevoke = isRevoke;
    if (const Poker* onto = PokerAt(target_obj->index_list))
        move.offset.y = onto->is_face ? GameConfig::Move_Region_Vertical_Offset : moveBack_Region;
    else
        move.offset = GameConfig::Poker_Stack_Vector;
    // Has to come before the relinking, as parent_index still names the card being uncovered. Its
    // former face-down state is kept in the move so that the step record can hold it.
    if (Poker* below = PokerAt(poker->parent_index); below && !below->is_face) {
        below->FlipPoker(false);
        move.oldParentIsFace = false;
        move.flipped = below->index_list;
    }
    if (callAction) callAction();
    dataStore.SetPokerAndParentData(poker, target_obj, -1);
    dataStore.SetObject_AllChild_StackIndex(poker, move.targetPile);
    HangInCardLayer(poker);
    Set_Move_Area_PokerIsCanSelect();
    // A move made by an undo is neither recorded nor counted here; otherwise undoing would add new
    // steps to undo.
    if (!isRevoke) {
        dataStore.RecordCurrentStep(poker, move.oldPile, move.oldParentIsFace, false, false);
        SetGameStep();
    }
    pokerMoved.Raise(move);
}

void PokerTable::LandPokerMove(const PokerMove& move) {
    if (Poker* card = PokerAt(move.position)) SetPokerParentAndPosition(card);
}

void PokerTable::SetGameScore(int score) {
    GameData& data = GameData::Get();
    // The score stops at zero: 0 with a charge of -1 stays 0.
    data.score = std::max(0, data.score + score);
    tipChanged.Raise();
}

void PokerTable::SetGameStep() {
    GameData::Get().gameStepNumber += 1;
    Spider::Helper::AnalyHelper::Get()->SendPlayed();
    tipChanged.Raise();
}
