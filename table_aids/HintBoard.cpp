/*
 * Copies the live table into flat arrays and finds a pile's end and length by following child
 * links. The copy does not follow later changes to the table, so it has to be taken again after a
 * move.
 */
#include "table_aids/HintBoard.h"

#include "table/PokerTable.h"

#include "framework/GameData.h"

HintBoard HintBoard::Of(const PokerTable& table) {
    HintBoard board;
    board.type = GameData::Get().gameType;
    for (int k = 0; k < kCards; ++k) {
        const Poker* c = table.PokerAt(k);
        // A missing card keeps the defaults: number 0, face down and no links.
        if (!c) continue;
        Card& card = board.cards[static_cast<std::size_t>(k)];
        card.number = static_cast<std::int8_t>(c->pokerNumber);
        card.suit = static_cast<std::int8_t>(c->pokerSuit);
        card.face = c->is_face;
        card.select = c->is_can_select;
        card.child = static_cast<std::int16_t>(c->child_index);
        card.parent = static_cast<std::int16_t>(c->parent_index);
        card.pile = static_cast<std::int16_t>(c->current_Stack_index_i);
    }
    for (int p = 0; p < kPiles; ++p) {
        const Poker_Stack* base = table.StackAt(p);
        board.first[static_cast<std::size_t>(p)] = static_cast<std::int16_t>(base ? base->child_index : kNone);
    }
    return board;
}

// Every walk stops after kCards steps, so a broken chain cannot hold it.
int HintBoard::Last(int pile) const {
    // Starting from the base makes an empty pile return its base place, 141 for pile 13.
    int last = BasePlace(pile);
    int steps = 0;
    for (int c = first[static_cast<std::size_t>(pile)]; IsCard(c) && steps < kCards; c = at(c).child, ++steps) last = c;
    return last;
}

int HintBoard::Count(int pile) const {
    int count = 0;
    for (int c = first[static_cast<std::size_t>(pile)]; IsCard(c) && count < kCards; c = at(c).child) ++count;
    return count;
}
