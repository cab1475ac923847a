#pragma once
#include "table/Card.h"
#include "table/Poker.h"

// The link operations that keep the pile chains whole when cards change pile,
// and the writer of the undo history in the player record. The link
// operations change no view: the caller re-parents and places the views.
class PokerDataStore {
public:
    // Puts poker on newParent (a card or a pile base): the Card its view
    // currently hangs under lets it go, newParent takes it as its child, and
    // poker and the cards on it (its view subtree) take newParent's pile.
    // childIndex becomes poker's child link unless it is -1.
    void SetPokerAndParentData(Poker* poker, Card* newParent, int childIndex);
    // Every card in the view subtree of obj takes the pile number index_i.
    void SetObject_AllChild_StackIndex(Card* obj, int index_i);
    // Reverses the chain that starts at poker (poker and the cards on it, in
    // view-tree order) on pile index: poker ends on top, the last card at
    // the bottom with no parent link.
    void InvertedOrderPoker(Poker* poker, int index);
    // Appends an undo record to the player record's history.
    void RecordCurrentStep(const Poker* poker_obj, int init_stack_index, bool init_is_face, bool AutoShoupai,
                           bool isMagic);
};
