// Stock deals: when one is allowed, which pile goes where, its flight's
// instants, and the runs a deal completes.
#include "BoardFixture.h"

#include "table/GameConfig.h"
#include "table/SendPokerTimeline.h"

namespace {

using spider::test::BoardFixture;
using Kind = SendPokerCue::Kind;

class RulesStockTest : public BoardFixture {};

TEST_F(RulesStockTest, ADealNeedsEveryColumnUnlessNoSubDeal) {
    struct Case {
        bool noSubDeal;
        const char* board;
        bool allowed;
    };
    const char* full = "13: 5s | 14: 5s | 15: 5h | 16: 5h | 17: 5c | 18: 5c | 19: 5d | 20: 5d | 21: 9s | 22: 9s";
    // Row two leaves only column 22 empty, which is enough to forbid the deal; with NoSubDeal set,
    // nine empty columns do no harm.
    const Case cases[] = {
        {false, full, true},
        {false, "13: 5s | 14: 5s | 15: 5h | 16: 5h | 17: 5c | 18: 5c | 19: 5d | 20: 5d | 21: 9s", false},
        {true, "13: 5s", true},
        {true, full, true},
    };
    for (const Case& c : cases) {
        Board(GameType::Hard, c.board);
        Record().NoSubDeal = c.noSubDeal;
        // Cleared for each row, so that a line logged by an earlier row cannot satisfy the check
        // below.
        log.Clear();
        EXPECT_EQ(table->CanSendPokers(), c.allowed) << c.noSubDeal << " " << c.board;
        // The logged word follows the NoSubDeal flag and not the answer: row one may deal and
        // still logs False.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, c.noSubDeal ? "是否发牌:True" : "是否发牌:False"));
    }
}

// Deals the whole stock, from pile 12 down to pile 8, and checks after each deal that ten cards
// have gone one to a column and the links are sound.
TEST_F(RulesStockTest, FiveDealsEmptyThePilesFromTwelveDown) {
    DealNew(NewGameType::FourSuit);
    GameConfig::SetGameState(GameState::Gaming);
    Poker* tapped = Chain(8).back();  // any stock card stands for the whole stock
    for (int pile = 12; pile >= 8; --pile) {
        // Both lists are taken before the tap, because the deal empties the pile and changes the
        // last card of each column.
        const auto stock = Chain(pile);
        std::vector<int> lastBefore;
        for (int column = 13; column < 23; ++column) lastBefore.push_back(Chain(column).back()->index_list);
        const auto deal = TapStock(tapped);
        ASSERT_TRUE(deal);
        EXPECT_EQ(deal->pile, pile);
        EXPECT_TRUE(Chain(pile).empty());
        for (int k = 0; k < 10; ++k) {
            // The chain runs from the base up, so index 9 is the top card: it goes to column 13,
            // and the card on the base, index 0, ends on column 22.
            Poker* card = stock[9 - k];  // the top card first
            EXPECT_EQ(card->current_Stack_index_i, 13 + k) << "pile " << pile << " card " << k;
            EXPECT_EQ(card->parent_index, lastBefore[k]);
            EXPECT_EQ(Chain(13 + k).back(), card);
            EXPECT_TRUE(card->is_face);
            EXPECT_TRUE(card->is_can_select);
            EXPECT_FLOAT_EQ(card->transform()->localPosition().y, GameConfig::Move_Region_Vertical_Offset);
        }
        EXPECT_EQ(table->CheckLinks(), "");
        // Pile 8 is dealt last and so can supply a card to tap until the final round; after that
        // nothing is left to point at.
        tapped = pile > 8 ? Chain(8).back() : nullptr;
    }
    EXPECT_FALSE(table->Click_Send_Poker_Area(nullptr)) << "an empty stock deals nothing";
    // Five deals cost one point each, 500 - 5; the refused tap on the empty stock is free.
    EXPECT_EQ(Record().score, 495);
    EXPECT_EQ(Record().gameStepNumber, 5);
    ASSERT_EQ(Record().recordStep->size(), 5u);
    for (const RecordStep& step : *Record().recordStep) {
        // The columns end at 22, so 23 is no real pile and marks the record as a stock deal.
        EXPECT_EQ(step.poker_move_old_index, 23);
        EXPECT_FALSE(step.old_parent_is_face);
        EXPECT_FALSE(step.auto_shoupai);
    }
}

// Card k starts at 0.02 x k and flies for 0.2. Column 15 is k = 2 and lands at 0.04 + 0.2 = 0.24;
// column 22 is k = 9 and lands at 0.38.
TEST_F(RulesStockTest, TheFlightsInstants) {
    const auto cues = SendPokerTimeline::Send_Poker_Effect();
    struct Row {
        double at;
        Kind kind;
        int column;
    };
    const Row rows[] = {
        {0.0, Kind::Start, -1},        {0.0, Kind::CardFlight, 13},   {0.02, Kind::CardFlight, 14},
        {0.18, Kind::CardFlight, 22},  {0.2, Kind::CardLanding, 13},  {0.24, Kind::CardLanding, 15},
        {0.38, Kind::CardLanding, 22}, {0.38, Kind::Landed, -1},
    };
    for (const Row& row : rows) {
        const auto it = std::find_if(cues.begin(), cues.end(), [&](const SendPokerCue& c) {
            return c.kind == row.kind && c.column == row.column;
        });
        ASSERT_NE(it, cues.end()) << row.at;
        // The instants are sums of decimal fractions, so they are compared with a tolerance.
        EXPECT_NEAR(it->at, row.at, 1e-9) << int(row.kind) << " " << row.column;
        EXPECT_DOUBLE_EQ(it->duration, row.kind == Kind::CardFlight ? 0.2 : 0.0);
    }
    // One Start, ten flights, ten landings and one Landed.
    EXPECT_EQ(cues.size(), 22u);
    // The last landing and Landed share the instant 0.38, and the sort check below accepts either
    // order, so the position is checked on its own.
    EXPECT_EQ(cues.back().kind, Kind::Landed) << "after the last landing";
    EXPECT_TRUE(std::is_sorted(cues.begin(), cues.end(), [](auto& a, auto& b) { return a.at < b.at; }));
}

// Applies the cues by hand to look between them: the score and the record change at the tap, the
// step count only with the Landed cue.
TEST_F(RulesStockTest, TheMoveCountsWhenTheFlightHasLanded) {
    Board(GameType::Hard, "13: 5s | 12: #2s #3s #4s #5s #6s #7s #8s #9s #10s #Js");
    Poker* tapped = Card(12, 3);
    const auto deal = table->Click_Send_Poker_Area(tapped);
    ASSERT_TRUE(deal);
    EXPECT_EQ(Record().score, 499) << "the point at the tap";
    EXPECT_EQ(Record().recordStep->back().poker_index, tapped->index_list) << "the record names the tapped card";
    for (const SendPokerCue& cue : deal->cues) {
        // Looked at just before Landed is applied, when the ten landings have already gone through
        // without counting a step.
        if (cue.kind == Kind::Landed) {
            EXPECT_EQ(Record().gameStepNumber, 0);
        }
        table->ApplySendPokerCue(*deal, cue);
    }
    EXPECT_EQ(Record().gameStepNumber, 1);
}

// Only column 13 has a card to build on. The other nine columns get theirs directly on the base,
// at the stack's own position and not at a -56 step.
TEST_F(RulesStockTest, NoSubDealPutsCardsOnEmptyColumnBases) {
    Board(GameType::Hard, "13: 5s | 12: #2s #3s #4s #5s #6s #7s #8s #9s #10s #Js");
    Record().NoSubDeal = true;
    ASSERT_TRUE(TapStock(Card(12, 0)));
    EXPECT_EQ(Text(13), "5s Js");
    for (int column = 14; column < 23; ++column) {
        ASSERT_EQ(Chain(column).size(), 1u) << column;
        const Poker* card = Chain(column)[0];
        EXPECT_EQ(card->transform()->parent(), table->StackAt(column)->transform());
        EXPECT_EQ(card->transform()->localPosition(), GameConfig::Poker_Stack_Vector);
    }
    EXPECT_EQ(Text(22), "2s");
}

TEST_F(RulesStockTest, OneDealCompletesTwoRuns) {
    // The stock is written from the base up, so it is dealt from the right: As to 13, Qd to 14, Ah
    // to 15, and so on. The queens land on nines and the jacks on tens, so no other column forms a
    // run.
    Board(GameType::Hard,
          "13: Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s | 14: 9d | 15: #8c Kh Qh Jh 10h 9h 8h 7h 6h 5h 4h 3h 2h | "
          "16: 9d | 17: 9c | 18: 9c | 19: 10c | 20: 10c | 21: 10d | 22: 10d | "
          "12: #Jc #Jc #Jd #Jd #Qc #Qc #Qd #Ah #Qd #As");
    const std::size_t before = Record().recordStep->size();
    ASSERT_TRUE(TapStock(Card(12, 9)));
    EXPECT_EQ(Text(0), "As 2s 3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks") << "the lower column first";
    EXPECT_EQ(Text(1), "Ah 2h 3h 4h 5h 6h 7h 8h 9h 10h Jh Qh Kh");
    EXPECT_EQ(Text(13), "");
    EXPECT_EQ(Text(15), "8c") << "the card under the King turned up";
    EXPECT_TRUE(Card(15, 0)->is_can_select);
    // One point for the deal and 100 for each of the two runs: 699. The step count still rises by
    // one only.
    EXPECT_EQ(Record().score, 500 - 1 + 200);
    EXPECT_EQ(Record().gameStepNumber, 1);
    // The order is the deal, the run from column 13 and the run from column 15, the same order in
    // which the foundations were filled.
    ASSERT_EQ(Record().recordStep->size(), before + 3);
    const auto& steps = *Record().recordStep;
    EXPECT_EQ(steps[before].poker_move_old_index, 23);
    EXPECT_TRUE(steps[before + 1].auto_shoupai);
    EXPECT_EQ(steps[before + 1].poker_move_old_index, 13);
    // With no card under the king there is nothing to turn down again, so this counts as face-up;
    // the 8c in column 15 was face-down and gives false.
    EXPECT_TRUE(steps[before + 1].old_parent_is_face) << "that King lay on its base";
    EXPECT_EQ(steps[before + 2].poker_move_old_index, 15);
    EXPECT_FALSE(steps[before + 2].old_parent_is_face);
    // The record names the king that headed the run in its column; reversed on the foundation, it
    // is now the last card.
    EXPECT_EQ(steps[before + 2].poker_index, Chain(1).back()->index_list);
}

}  // namespace
