/*
 * Keeps the index links between cards in step with moves and appends each move to the record in
 * GameData. Links are list indices, while the cards of a run are found through the transform
 * hierarchy.
 */
#include "table/PokerDataStore.h"

#include "framework/GameData.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

// Call before the view is moved: the old parent is found through the transform, and its child link
// would otherwise stay set.
void PokerDataStore::SetPokerAndParentData(Poker* poker, Card* newParent, int childIndex) {
    if (engine::Transform* view = poker->transform()->parent())
        if (Card* below = view->GetComponent<Card>()) below->child_index = Card::kNone;
    newParent->child_index = poker->index_list;
    poker->parent_index = newParent->index_list;
    poker->current_Stack_index_i = newParent->current_Stack_index_i;
    if (childIndex != -1) poker->child_index = childIndex;
    SetObject_AllChild_StackIndex(poker, newParent->current_Stack_index_i);
}

void PokerDataStore::SetObject_AllChild_StackIndex(Card* obj, int index_i) {
    for (Poker* card : obj->GetComponentsInChildren<Poker>(true)) card->current_Stack_index_i = index_i;
}

// Reverses the links only, not the transforms. A run A, B, C ends with C as parent of B and B as
// parent of A; A has no child and C no parent.
void PokerDataStore::InvertedOrderPoker(Poker* poker, int index) {
    const std::vector<Poker*> chain = poker->GetComponentsInChildren<Poker>(true);
    const std::size_t n = chain.size();
    for (std::size_t i = 0; i < n; ++i) {
        chain[i]->current_Stack_index_i = index;
        chain[i]->child_index = i == 0 ? Card::kNone : chain[i - 1]->index_list;
        chain[i]->parent_index = i + 1 == n ? Card::kNone : chain[i + 1]->index_list;
    }
}

void PokerDataStore::RecordCurrentStep(const Poker* poker_obj, int init_stack_index, bool init_is_face,
                                       bool AutoShoupai, bool isMagic) {
    GameData& data = GameData::Get();
    // The list is created by the first recorded step.
    if (!data.recordStep) data.recordStep.emplace();
    RecordStep step;
    step.poker_index = poker_obj->index_list;
    step.poker_move_old_index = init_stack_index;
    step.old_parent_is_face = init_is_face;
    step.auto_shoupai = AutoShoupai;
    step.magic = isMagic;
    data.recordStep->push_back(step);
}
