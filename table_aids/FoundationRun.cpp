/*
 * Finds a free foundation and files a run there by rewriting indices only; views are not moved.
 */
#include "table_aids/FoundationRun.h"

#include "table/PokerTable.h"

int FoundationRun::FirstEmpty(const PokerTable& table) {
    for (int f = 0; f < kFoundations; ++f)
        if (const Poker_Stack* base = table.StackAt(f); base && base->child_index == Card::kNone) return f;
    return -1;
}

void FoundationRun::Link(PokerTable& table, const std::vector<Poker*>& kingFirst, int foundation) {
    Poker_Stack* base = table.StackAt(foundation);
    if (!base || kingFirst.empty()) return;
    const std::size_t n = kingFirst.size();
    // child_index points towards the King and parent_index towards the Ace: the Queen gets the
    // King as child and the Jack as parent, while the Ace's kNone parent means it lies on the
    // base.
    for (std::size_t i = 0; i < n; ++i) {
        Poker* card = kingFirst[i];
        card->current_Stack_index_i = foundation;
        card->child_index = i == 0 ? Card::kNone : kingFirst[i - 1]->index_list;
        card->parent_index = i + 1 == n ? Card::kNone : kingFirst[i + 1]->index_list;
    }
    base->child_index = kingFirst.back()->index_list;
}
