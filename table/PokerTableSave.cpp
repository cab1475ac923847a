// Saving the table into the player record and rebuilding it from there.
#include "table/PokerTable.h"

#include "table/GameConfig.h"
#include "table/SavedTable.h"

#include "framework/GameData.h"
#include "framework/ObjectsHelper.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace {

// Stores the table as a flat list in the player record and rebuilds it from there. Saving writes
// the cards in poker_list order and then the pile bases, so the place in the list is the position
// that the links refer to. ReadData checks the saved list and the table first, then restores the
// bases, the cards with their links, the placement of the views, and last settles whatever an
// interrupted animation left behind. The readers index the list without checks of their own and
// rely on that first test.
const std::vector<PokerIndex>& SavedList(const GameData& data) {
    static const std::vector<PokerIndex> none;
    return data.poker_index_list ? *data.poker_index_list : none;
}

std::string ViewName(int n) { return "V_Poker_" + std::to_string(n); }

}  // namespace

void PokerTable::Poker_And_Stack_List_Save() {
    auto& list = GameData::Get().poker_index_list;
    if (!list) list.emplace();
    list->clear();
    list->reserve(SavedTable::kEntries);
    // A card or base that is gone leaves the list short, so it is not restored.
    for (const auto& handle : poker_list)
        if (const Poker* c = handle.get())
            list->push_back({.poker_index = c->Index(),
                             .poker_current_index = c->current_Stack_index_i,
                             .poker_child_index = c->child_index,
                             .poker_parent_index = c->parent_index,
                             .is_face = c->is_face});
    // A base has only its child link to save; the other fields keep their defaults. Base p is read
    // back from entry kCards + p.
    for (const auto& handle : poker_stack_list)
        if (const Poker_Stack* base = handle.get()) list->push_back({.poker_child_index = base->child_index});
}

void PokerTable::Poker_Save() {
    Poker_And_Stack_List_Save();
    GameData::Get().FlushData();
}

engine::Result<> PokerTable::ReadData() {
    GameData& data = GameData::Get();
    // The refusals come before anything is changed, so a bad record, a filled table or a missing
    // pile leaves the table as it was.
    if (std::string problem = SavedTable::Problem(SavedList(data)); !problem.empty())
        return engine::Error{engine::ErrorCode::Invalid, "the saved table cannot be restored: " + problem};
    if (!poker_list.empty()) return engine::Error{engine::ErrorCode::Invalid, "the table already holds its cards"};
    for (int p = 0; p < kPiles; ++p)
        if (!StackAt(p)) return engine::Error{engine::ErrorCode::Invalid, "the table has no pile " + std::to_string(p)};
    if (data.recordStep)
        if (const std::size_t dropped = SavedTable::FitRecordSteps(*data.recordStep))
            engine::Log::Warning("saved table: " + std::to_string(dropped) +
                                 " undo records that do not fit the table were dropped");
    Read_Poker_Stack_List_Data();
    if (auto read = Read_Poker_List_Data(); !read) return read;
    // Waits until all cards have their links, as a card's parent may stand later in the list than
    // the card itself.
    SetAllPokerParentAndPosition();
    SettleRestoredTable();
    return {};
}

void PokerTable::Read_Poker_Stack_List_Data() {
    const auto& list = SavedList(GameData::Get());
    for (int p = 0; p < kPiles; ++p)
        if (Poker_Stack* base = StackAt(p)) base->child_index = list[kCards + p].poker_child_index;
}

// Appends one view per card number, so the list must be empty on entry for view n to stand at
// position n.
engine::Result<> PokerTable::TakeViews() {
    const auto pool = Tarnwick::Helpers::ObjectsHelper<engine::Transform>::Get();
    for (int n = 0; n < kCards; ++n) {
        engine::Transform* view = pool->CreateObject(ViewName(n));
        Poker* card = view ? view->GetComponent<Poker>() : nullptr;
        if (!card) {
            // A half-filled list would make the next Create_Poker or ReadData refuse with the
            // message that the table already holds its cards.
            poker_list.clear();
            return engine::Error{engine::ErrorCode::Invalid, "no card view " + ViewName(n) + " carrying a Poker"};
        }
        poker_list.emplace_back(card);
    }
    return {};
}

engine::Result<> PokerTable::Read_Poker_List_Data() {
    if (auto taken = TakeViews(); !taken) return taken;
    const auto& list = SavedList(GameData::Get());
    for (int k = 0; k < kCards; ++k) {
        Poker* card = PokerAt(k);
        const PokerIndex& entry = list[k];
        card->SetIndex(entry.poker_index);
        // Entry k goes to position k, whichever view stands there; this keeps the saved child and
        // parent positions valid. The identity comes from the entry, not from the view's name.
        card->index_list = k;
        card->InitSetPokerImage();
        card->is_face = entry.is_face;
        card->Set_Poker_Texture(entry.is_face);
        card->current_Stack_index_i = entry.poker_current_index;
        card->child_index = entry.poker_child_index;
        card->parent_index = entry.poker_parent_index;
        card->Set_Is_Can_Select(true);
    }
    return {};
}

void PokerTable::SetAllPokerParentAndPosition() {
    for (int k = 0; k < kCards; ++k)
        if (Poker* card = PokerAt(k)) SetPokerParentAndPosition(card);
}

// Walks the restored links, so it can only run after the bases and cards have been read.
void PokerTable::SettleRestoredTable() {
    // A save during a run's flight left the card it uncovered face down.
    for (int p = kFirstColumn; p < kPiles; ++p) TurnUpLastCard(p);
    // A save during an undone stock deal left cards face up in the stock.
    for (int p = kFirstStock; p < kFirstColumn; ++p) {
        const Poker_Stack* base = StackAt(p);
        // A missing base gives a null card at once and ends the loop, as does the end of the
        // chain.
        for (int depth = 0; Poker* c = base ? GetPoker_Child_Obj(base, depth) : nullptr; ++depth)
            if (c->is_face) {
                c->is_face = false;
                c->Set_Poker_Texture(false);
            }
    }
    // The animation that was running is over: the game goes on.
    if (GameData::Get().gameState == GameState::Animation) GameConfig::SetGameState(GameState::Gaming);
}

void PokerTable::TurnUpLastCard(int pile) {
    Poker* card = TopCard(pile);
    // An empty pile has no top card, and one that is already face up needs nothing, so a table
    // saved at rest passes through unchanged.
    if (!card || card->is_face) return;
    card->is_face = true;
    card->Set_Poker_Texture(true);
}
