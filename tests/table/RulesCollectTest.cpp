// Run collection: which runs are complete, where they go, the flight's
// instants, and the win test.
#include "BoardFixture.h"

#include "table/ShouPokerTimeline.h"

namespace {

using spider::test::BoardFixture;
using Kind = ShouPokerCue::Kind;

constexpr const char* kSpades = "Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s As";
constexpr const char* kHearts = "Kh Qh Jh 10h 9h 8h 7h 6h 5h 4h 3h 2h Ah";

std::string Pile(int pile, const std::string& cards) { return std::to_string(pile) + ": " + cards; }

// Every card on the foundations: two runs of each suit, foundation f holding
// suit f / 2 (Ace on the base).
std::string FullFoundations(int runs) {
    // One letter serves two foundations: 0 and 1 get spades, 2 and 3 hearts, 4 and 5 clubs, 6 and
    // 7 diamonds. With four letters in the string, runs must not exceed 8.
    const char* suits = "shcd";
    std::string text;
    for (int f = 0; f < runs; ++f) {
        if (!text.empty()) text += " | ";
        text += std::to_string(f) + ":";
        for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"})
            text += std::string(" ") + rank + suits[f / 2];
    }
    return text;
}

class RulesCollectTest : public BoardFixture {};

TEST_F(RulesCollectTest, CompleteRunsPerGameType) {
    struct Case {
        GameType type;
        std::string column;
        bool complete;
        const char* why;
    };
    // A run counts when the last thirteen cards of the column are face up, of one suit and fall
    // from King to Ace. What lies under it does not matter, but one card on top or a King still
    // face down rules it out.
    const Case cases[] = {
        {GameType::Hard, kSpades, true, "King to Ace of one suit"},
        {GameType::Hard, "Ks Qs Js 10s 9s 8s 7h 6s 5s 4s 3s 2s As", false, "one card of another suit"},
        {GameType::Normal, kHearts, true, "two suits"},
        {GameType::Normal, "Kh Qh Jh 10h 9h 8h 7s 6h 5h 4h 3h 2h Ah", false, "two suits, mixed"},
        {GameType::Simple, kSpades, true, "one suit"},
        {GameType::Hard, "Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s As", false, "twelve cards"},
        {GameType::Hard, std::string("#5h ") + kSpades, true, "on a face-down card"},
        {GameType::Hard, std::string(kSpades) + " 5h", false, "covered"},
        {GameType::Hard, "#Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s As", false, "a face-down King"},
    };
    for (const Case& c : cases) {
        Board(c.type, Pile(15, c.column));
        const Poker* king = table->Find_Can_Shou_Poker(15);
        EXPECT_EQ(king != nullptr, c.complete) << c.why;
        // Without a King the fallback 13 makes this pass, so that a null pointer is neither read
        // nor reported twice.
        EXPECT_EQ(king ? king->pokerNumber : 13, 13) << c.why;
        EXPECT_EQ(table->Find_Can_Shou_Poker(14), nullptr) << "an empty column";
    }
}

TEST_F(RulesCollectTest, ARunFliesToTheFirstEmptyFoundation) {
    // Foundation 0 is taken and a face-down five lies under the King, so the run must go to 1 and
    // leave a card to turn up.
    Board(GameType::Hard, Pile(15, std::string("#5h ") + kSpades) + " | " + Pile(0, kHearts));
    Poker* five = Card(15, 0);
    Poker* king = Card(15, 1);
    auto flight = table->Auto_Find_Shou_Poker();
    ASSERT_TRUE(flight);
    EXPECT_EQ(flight->foundation, 1) << "foundation 0 holds a run";
    EXPECT_EQ(flight->source, 15);
    EXPECT_EQ(flight->king, king->index_list);
    EXPECT_EQ(flight->below, five->index_list);
    EXPECT_TRUE(flight->belowWasFaceDown);
    EXPECT_EQ(Text(1), "As 2s 3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks") << "relinked before the flight";
    EXPECT_EQ(five->child_index, 104);
    // The score and the undo record are written at the start, before a single cue is applied.
    EXPECT_EQ(Record().score, 600);
    const RecordStep& step = Record().recordStep->back();
    EXPECT_EQ(step.poker_index, king->index_list);
    EXPECT_EQ(step.poker_move_old_index, 15);
    EXPECT_FALSE(step.old_parent_is_face);
    EXPECT_TRUE(step.auto_shoupai);
    EXPECT_FALSE(step.magic);
    for (int position : flight->run) {
        EXPECT_EQ(table->PokerAt(position)->transform()->parent(), table->poker_parent.get());
        EXPECT_TRUE(table->PokerAt(position)->is_can_select);
    }
    // The links already show the run on foundation 1 while its views hang in the card layer, so
    // the check is asked to allow cards in flight.
    EXPECT_EQ(table->CheckLinks(true), "");

    for (const ShouPokerCue& cue : flight->cues) {
        // Looks before the Landing cue is applied: the landings of the single cards came earlier
        // and must not have turned the five.
        if (cue.kind == Kind::Landing) {
            EXPECT_FALSE(five->is_face) << "turned up only when the run has landed";
        }
        table->ApplyShouPokerCue(*flight, cue);
    }
    EXPECT_TRUE(five->is_face);
    EXPECT_TRUE(five->is_can_select);
    EXPECT_EQ(table->CheckLinks(), "");
    for (const Poker* c : Chain(1)) EXPECT_EQ(c->transform()->localPosition(), engine::Vector3{}) << "stacked exactly";
    EXPECT_EQ(Record().gameStepNumber, 0) << "a collection is no move";
}

TEST_F(RulesCollectTest, ACollectedRunFillsAFreedFoundationFirst) {
    Board(GameType::Hard, Pile(1, kHearts) + " | " + Pile(13, kSpades));
    // Foundation 1 is full and 0 is empty, so the lowest empty number is taken, not the one after
    // the last run.
    EXPECT_EQ(CollectAll(), 1);
    EXPECT_EQ(Text(0), "As 2s 3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks");
    const RecordStep& step = Record().recordStep->back();
    EXPECT_TRUE(step.old_parent_is_face) << "the King lay on the base";
}

TEST_F(RulesCollectTest, TheFlightsInstants) {
    struct Row {
        double at;
        Kind kind;
        int card;
    };
    // Card i leaves at i * 0.05 s and lands 0.2 s later: card 12 at 0.6 and 0.8. The Landing cue
    // belongs to the whole run and carries card -1.
    const Row rows[] = {
        {0.0, Kind::CardFlight, 0},   {0.05, Kind::CardFlight, 1}, {0.6, Kind::CardFlight, 12},
        {0.2, Kind::CardLanding, 0},  {0.8, Kind::CardLanding, 12}, {0.8, Kind::Landing, -1},
    };
    const auto cues = ShouPokerTimeline::Auto_Shou_Poker_Effect();
    for (const Row& row : rows) {
        const auto it = std::find_if(cues.begin(), cues.end(), [&](const ShouPokerCue& c) {
            return c.kind == row.kind && c.card == row.card;
        });
        ASSERT_NE(it, cues.end());
        EXPECT_NEAR(it->at, row.at, 1e-9) << int(row.kind) << " " << row.card;
    }
    // It shares its instant with the last card's landing, so its place at the end of the list
    // matters.
    EXPECT_EQ(cues.back().kind, Kind::Landing);
    // A shorter run starts later and still lands at 0.8 s.
    const auto short_run = ShouPokerTimeline::Auto_Shou_Poker_Effect(3);
    // Three cards take the last three starts of a full run, 0.5, 0.55 and 0.6 s, which is why the
    // end stays the same.
    EXPECT_NEAR(short_run.front().at, 0.5, 1e-9);
    EXPECT_NEAR(short_run.back().at, 0.8, 1e-9);
}

// The wand and auto-complete link the foundation before the flight and nest
// the run their own way: the flight must follow its explicit target.
TEST_F(RulesCollectTest, AnExplicitTargetWinsOverStaleLinks) {
    Board(GameType::Hard, FullFoundations(6) + " | " + Pile(13, "#5d Kd Qd Jd 10d 9d 8d 7d 6d 5d 4d 3d 2d Ad"));
    Poker* five = Card(13, 0);
    Poker* king = Card(13, 1);
    Poker* queen = Card(13, 2);
    // Foundation 6 now has a child and so no longer counts as empty; only the explicit target
    // passed below still names it.
    table->StackAt(6)->child_index = Last(13)->index_list;  // pre-linked
    // The King's own link no longer leads to the five, so the card to free and turn up has to be
    // passed in as well.
    king->parent_index = queen->index_list;                 // as a wand leaves it
    EXPECT_EQ(table->ShouTargetOf(king).foundation, 7) << "foundation 6 no longer looks empty";
    auto flight = table->Auto_Shou_Poker_Effect(king, {6, five});
    EXPECT_EQ(flight.foundation, 6);
    EXPECT_EQ(five->child_index, 104);
    EXPECT_NE(queen->child_index, 104) << "the Queen keeps the Jack";
    for (const ShouPokerCue& cue : flight.cues) table->ApplyShouPokerCue(flight, cue);
    EXPECT_EQ(table->CheckLinks(), "");
    EXPECT_EQ(table->GetPoker_Child_Count(table->StackAt(6)), 13);
    EXPECT_TRUE(five->is_face);
}

// No game reaches it, but a caller's target may hold cards already: the
// run then lies on them and no card is lost from its pile.
TEST_F(RulesCollectTest, ARunSentToAFoundationThatHoldsCardsLiesOnTop) {
    Board(GameType::Hard, Pile(0, kHearts) + " | " + Pile(13, kSpades));
    Poker* king = Card(13, 0);
    // The King lies on the base, so the column's base is passed as what is below it.
    auto flight = table->Auto_Shou_Poker_Effect(king, {0, table->StackAt(13)});
    for (const ShouPokerCue& cue : flight.cues) table->ApplyShouPokerCue(flight, cue);
    EXPECT_EQ(table->CheckLinks(), "");
    EXPECT_EQ(table->GetPoker_Child_Count(table->StackAt(0)), 26);
    EXPECT_EQ(Text(13), "");
}

TEST_F(RulesCollectTest, TheWinNeedsEightFullFoundations) {
    struct Case {
        std::string board;
        bool won;
    };
    // Seven runs fill foundations 0 to 6 and leave 7 open; the first case puts twelve cards there,
    // one short of a win.
    const std::string seven = FullFoundations(7);
    const Case cases[] = {
        {seven + " | 7: Qd Jd 10d 9d 8d 7d 6d 5d 4d 3d 2d Ad", false},
        {seven, false},
        {FullFoundations(8), true},
    };
    for (const Case& c : cases) {
        Board(GameType::Hard, c.board);
        EXPECT_EQ(table->JudgeGameWin(), c.won) << c.board;
    }
    // The run that fills the eighth foundation wins.
    Board(GameType::Hard, seven + " | " + Pile(17, "Kd Qd Jd 10d 9d 8d 7d 6d 5d 4d 3d 2d Ad"));
    EXPECT_FALSE(table->JudgeGameWin());
    EXPECT_EQ(CollectAll(), 1);
    EXPECT_TRUE(table->JudgeGameWin());
}

TEST_F(RulesCollectTest, ARestoredTableWithEightFullFoundationsIsWon) {
    Board(GameType::Hard, FullFoundations(8));
    table->Poker_Save();
    // The table has to come back from the save, so the win is judged on restored links, not on the
    // ones Board laid.
    Restart();
    ASSERT_TRUE(table->ReadData());
    EXPECT_EQ(table->CheckLinks(), "");
    EXPECT_TRUE(table->JudgeGameWin());
}

}  // namespace
