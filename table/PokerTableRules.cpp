// The Spider rules of the table: runs, legal targets and the choice of a tap.
#include "table/PokerTable.h"

#include "framework/GameData.h"

// Decides which cards may be lifted and where a tapped card goes. Set_Move_Area_PokerIsCanSelect
// marks the movable runs in is_can_select, GetPriorityStack reads those marks to rank the columns,
// and Auto_Find_Poker_Stack tries the targets and hands the chosen one to Poker_Move. The marks
// must therefore be current before a tap is judged. Lifting a run needs connecting suits, which
// depend on the game type (equal, equal parity of the suit value, or any), while laying a card
// down needs only the next higher number.
bool PokerTable::SuitsConnect(PokerSuit a, PokerSuit b, GameType type) {
    switch (type) {
        case GameType::Hard: return a == b;
        case GameType::Normal: return static_cast<int>(a) % 2 == static_cast<int>(b) % 2;
        case GameType::Simple: return true;
    }
    return false;
}

bool PokerTable::JudgeTwoPowerCanConnect(const Poker* parent_poker, const Poker* child_poker) {
    return child_poker->pokerNumber + 1 == parent_poker->pokerNumber &&
           SuitsConnect(parent_poker->pokerSuit, child_poker->pokerSuit, GameData::Get().gameType);
}

// The last card of a chain can be selected, even face down. A covered card reads the mark of the
// card on it, so that one has to be settled first.
void PokerTable::SetPokerIsCanSelect(Poker* poker) {
    const Poker* on = PokerAt(poker->child_index);
    poker->Set_Is_Can_Select(!on || (on->is_can_select && poker->is_face && JudgeTwoPowerCanConnect(poker, on)));
}

void PokerTable::Set_Move_Area_PokerIsCanSelect() {
    std::vector<Poker*> cards;
    for (int pile = kFirstColumn; pile < kPiles; ++pile) {
        const Poker_Stack* base = StackAt(pile);
        if (!base) continue;
        cards.clear();
        for (int depth = 0; Poker* c = GetPoker_Child_Obj(base, depth); ++depth) cards.push_back(c);
        // Goes from the end towards the base. In a one-suit column 9, 8, 6 the 6 is free, the 8 is
        // blocked because 6 + 1 is not 8, and the 9 is blocked by the 8.
        for (auto it = cards.rbegin(); it != cards.rend(); ++it) SetPokerIsCanSelect(*it);
    }
}

Card* PokerTable::ColumnEnd(int pile) const {
    Poker_Stack* base = StackAt(pile);
    return base ? GetLast_Child_Obj(base) : nullptr;
}

// An empty column takes any card, otherwise suits are ignored: a 5 goes on any 6. With isMove
// false this only tests, and callAction does not run.
bool PokerTable::JudgePokerCanMoveIndex(Poker* poker, int stack_index, bool isMove,
                                        const std::function<void()>& callAction) {
    if (!IsColumn(stack_index) || stack_index == poker->current_Stack_index_i) return false;
    Card* end = ColumnEnd(stack_index);
    if (!end) return false;
    const Poker* last = PokerAt(end->index_list);
    if (last && last->pokerNumber != poker->pokerNumber + 1) return false;
    if (isMove) Poker_Move(poker, end, false, callAction);
    return true;
}

bool PokerTable::JudgePokerSameSuitCanMoveIndex(Poker* poker, int stack_index) {
    if (!IsColumn(stack_index) || stack_index == poker->current_Stack_index_i) return false;
    Card* end = ColumnEnd(stack_index);
    const Poker* last = end ? PokerAt(end->index_list) : nullptr;
    if (!last || last->pokerNumber != poker->pokerNumber + 1) return false;
    if (!SuitsConnect(last->pokerSuit, poker->pokerSuit, GameData::Get().gameType)) return false;
    Poker_Move(poker, end, false);
    return true;
}

// With current marks this is the length of the movable run at the column's end, since a blocked
// card blocks the cards beneath it.
int PokerTable::GetFacePokerCount(int column) const {
    const Poker_Stack* base = StackAt(column);
    int count = 0;
    for (int depth = 0; const Poker* c = base ? GetPoker_Child_Obj(base, depth) : nullptr; ++depth)
        if (c->is_face && c->is_can_select) ++count;
    return count;
}

int PokerTable::GetPriorityStack(const Poker* poker) const {
    const bool simple = GameData::Get().gameType == GameType::Simple;
    int best = -1, bestCount = -1;
    bool sameSuitSeen = false;
    for (int column = kFirstColumn; column < kPiles; ++column) {
        const Card* end = ColumnEnd(column);
        const Poker* last = end ? PokerAt(end->index_list) : nullptr;
        if (!last || last->pokerNumber != poker->pokerNumber + 1) continue;
        const int count = GetFacePokerCount(column);
        bool take = count > bestCount;
        // Own suit means the very same suit here, not a connecting one. If another suit's run of 4
        // leads, an own-suit run of 1 still replaces it; after that only a longer own-suit run can
        // win.
        if (!simple && last->pokerSuit == poker->pokerSuit) {
            // The first column of the card's own suit wins whatever its run.
            take = take || !sameSuitSeen;
            sameSuitSeen = true;
        } else if (!simple) {
            take = take && !sameSuitSeen;
        }
        if (take) {
            best = column;
            bestCount = count;
        }
    }
    // A count of 0 means that even the best end card is not both face up and selectable.
    return bestCount == 0 ? -1 : best;
}

bool PokerTable::Auto_Find_Poker_Stack(Poker* poker) {
    if (const int preferred = GetPriorityStack(poker); preferred >= kFirstColumn)
        return JudgePokerSameSuitCanMoveIndex(poker, preferred) || JudgePokerCanMoveIndex(poker, preferred, true);
    // Connecting suits are tried before other legal targets; empty columns can only be reached in
    // the last loop, from the left.
    for (int column = kFirstColumn; column < kPiles; ++column)
        if (JudgePokerSameSuitCanMoveIndex(poker, column)) return true;
    for (int column = kFirstColumn; column < kPiles; ++column)
        if (JudgePokerCanMoveIndex(poker, column, true)) return true;
    return false;
}
