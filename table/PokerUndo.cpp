#include "table/PokerUndo.h"

#include "table/PokerTable.h"

#include "framework/GameData.h"

namespace {

constexpr int kFoundations = 8;
constexpr int kDealRecordPile = 23;
constexpr int kRunScore = 100;

std::vector<RecordStep>& Records() {
    GameData& data = GameData::Get();
    if (!data.recordStep) data.recordStep.emplace();
    return *data.recordStep;
}

// The card a chain ends in: the column's last card, or its base.
Card* End(const PokerTable& table, int pile) {
    Poker_Stack* base = table.StackAt(pile);
    return base ? table.GetLast_Child_Obj(base) : nullptr;
}

}  // namespace

PokerUndo::Kind PokerUndo::KindOf(const RecordStep& step) {
    if (step.magic) return Kind::Magic;
    if (step.auto_shoupai) return Kind::Shou;
    return step.poker_move_old_index < kDealRecordPile ? Kind::Move : Kind::Send;
}

int PokerUndo::A_Last_Poker_Stack(const PokerTable& table) {
    for (int f = kFoundations - 1; f >= 0; --f) {
        const Poker_Stack* base = table.StackAt(f);
        if (base && base->child_index != Card::kNone) return f;
    }
    return 0;
}

int PokerUndo::Send_Last_Kongwei(const PokerTable& table) {
    for (int pile = PokerTable::kFirstStock; pile < PokerTable::kFirstColumn; ++pile) {
        const Poker_Stack* base = table.StackAt(pile);
        if (base && base->child_index == Card::kNone) return pile;
    }
    return PokerTable::kFirstStock;
}

void PokerUndo::DropLastRecord() {
    auto& records = Records();
    if (!records.empty()) records.pop_back();
}

std::optional<PokerUndo::ShouBack> PokerUndo::RevokeShou(PokerTable& table, const RecordStep& step) {
    ShouBack back;
    back.foundation = A_Last_Poker_Stack(table);
    back.column = step.poker_move_old_index;
    Poker_Stack* foundation = table.StackAt(back.foundation);
    Poker* ace = foundation ? table.PokerAt(foundation->child_index) : nullptr;
    Card* end = End(table, back.column);
    if (!ace || !end || back.column < PokerTable::kFirstColumn || back.column >= PokerTable::kPiles) {
        // A record that names no run to take back cannot be undone: it goes.
        DropLastRecord();
        return std::nullopt;
    }
    for (Poker* c = ace; c; c = table.PokerAt(c->child_index)) back.run.push_back(c->index_list);
    table.dataStore.InvertedOrderPoker(ace, back.column);
    Poker* king = table.PokerAt(back.run.back());
    for (int position : back.run) table.PokerAt(position)->Set_Is_Can_Select(true);
    // The run keeps its links whole, also where the previous record's card
    // lies in it: the chained move lifts that card off by itself, and a
    // deal's undo must find its dealt card still at the end of the column
    // (cut off, the card under it went to the stock instead). A table saved
    // before the chained step is sound.
    end->child_index = king->index_list;
    king->parent_index = end->index_list;
    foundation->child_index = Card::kNone;
    back.onto = end->index_list;
    if (Poker* onto = table.PokerAt(back.onto); onto && !step.old_parent_is_face) {
        onto->is_face = false;
        back.ontoFaceUp = false;
    }
    DropLastRecord();
    table.SetGameScore(-kRunScore);
    return back;
}

int PokerUndo::RevokeMove(PokerTable& table, const RecordStep& step) {
    table.SetGameStep();
    table.SetGameScore(-1);
    int flipped = Card::kNone;
    Poker* card = table.PokerAt(step.poker_index);
    Card* target = End(table, step.poker_move_old_index);
    if (card && target && target != card) {
        if (Poker* onto = table.PokerAt(target->index_list); onto && !step.old_parent_is_face) {
            onto->is_face = false;
            flipped = onto->index_list;
        }
        table.Poker_Move(card, target, true);
    }
    DropLastRecord();
    return flipped;
}

PokerUndo::SendBack PokerUndo::RevokeSend(PokerTable& table) {
    table.SetGameStep();
    table.SetGameScore(-1);
    SendBack back;
    back.pile = Send_Last_Kongwei(table);
    Card* below = table.StackAt(back.pile);
    for (int column = PokerTable::kPiles - 1; column >= PokerTable::kFirstColumn && below; --column) {
        Card* end = End(table, column);
        Poker* card = end ? table.PokerAt(end->index_list) : nullptr;
        if (!card) continue;
        // The card under it lets it go by its link, whatever its view hangs under.
        Card* under = card->parent_index == Card::kNone ? static_cast<Card*>(table.StackAt(column))
                                                         : table.PokerAt(card->parent_index);
        if (under) under->child_index = Card::kNone;
        table.dataStore.SetPokerAndParentData(card, below, Card::kNone);
        card->is_face = false;
        card->Set_Is_Can_Select(true);
        card->Set_Poker_Texture(false);
        back.cards.push_back(card->index_list);
        back.columns.push_back(column);
        below = card;
    }
    DropLastRecord();
    return back;
}
