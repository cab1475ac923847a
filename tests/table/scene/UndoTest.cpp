// Undo on the real table: moves (with the flip of the card under), stock
// deals, collected runs with their chained step, the wand's barrier, and
// undo across a restart. Each sequence ends with the table as it was before
// the actions, its links sound, and the score and moves the undo costs.
#include "PlaySceneFixture.h"

#include "support/TableBoard.h"

#include "framework/GameData.h"
#include "table/GameConfig.h"
#include "table_aids/BottomUI.h"
#include "table_aids/MagicStick.h"

#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/Canvas.h"

#include <cmath>

namespace spider::test {
namespace {

constexpr double kFrame = 1.0 / 120.0;

class UndoTest : public PlaySceneFixture {
protected:
    void SetUp() override {
        PlaySceneFixture::SetUp();
        OpenDealt();
    }
    std::size_t Records() { return Record().recordStep ? Record().recordStep->size() : 0; }

    bool AtRest() const { return scene->move_Count == 0 && scene->CanClickPoker() && scene->curr_status == 0; }
    void Settle(double limit = 5) {
        for (double t = 0; t < limit; t += kFrame) {
            Step(kFrame);
            if (AtRest()) return;
        }
        ADD_FAILURE() << "the table is still busy: move_Count " << scene->move_Count << ", curr_status "
                      << scene->curr_status;
    }
    // One undo request, then frames until the table is at rest.
    void Undo() {
        scene->Revoke(false);
        Settle();
        EXPECT_EQ(scene->table.CheckLinks(), "");
    }
    void ExpectScore(int score, int moves, const char* after) {
        EXPECT_EQ(Record().score, score) << after;
        EXPECT_EQ(Record().gameStepNumber, moves) << after;
    }
};

constexpr const char* kFull =
    "13: #5h 7s | 14: 8s | 15: 8h | 16: 2d | 17: 2d | 18: 2c | 19: 2c | 20: 3h | 21: 3h | 22: Kd";

TEST_F(UndoTest, AMoveGoesBackAndTheCardItUncoveredTurnsDownAgain) {
    Lay(GameType::Hard, kFull);
    const auto before = Cards();
    Click(Last(13));
    Settle();
    ASSERT_EQ(Pile(13), "5h");
    ExpectScore(499, 1, "the move");

    Poker* seven = Last(14);
    scene->Revoke(false);
    // At once: the record goes, a move is counted and a point taken, the five turns down.
    EXPECT_EQ(scene->curr_status, 2);
    EXPECT_EQ(Records(), 0u);
    ExpectScore(498, 2, "the undo");
    EXPECT_EQ(Pile(13), "#5h 7s");
    EXPECT_FALSE(Chain(13)[0]->is_face);
    Settle();
    EXPECT_EQ(scene->table.CheckLinks(), "");
    EXPECT_EQ(Cards(), before);
    EXPECT_EQ(seven->transform()->parent(), Chain(13)[0]->transform());
    EXPECT_FLOAT_EQ(seven->transform()->localPosition().y, scene->table.moveBack_Region);
    EXPECT_FLOAT_EQ(Chain(13)[0]->transform()->localScale().x, 1.0f);
    EXPECT_FALSE(Chain(13)[0]->isFliping);

    // Nothing more to undo: the request does nothing.
    scene->Revoke(false);
    EXPECT_EQ(scene->curr_status, 0);
    ExpectScore(498, 2, "an empty history");
}

TEST_F(UndoTest, MovesIntoAndOutOfEmptyColumnsGoBackToTheBase) {
    Lay(GameType::Hard, "13: 7s | 14: 9h | 15: Kd Qd");
    const auto before = Cards();
    // The seven has no column one rank higher: the first empty column takes it.
    Click(Last(13));
    Settle();
    ASSERT_EQ(Pile(13), "");
    ASSERT_EQ(Pile(16), "7s");
    Click(Last(15));  // the Queen onto the first empty column, 13
    Settle();
    ASSERT_EQ(Pile(13), "Qd");
    Undo();
    EXPECT_EQ(Pile(13), "");
    EXPECT_EQ(Pile(15), "Kd Qd");
    Undo();
    EXPECT_EQ(Pile(16), "");
    EXPECT_EQ(Pile(13), "7s");
    EXPECT_EQ(Last(13)->transform()->parent(), scene->table.StackAt(13)->transform());
    EXPECT_EQ(Cards(), before);
    ExpectScore(496, 4, "two moves and their undo");
}

TEST_F(UndoTest, FiveDealsGoBackToThePilesEightToTwelveAndDealTheSameRowsAgain) {
    // The fixture's own deal: five stock piles of ten.
    const auto before = Cards();
    std::vector<std::vector<int>> rows;
    for (int deal = 0; deal < 5; ++deal) {
        Click(Last(12 - deal));
        Settle();
        std::vector<int> row;
        for (int column = 13; column < 23; ++column) row.push_back(Last(column)->Index());
        rows.push_back(row);
    }
    ASSERT_EQ(Records(), 5u);
    ExpectScore(495, 5, "five deals");
    std::vector<std::vector<int>> stocks;
    for (int pile = 8; pile <= 12; ++pile) ASSERT_TRUE(Chain(pile).empty());

    for (int pile = 8; pile <= 12; ++pile) {
        EXPECT_EQ(scene->Send_Last_Kongwei(), pile);
        Undo();
        const auto refilled = Chain(pile);
        ASSERT_EQ(refilled.size(), 10u) << pile;
        // Column 13's card on top, column 22's at the bottom, all face down, nested on the base.
        const std::vector<int>& row = rows[12 - pile];
        for (int k = 0; k < 10; ++k) {
            EXPECT_EQ(refilled[9 - k]->Index(), row[k]) << "pile " << pile << " card " << k;
            EXPECT_FALSE(refilled[9 - k]->is_face);
            EXPECT_FLOAT_EQ(refilled[k]->transform()->localPosition().y, 0.0f);
        }
        EXPECT_EQ(refilled[0]->transform()->parent(), scene->table.StackAt(pile)->transform());
    }
    EXPECT_EQ(Cards(), before);
    ExpectScore(490, 10, "five deals undone");
    EXPECT_EQ(Records(), 0u);
    Restart();
    RunTo(3);
    EXPECT_EQ(Cards(), before) << "saved and restored";

    // Dealing again brings the same rows.
    for (int deal = 0; deal < 5; ++deal) {
        Click(Last(12 - deal));
        Settle();
        for (int column = 13; column < 23; ++column)
            EXPECT_EQ(Last(column)->Index(), rows[deal][column - 13]) << deal << " " << column;
    }
}

// A tap on the Ace completes the run of column 13, which flies away.
constexpr const char* kRunBoard = "13: #3s Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s | 14: As";

TEST_F(UndoTest, ACollectionGoesBackAndTheMoveThatMadeIt0Point6SecondsLater) {
    Lay(GameType::Simple, kRunBoard);
    const auto before = Cards();
    Click(Last(14));
    Settle();
    ASSERT_EQ(Pile(0), "As 2s 3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks");
    ExpectScore(599, 1, "the move and its run");
    ASSERT_EQ(Records(), 2u);

    scene->Revoke(false);
    const double start = Since();
    // At once: the run is back in its column and the three face down again.
    EXPECT_EQ(Pile(13), "#3s Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s As");
    EXPECT_EQ(Pile(0), "");
    EXPECT_EQ(scene->table.CheckLinks(true), "");
    struct Instant {
        double at;
        int score, moves, status;
        std::size_t records;
        const char* pile14;
    };
    const Instant instants[] = {
        {0.00, 499, 1, 2, 1u, ""},   {0.29, 499, 1, 2, 1u, ""},   {0.58, 499, 1, 2, 1u, ""},
        {0.62, 498, 2, 2, 0u, "As"}, {0.88, 498, 2, 2, 0u, "As"}, {0.95, 498, 2, 0, 0u, "As"},
    };
    for (const Instant& i : instants) {
        RunTo(start + i.at);
        EXPECT_EQ(Record().score, i.score) << i.at;
        EXPECT_EQ(Record().gameStepNumber, i.moves) << i.at;
        EXPECT_EQ(scene->curr_status, i.status) << i.at;
        EXPECT_EQ(Records(), i.records) << i.at;
        EXPECT_EQ(Pile(14), i.pile14) << i.at;
    }
    Settle();
    EXPECT_EQ(scene->table.CheckLinks(), "");
    EXPECT_EQ(Cards(), before);
    EXPECT_EQ(Chain(13).back()->transform()->parent(), Chain(13)[Chain(13).size() - 2]->transform());
}

// Column 13 waits for its Ace, which lies on top of the stock: the tap on
// the stock deals it there. Piles 8 to 11 hold cards, as when pile 12 is
// the first dealt.
constexpr const char* kDealRunBoard =
    "13: #9s Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s | 14: 9s | 15: 9s | 16: 9s | 17: 9s | 18: 8s | 19: 8s | "
    "20: 8s | 21: 8s | 22: 7s | 9: #Ks | 10: #Ks | 11: #Ks | 12: #5s #5s #5s #5s #5s #5s #6s #6s #7s #As";

TEST_F(UndoTest, ACollectionMadeByADealChainsIntoTheDealWithTheRightCards) {
    Lay(GameType::Simple, kDealRunBoard);
    const auto before = Cards();
    Click(Last(12));
    Settle();
    ASSERT_EQ(Pile(0), "As 2s 3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks");
    ASSERT_EQ(Records(), 2u);
    ExpectScore(599, 1, "the deal and its run");

    Undo();
    EXPECT_EQ(Pile(12), "#5s #5s #5s #5s #5s #5s #6s #6s #7s #As");
    EXPECT_EQ(Pile(13), "#9s Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s");
    EXPECT_EQ(Cards(), before);
    ExpectScore(498, 2, "the run and the deal undone");
}

TEST_F(UndoTest, OneDealThatCompletedTwoRunsIsUndoneByOneRequestInThreeSteps) {
    Lay(GameType::Simple,
        "13: Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s | 14: #9s Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s | 15: 9s | 16: 9s | "
        "17: 9s | 18: 8s | 19: 8s | 20: 8s | 21: 8s | 22: 7s | 9: #Ks | 10: #Ks | 11: #Ks | "
        "12: #5s #5s #5s #5s #5s #6s #6s #7s #As #As");
    const auto before = Cards();
    Click(Last(12));
    Settle();
    ASSERT_EQ(Pile(1), "As 2s 3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks");
    ASSERT_EQ(Records(), 3u);
    ExpectScore(699, 1, "the deal and two runs");

    scene->Revoke(false);
    const double start = Since();
    RunTo(start + 0.3);
    EXPECT_EQ(Pile(1), "");
    EXPECT_EQ(Pile(0), "As 2s 3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks");
    RunTo(start + 0.62);
    EXPECT_EQ(Pile(0), "") << "the first run, chained";
    EXPECT_EQ(Chain(12).size(), 0u);
    RunTo(start + 1.22);
    EXPECT_EQ(Chain(12).size(), 10u) << "then the deal, chained again";
    Settle();
    EXPECT_EQ(scene->table.CheckLinks(), "");
    EXPECT_EQ(Cards(), before);
    ExpectScore(498, 2, "all undone");
}

RecordStep WandStep(int position) {
    RecordStep step;
    step.poker_index = position;
    step.poker_move_old_index = -1;
    step.magic = true;
    return step;
}

TEST_F(UndoTest, AWandUseIsABarrierAndTheChainedStepStillEndsTheUndo) {
    Lay(GameType::Simple, kRunBoard);
    Click(Last(14));
    Settle();
    ASSERT_EQ(Records(), 2u);
    // As if a wand use had come just before the run: the move's record is the wand's.
    (*Record().recordStep)[0] = WandStep(Chain(13)[0]->index_list);
    log.Clear();
    scene->Revoke(false);
    Settle();
    EXPECT_EQ(scene->curr_status, 0) << "the chained step met the wand and ended the undo";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "是魔法,加了魔法"));
    EXPECT_EQ(Pile(13), "#3s Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s As");
    ExpectScore(499, 1, "the run undone, not the wand");
    EXPECT_EQ(scene->table.CheckLinks(), "");

    // From now on the wand's record stays last: undo does nothing but say so.
    const auto held = Cards();
    log.Clear();
    scene->Revoke(false);
    Settle();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "是魔法,加了魔法"));
    EXPECT_EQ(Cards(), held);
    EXPECT_EQ(Records(), 1u);
    ExpectScore(499, 1, "the barrier");
    // Taps work again.
    Click(Last(13));
    Settle();
    EXPECT_EQ(Pile(14), "As");
}

TEST_F(UndoTest, NoDragOrBarPressComesBetweenARunsUndoAndItsChainedStep) {
    Lay(GameType::Simple, kRunBoard);
    Click(Last(14));
    Settle();
    scene->Revoke(false);
    const double start = Since();
    for (const double at : {0.1, 0.35, 0.5, 0.58}) {
        RunTo(start + at);
        EXPECT_FALSE(scene->JudgeIsCanTrag(Chain(13).back())) << at;
        EXPECT_FALSE(scene->bottomUI->HasUIFunc()) << at;
    }
    Settle();
    EXPECT_TRUE(scene->JudgeIsCanTrag(Chain(14).back()));
    EXPECT_TRUE(scene->bottomUI->HasUIFunc());
}

TEST_F(UndoTest, TheChainedStepWaitsForABusyTableInsteadOfGivingUp) {
    Lay(GameType::Simple, kRunBoard);
    const auto before = Cards();
    Click(Last(14));
    Settle();
    scene->Revoke(false);
    const double start = Since();
    RunTo(start + 0.55);
    scene->move_Count += 1;  // some other animation still runs at 0.6 s
    RunTo(start + 0.8);
    EXPECT_EQ(Records(), 1u) << "the move is not undone yet";
    EXPECT_EQ(scene->curr_status, 2);
    scene->move_Count -= 1;
    Settle();
    EXPECT_EQ(Records(), 0u);
    EXPECT_EQ(Cards(), before);
    ExpectScore(498, 2, "the whole chain");
}

TEST_F(UndoTest, UndoReachesBackAcrossARestart) {
    Lay(GameType::Simple, kRunBoard);
    const auto before = Cards();
    Click(Last(14));
    Settle();
    Restart();
    RunTo(3);
    ASSERT_EQ(Records(), 2u);
    ASSERT_EQ(Pile(0), "As 2s 3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks");
    Undo();
    EXPECT_EQ(Cards(), before);
    ExpectScore(498, 2, "after the restart");
    // The undone table is saved and restored as it is.
    Restart();
    RunTo(3);
    EXPECT_EQ(scene->table.CheckLinks(), "");
    EXPECT_EQ(Cards(), before);
    EXPECT_EQ(Records(), 0u);
}

TEST_F(UndoTest, ATableSavedBetweenARunsUndoAndItsChainedStepIsRestoredWhole) {
    Lay(GameType::Simple, kRunBoard);
    const auto before = Cards();
    Click(Last(14));
    Settle();
    scene->Revoke(false);
    RunTo(Since() + 0.45);
    Restart();
    RunTo(3);
    EXPECT_EQ(scene->table.CheckLinks(), "");
    EXPECT_EQ(Pile(13), "#3s Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s As");
    EXPECT_EQ(Records(), 1u);
    Undo();
    EXPECT_EQ(Cards(), before);
}

TEST_F(UndoTest, ARequestIsRefusedWhileTheTableIsBusyOrAnUndoRuns) {
    Lay(GameType::Hard, kFull);
    Click(Last(13));
    Settle();
    Click(Last(15));  // the eight of hearts has nowhere to go: it shakes
    ASSERT_GT(scene->move_Count, 0);
    scene->Revoke(false);
    EXPECT_EQ(Records(), 1u) << "refused during a card animation";
    Settle();
    const GameState refused[] = {GameState::Send, GameState::Celebrate, GameState::Celebrate_Finish};
    for (GameState state : refused) {
        GameConfig::SetGameState(state);
        scene->Revoke(false);
        EXPECT_EQ(Records(), 1u) << static_cast<int>(state);
    }
    GameConfig::SetGameState(GameState::Gaming);
    scene->curr_status = 1;  // a stock deal runs
    scene->Revoke(false);
    EXPECT_EQ(Records(), 1u);
    scene->curr_status = 0;
    scene->Revoke(false);
    EXPECT_EQ(Records(), 0u);
}

// A real wand use: undo then changes nothing, and a move made after it is
// taken back to the table the wand left, no further.
TEST_F(UndoTest, UndoStopsAtAWandUseAndTakesBackOnlyWhatCameAfter) {
    Lay(GameType::Hard,
        "13: #9h #Ks Qs 5d | 14: #Jh As 2s 3s 4s 5s | 15: 6s 7s 8s 9s 10s Js | 16: 8c | 17: 4c | 18: 2d | "
        "19: 2c | 20: 3h | 21: 3h | 22: 9d");
    Record().magicCount = 1;
    ASSERT_TRUE(scene->magicStick->CanMagicFunc());
    scene->magicStick->MagicFunc(true);
    // The wand's swing holds no animation count; its flight has landed by 3.6 s.
    RunTo(Since() + 4);
    Settle();
    ASSERT_EQ(Pile(0), "As 2s 3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks");
    const auto afterWand = Cards();
    const int score = Record().score;
    const int moves = Record().gameStepNumber;
    const std::size_t records = Records();

    Undo();
    EXPECT_EQ(Cards(), afterWand);
    EXPECT_EQ(Records(), records);
    ExpectScore(score, moves, "an undo at the wand");

    Click(Last(17));
    Settle();
    ASSERT_EQ(Pile(13), "#9h 5d 4c");
    Undo();
    EXPECT_EQ(Cards(), afterWand);
    EXPECT_EQ(Records(), records);
    ExpectScore(score - 2, moves + 2, "the move and its undo");
    Undo();
    EXPECT_EQ(Cards(), afterWand);
    ExpectScore(score - 2, moves + 2, "a second undo at the wand");
}

}  // namespace
}  // namespace spider::test
