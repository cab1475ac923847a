/*
 * Turns card positions and pile numbers into live objects, follows the chains they form, checks
 * them and hangs the views to match. A chain starts at a pile base and runs along child_index
 * until an index yields no card. The walks and the checks share the two lookups, which answer null
 * instead of failing. Placing views reads the links and changes none, so the links must be final
 * before it is called.
 */
#include "table/PokerTable.h"

#include "table/GameConfig.h"

#include "engine/scene/GameObject.h"

// The null result is what ends each walk along the child links.
Poker* PokerTable::PokerAt(int position) const {
    if (position < 0 || position >= static_cast<int>(poker_list.size())) return nullptr;
    return poker_list[position].get();
}

Poker_Stack* PokerTable::StackAt(int pile) const {
    if (pile < 0 || pile >= static_cast<int>(poker_stack_list.size())) return nullptr;
    return poker_stack_list[pile].get();
}

// Every walk stops after kCards steps, so a broken chain cannot hold it.
int PokerTable::GetPoker_Child_Count(const Card* card) const {
    int count = 0;
    for (const Poker* c = PokerAt(card->child_index); c && count < kCards; c = PokerAt(c->child_index)) ++count;
    return count;
}

// With cards 5, 9 and 2 lying on a base in that order, index 0 gives card 5 and index 2 gives card
// 2. An index past the end of the chain gives null.
Poker* PokerTable::GetPoker_Child_Obj(const Card* card, int index) const {
    if (index < 0 || index >= kCards) return nullptr;
    Poker* c = PokerAt(card->child_index);
    for (int depth = 0; c && depth < index; ++depth) c = PokerAt(c->child_index);
    return c;
}

Card* PokerTable::GetLast_Child_Obj(Card* card) const {
    Card* last = card;
    int steps = 0;
    for (Poker* c = PokerAt(card->child_index); c && steps < kCards; c = PokerAt(c->child_index), ++steps) last = c;
    return last;
}

// A card or base that is gone keeps the default entry of TableLinks, so CheckLinks looks for
// missing ones before it uses this.
TableLinks PokerTable::Links() const {
    TableLinks links;
    for (int k = 0; k < kCards; ++k)
        if (const Poker* c = PokerAt(k)) links.cards[k] = {c->child_index, c->parent_index, c->current_Stack_index_i};
    for (int p = 0; p < kPiles; ++p)
        if (const Poker_Stack* base = StackAt(p)) links.piles[p] = base->child_index;
    return links;
}

// The order of the checks matters: sizes and live objects first, then links, then views. The first
// problem found is returned.
std::string PokerTable::CheckLinks(bool cardsInFlight) const {
    if (poker_list.size() != kCards) return "the card list holds " + std::to_string(poker_list.size()) + " cards";
    if (poker_stack_list.size() != kPiles) return "the table holds " + std::to_string(poker_stack_list.size()) + " piles";
    for (int k = 0; k < kCards; ++k) {
        const Poker* c = PokerAt(k);
        if (!c) return "card " + std::to_string(k) + " is gone";
        if (c->index_list != k) return "card " + std::to_string(k) + " names position " + std::to_string(c->index_list);
    }
    for (int p = 0; p < kPiles; ++p) {
        const Poker_Stack* base = StackAt(p);
        if (!base) return "pile " + std::to_string(p) + " is gone";
        if (base->index_list != Card::kNone || base->current_Stack_index_i != p)
            return "pile " + std::to_string(p) + "'s base is numbered " + std::to_string(base->current_Stack_index_i) +
                   " at position " + std::to_string(base->index_list);
    }
    // The view check below follows parent and pile numbers without testing for null, so it may run
    // only on links that passed here.
    if (std::string problem = Links().Problem(); !problem.empty()) return problem;
    for (int k = 0; k < kCards; ++k) {
        const Poker* c = PokerAt(k);
        const Card* below = c->parent_index == Card::kNone ? static_cast<const Card*>(StackAt(c->current_Stack_index_i))
                                                           : PokerAt(c->parent_index);
        const engine::Transform* view = c->transform()->parent();
        if (view == below->transform()) continue;
        // The test for a non-null view keeps a card without a parent from matching a card layer
        // that is itself gone.
        if (cardsInFlight && view && view == poker_parent.get()) continue;
        return "card " + std::to_string(k) + "'s view does not hang under the card or base it lies on";
    }
    return "";
}

// Foundation and stock cards lie exactly on what is below them. In a column the first card takes
// the base offset, and each further one a step that depends on whether the card below it is face
// up, not on its own face.
void PokerTable::SetPokerParentAndPosition(Poker* poker) {
    const int pile = poker->current_Stack_index_i;
    Card* below = poker->parent_index == Card::kNone ? static_cast<Card*>(StackAt(pile)) : PokerAt(poker->parent_index);
    if (!below) return;
    engine::Transform* view = poker->transform();
    view->SetParent(below->transform(), false);
    engine::Vector3 place{};
    if (pile >= kFirstColumn) {
        if (poker->parent_index == Card::kNone) place = GameConfig::Poker_Stack_Vector;
        else place.y = static_cast<Poker*>(below)->is_face ? GameConfig::Move_Region_Vertical_Offset : moveBack_Region;
    }
    view->SetLocalPosition(place);
    view->SetLocalRotation(engine::Quaternion::identity());
}

// Goes from the given card upwards, the card itself included.
void PokerTable::SetObject_AllChild_Parent_AndPosition(Poker* poker) {
    int steps = 0;
    for (Poker* c = poker; c && steps < kCards; c = PokerAt(c->child_index), ++steps) SetPokerParentAndPosition(c);
}
