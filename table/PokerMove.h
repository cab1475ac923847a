#pragma once
#include "table/Card.h"

#include "engine/core/Vector3.h"

// One move of a card and the run on it, as the table made it: the links are
// already final and the card's view hangs under the card layer at its old
// place. The scene flies the view to the target (GameConfig::Game_Poker_Move_Time)
// and then lands it (PokerTable::LandPokerMove).
struct PokerMove {
    int position = Card::kNone;   // the moved card's place in the card list
    int oldPile = 0;
    int targetPile = 0;
    int target = Card::kNone;     // the card it now lies on; kNone: the target pile's base
    engine::Vector3 offset{};     // its place under the target once landed
    bool oldParentIsFace = true;  // as the undo record notes it
    int flipped = Card::kNone;    // the card it left, turned face up by the move
    bool isRevoke = false;        // an undo's move: no record, no move counted
};
