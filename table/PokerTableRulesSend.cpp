// A stock deal: a row of ten cards from the stock onto the columns.
#include "table/PokerTable.h"

#include "table/SendPokerTimeline.h"

#include "framework/GameData.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace {

// Deals a row from the stock in two stages. Click_Send_Poker_Area picks the pile, and
// Send_Poker_Effect relinks its cards to the columns at once and returns them with their cues;
// ApplySendPokerCue then places each card as its cue arrives. CanSendPokers is a separate question
// that the click does not ask itself, so it belongs before it.
constexpr int kDealRecordPile = 23;  // the undo record's mark of a stock deal
constexpr int kRow = 10;

}  // namespace

bool PokerTable::CanSendPokers() const {
    const bool noSubDeal = GameData::Get().NoSubDeal;
    engine::Log::Info(engine::Format("是否发牌:{0}", noSubDeal));
    // NoSubDeal lifts the rule that each column must hold a card before a deal.
    if (noSubDeal) return true;
    for (int column = kFirstColumn; column < kPiles; ++column) {
        const Poker_Stack* base = StackAt(column);
        if (!base || base->child_index == Card::kNone) return false;
    }
    return true;
}

std::optional<SendPokerDeal> PokerTable::Click_Send_Poker_Area(const Poker* tapped) {
    // Stock piles are used up from the highest number down, so the first empty one above them
    // marks the latest deal, which is where the undo looks.
    for (int pile = kFirstColumn - 1; pile >= kFirstStock; --pile) {
        const Poker_Stack* base = StackAt(pile);
        if (!base || base->child_index == Card::kNone) continue;
        SendPokerDeal deal = Send_Poker_Effect(pile);
        const Poker* recorded = tapped ? tapped : PokerAt(deal.cards.front());
        dataStore.RecordCurrentStep(recorded, kDealRecordPile, false, false, false);
        SetGameScore(-1);
        return deal;
    }
    return std::nullopt;
}

SendPokerDeal PokerTable::Send_Poker_Effect(int pile) {
    SendPokerDeal deal;
    deal.pile = pile;
    std::vector<Poker*> stock;
    if (const Poker_Stack* base = StackAt(pile))
        for (int depth = 0; Poker* c = GetPoker_Child_Obj(base, depth); ++depth) stock.push_back(c);
    const int count = std::min(static_cast<int>(stock.size()), kRow);
    // From the top down, so each card leaves the pile with no card on it.
    for (int k = 0; k < count; ++k) {
        // For a pile of 10, k = 0 takes stock[9] to the first column and k = 9 takes stock[0] to
        // the last.
        Poker* card = stock[stock.size() - 1 - k];
        Card* end = ColumnEnd(kFirstColumn + k);
        if (!end) break;
        dataStore.SetPokerAndParentData(card, end, Card::kNone);
        card->is_face = true;
        HangInCardLayer(card);
        deal.cards.push_back(card->index_list);
    }
    deal.cues = SendPokerTimeline::Send_Poker_Effect(static_cast<int>(deal.cards.size()));
    return deal;
}

void PokerTable::ApplySendPokerCue(const SendPokerDeal& deal, const SendPokerCue& cue) {
    switch (cue.kind) {
        case SendPokerCue::Kind::CardLanding: {
            const int k = cue.column - kFirstColumn;
            if (k >= 0 && k < static_cast<int>(deal.cards.size()))
                if (Poker* card = PokerAt(deal.cards[k])) SetPokerParentAndPosition(card);
            break;
        }
        // The step counts once the row has landed, whereas the point was already charged at the
        // click.
        case SendPokerCue::Kind::Landed: SetGameStep(); break;
        default: break;  // the scene's alone
    }
}
