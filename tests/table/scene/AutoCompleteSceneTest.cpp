// Auto-complete on the table scene: when the button is offered, the chains
// flying home one after another with their points, the win at the end, and
// saves taken meanwhile.
#include "WandSceneFixture.h"

#include "table/SavedTable.h"
#include "table_aids/AutoSelectPokerButton.h"

#include "engine/ui/canvas/Text.h"

namespace spider::test {
namespace {

// A two-suit game, four foundations full, every column one run: chains
// from columns 13+14, 15+16, 17 (already King to Ace) and 18+19+20.
const std::string kTwoSuits =
    FoundationsOf("sshh") +
    "13: Ks Qs Js 10s | 14: 9s 8s 7s 6s 5s 4s 3s 2s As | 15: Kh Qh Jh 10h 9h 8h 7h | 16: 6h 5h 4h 3h 2h Ah | "
    "17: Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s As | 18: Kh Qh | 19: Jh 10h 9h 8h 7h 6h 5h 4h | 20: 3h 2h Ah";

class AutoCompleteSceneTest : public WandSceneFixture {
protected:
    bool Offered() const { return Shown(AutoSelectPokerButton::kBackground); }
    bool PressFinish() { return Press(scene->transform(), AutoSelectPokerButton::kButton); }
};

TEST_F(AutoCompleteSceneTest, TheButtonIsOfferedOnlyWhenEveryCardIsFaceUpInOneRunPerColumn) {
    const std::string won7 = FoundationsOf("sshhccd");
    struct Case {
        const char* why;
        std::string board;
        bool offered;
    };
    const Case cases[] = {
        {"every column one run, the stock empty", won7 + "13: Kd Qd Jd | 14: 10d 9d 8d 7d 6d 5d 4d 3d 2d Ad", true},
        {"a face-down card", won7 + "13: #Jd Kd Qd | 14: 10d 9d 8d 7d 6d 5d 4d 3d 2d Ad", false},
        {"a card left in the stock", won7 + "13: Kd Qd Jd | 14: 10d 9d 8d 7d 6d 5d 4d 3d 2d", false},
        {"a column that is not one run", won7 + "13: Kd Jd Qd | 14: 10d 9d 8d 7d 6d 5d 4d 3d 2d Ad", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Lay(GameType::Hard, c.board);
        scene->check_autoSelectButton();
        EXPECT_EQ(Offered(), c.offered);
    }
    const auto* label = scene->transform()->Find(AutoSelectPokerButton::kLabel)->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(label->text(), "Auto Complete");
}

TEST_F(AutoCompleteSceneTest, ThePressWaitsForTheTableAtRest) {
    Lay(GameType::Normal, kTwoSuits);
    scene->check_autoSelectButton();
    ASSERT_TRUE(Offered());
    const auto cards = Cards();
    // A run still flying, or a collection: the press does nothing.
    for (bool* busy : {&scene->isShou_Poker, &scene->isSend}) {
        *busy = true;
        EXPECT_TRUE(PressFinish());
        *busy = false;
    }
    scene->move_Count += 1;
    EXPECT_TRUE(PressFinish());
    scene->move_Count -= 1;
    EXPECT_EQ(Cards(), cards);
    EXPECT_TRUE(Offered());
    EXPECT_FALSE(Shown(scene->auto_shoupai_mask));
    EXPECT_TRUE(PressFinish());
    EXPECT_FALSE(Offered());
    EXPECT_TRUE(Shown(scene->auto_shoupai_mask));
}

TEST_F(AutoCompleteSceneTest, ChainsFlyHomeOneAfterAnotherScoredAndTheLastOneWins) {
    Lay(GameType::Normal, kTwoSuits);
    Record().score = 300;
    Record().gameStepNumber = 40;
    const std::size_t records = Record().recordStep ? Record().recordStep->size() : 0;
    scene->check_autoSelectButton();
    ASSERT_TRUE(PressFinish());
    const double t0 = Since();
    // Chain 1 joins at 0.5 and flies at 0.7, lands at 1.5; chain 2 likewise
    // 1.5 later; the lone run waits 0.2 and lands at 4.0; chain 4 wins at 5.5.
    struct Instant {
        double at;
        int score;
        int moves;
        int foundationsFull;
    };
    const Instant instants[] = {
        {0.45, 300, 40, 4}, {0.55, 299, 41, 4}, {0.75, 399, 42, 4}, {1.45, 399, 42, 4},
        {1.55, 399, 42, 5}, {2.05, 398, 43, 5}, {2.25, 498, 44, 5}, {3.05, 498, 44, 6},
        {3.25, 598, 45, 6}, {4.05, 598, 45, 7}, {4.55, 596, 47, 7}, {4.75, 696, 48, 7},
    };
    for (const Instant& i : instants) {
        RunFrom(t0, i.at);
        SCOPED_TRACE(i.at);
        EXPECT_EQ(Record().score, i.score);
        EXPECT_EQ(Record().gameStepNumber, i.moves);
        int full = 0;
        // Landed: the whole run's views stacked on the foundation.
        for (int f = 0; f < 8; ++f) full += scene->table.StackAt(f)->GetComponentsInChildren<Poker>(true).size() == 13;
        EXPECT_EQ(full, i.foundationsFull);
        EXPECT_NE(Record().gameState, GameState::Celebrate);
        EXPECT_TRUE(Shown(scene->auto_shoupai_mask));
    }
    while (Record().gameState != GameState::Celebrate && Since() < t0 + 6) Step(kFrame);
    EXPECT_NEAR(Since() - t0, 5.5, 0.02);
    EXPECT_EQ(Record().gameState, GameState::Celebrate);
    EXPECT_EQ(scene->table.CheckLinks(), "");
    EXPECT_TRUE(scene->table.JudgeGameWin());
    EXPECT_EQ(Pile(4), SuitRun('s'));
    EXPECT_EQ(Pile(5), SuitRun('h'));
    EXPECT_EQ(Pile(6), SuitRun('s'));
    EXPECT_EQ(Pile(7), SuitRun('h'));
    EXPECT_EQ(Record().recordStep ? Record().recordStep->size() : 0, records);
}

TEST_F(AutoCompleteSceneTest, ARestoredTableOffersTheButtonOnceItHasSettled) {
    Lay(GameType::Normal, kTwoSuits);
    Restart();
    RunTo(0.7);
    EXPECT_TRUE(Offered());
    ASSERT_TRUE(PressFinish());
    RunTo(0.7 + 5.6);
    EXPECT_EQ(Record().gameState, GameState::Celebrate);
}

// Closed at any instant, the game comes back won, with every point the
// chains still had to give.
TEST_F(AutoCompleteSceneTest, ASaveMeanwhileRestoresTheWonTableWithItsPoints) {
    for (const double at : {0.0, 0.3, 0.6, 1.0, 2.1, 3.1, 4.9}) {
        SCOPED_TRACE(at);
        Lay(GameType::Normal, kTwoSuits);
        Record().score = 300;
        Record().gameStepNumber = 40;
        scene->check_autoSelectButton();
        ASSERT_TRUE(PressFinish());
        RunTo(Since() + at);
        Restart();
        ASSERT_TRUE(Record().poker_index_list);
        EXPECT_EQ(SavedTable::Problem(*Record().poker_index_list), "");
        EXPECT_EQ(Record().score, 696);
        EXPECT_EQ(Record().gameStepNumber, 48);
        RunTo(0.5);
        EXPECT_EQ(Record().gameState, GameState::Celebrate);
        EXPECT_TRUE(scene->table.JudgeGameWin());
        RunTo(12, 0.05);
        ASSERT_EQ(scene->move_Count, 0);
    }
}

}  // namespace
}  // namespace spider::test
