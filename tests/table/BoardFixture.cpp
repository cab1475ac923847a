/*
 * Plays the table's moves to their end at once, with no frames stepped. Each tap asks the table
 * for a move or a deal, checks the links in mid-air, applies the landing or the cues in their
 * order and checks the links again. Both taps then hand over to the collecting loop, which flies
 * completed runs one by one until none is found.
 */
#include "BoardFixture.h"

#include "support/TableBoard.h"

#include "table/DealTimeline.h"
#include "table/GameConfig.h"

namespace spider::test {

BoardFixture::BoardFixture() {
    // Tap reads its move from this list, so the listener has to be in place before the first tap.
    table->pokerMoved.Add([this](const PokerMove& move) { moves.push_back(move); });
}

void BoardFixture::Board(GameType type, std::string_view text) { LayOutBoard(*table, type, text); }

std::string BoardFixture::Text(int pile) const { return PileText(*table, pile); }

Poker* BoardFixture::Card(int pile, int depth) const { return table->GetPoker_Child_Obj(table->StackAt(pile), depth); }

Poker* BoardFixture::Last(int pile) const {
    // An empty pile gives null; back() on an empty chain would be undefined.
    const auto chain = Chain(pile);
    return chain.empty() ? nullptr : chain.back();
}

bool BoardFixture::Tap(Poker* card) {
    const std::size_t before = moves.size();
    if (!table->Auto_Find_Poker_Stack(card)) return false;
    EXPECT_EQ(moves.size(), before + 1) << "one move announced";
    EXPECT_EQ(table->CheckLinks(true), "") << "in flight";
    table->SetGameScore(-1);
    table->Set_Move_Area_PokerIsCanSelect();
    GameConfig::SetGameState(GameState::Gaming);
    table->LandPokerMove(moves.back());
    EXPECT_EQ(table->CheckLinks(), "") << "landed";
    CollectAll();
    return true;
}

std::optional<SendPokerDeal> BoardFixture::TapStock(Poker* card) {
    auto deal = table->Click_Send_Poker_Area(card);
    if (!deal) return deal;
    EXPECT_EQ(table->CheckLinks(true), "") << "in flight";
    // Keeps the time of the last Landed cue, from which the finishing stage is timed; it stays 0
    // if there is none.
    double landed = 0;
    for (const SendPokerCue& cue : deal->cues) {
        table->ApplySendPokerCue(*deal, cue);
        if (cue.kind == SendPokerCue::Kind::Landed) landed = cue.at;
    }
    EXPECT_EQ(table->CheckLinks(), "") << "landed";
    for (const DealCue& cue : DealTimeline::DealEffectTwoStage(landed)) table->ApplyDealCue(cue);
    CollectAll();
    table->Set_Move_Area_PokerIsCanSelect();
    return deal;
}

void BoardFixture::Fly(const ShouPokerFlight& flight) {
    EXPECT_EQ(table->CheckLinks(true), "") << "in flight";
    for (const ShouPokerCue& cue : flight.cues) table->ApplyShouPokerCue(flight, cue);
    EXPECT_EQ(table->CheckLinks(), "") << "landed";
}

int BoardFixture::CollectAll() {
    int collected = 0;
    // Each flight is applied before the next search, so the search runs on the columns as the last
    // one left them.
    while (auto flight = table->Auto_Find_Shou_Poker()) {
        Fly(*flight);
        ++collected;
    }
    return collected;
}

}  // namespace spider::test
