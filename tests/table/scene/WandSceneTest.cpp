// The magic wand on the table scene: its timeline, the barrier record, the
// win on the last suit, and saves taken while it runs.
#include "WandSceneFixture.h"

#include "table/SavedTable.h"
#include "table_aids/MagicStick.h"

namespace spider::test {
namespace {

// Seven foundations full; the diamonds lie in the columns, partly face
// down, the King with its Queen on it face down under a five.
const std::string kLastSuit = FoundationsOf("sshhccd") +
                              "13: #5d #Kd Qd | 14: #Ad 2d 3d 4d | 15: 6d 7d 8d 9d 10d Jd";

class WandSceneTest : public WandSceneFixture {};

TEST_F(WandSceneTest, TheWandGathersTheSuitFliesItHomeAndLeavesABarrier) {
    Lay(GameType::Hard, "13: #9h #Ks Qs 5d | 14: #Jh As 2s 3s 4s 5s | 15: 6s 7s 8s 9s 10s Js | 16: 8c");
    Record().magicCount = 2;
    const int score = Record().score;
    const int moves = Record().gameStepNumber;
    const std::size_t records = Record().recordStep ? Record().recordStep->size() : 0;
    const Poker* king = Chain(13)[1];
    ASSERT_TRUE(scene->magicStick->CanMagicFunc());
    const double t0 = Since();
    scene->magicStick->MagicFunc(true);
    // At once: the links are final, the record is the barrier, a wand is spent.
    EXPECT_EQ(Record().magicCount, 1);
    EXPECT_EQ(Record().curr_round_magicCount, 0);
    ASSERT_EQ(Record().recordStep->size(), records + 1);
    const RecordStep& barrier = Record().recordStep->back();
    EXPECT_EQ(barrier.poker_index, king->index_list);
    EXPECT_EQ(barrier.poker_move_old_index, -1);
    EXPECT_TRUE(barrier.magic);
    EXPECT_FALSE(barrier.auto_shoupai);
    EXPECT_FALSE(barrier.old_parent_is_face);
    EXPECT_EQ(scene->table.Links().Problem(), "");
    EXPECT_TRUE(Shown(scene->img_mask));
    EXPECT_TRUE(Shown(scene->auto_shoupai_mask));

    struct Instant {
        double at;
        bool wand;       // the wand picture shows
        bool kingUp;     // the King has turned and left its column
        bool landed;
    };
    const Instant instants[] = {
        {0.3, false, false, false}, {0.5, true, false, false}, {1.05, true, false, false},
        {1.25, false, true, false}, {2.6, false, true, false}, {3.6, false, true, true},
    };
    for (const Instant& i : instants) {
        RunFrom(t0, i.at);
        SCOPED_TRACE(i.at);
        EXPECT_EQ(Shown(scene->magic_anim), i.wand);
        EXPECT_EQ(king->is_face, i.kingUp);
        EXPECT_EQ(king->transform()->parent() != scene->table.StackAt(13)->transform() &&
                      king->transform()->parent() != Chain(13)[0]->transform(),
                  i.kingUp);
        EXPECT_EQ(Shown(scene->img_mask), !i.landed);
        EXPECT_EQ(scene->move_Count == 0, i.landed || i.at < 1.1);
        // Gathering: card k (King 1) stands k steps down the card layer's middle.
        if (i.at == 2.6) {
            const engine::Vector3 at = InLayer(king);
            EXPECT_NEAR(at.x, 0.0f, 0.01f);
            EXPECT_NEAR(at.y, -56.0f, 0.01f);
        }
    }
    EXPECT_EQ(Pile(0), "As 2s 3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks");
    EXPECT_EQ(Pile(13), "#9h 5d");
    EXPECT_EQ(Pile(14), "Jh");  // the new last card turned face up
    EXPECT_EQ(Pile(15), "");
    EXPECT_EQ(scene->table.CheckLinks(), "");
    EXPECT_TRUE(scene->CanClickPoker());
    // The wand counts no points and no move.
    EXPECT_EQ(Record().score, score);
    EXPECT_EQ(Record().gameStepNumber, moves);
    EXPECT_EQ(Record().recordStep->size(), records + 1);
}

// Gaps close in turn, King first, whatever order the wand cards lie in:
// each closing hands its neighbours on to the records still to come.
TEST_F(WandSceneTest, StackedWandCardsInAnyOrderLeaveTheirColumnsWhole) {
    struct Case {
        const char* board;
        const char* left13;
        const char* left14;
    };
    const Case cases[] = {
        {"13: #9h Qs Ks 5d Js | 14: As 2s 3s 4s 5s 6s 7s 8s 9s 10s 8c", "#9h 5d", "8c"},
        {"13: Ks 2s Qs As 3s 7d | 14: 4s 5s 6s 7s 8s 9s 10s Js 6d", "7d", "6d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        Lay(GameType::Hard, c.board);
        scene->magicStick->MagicFunc(true);
        RunTo(Since() + 3.6);
        EXPECT_EQ(Pile(0), SuitRun('s'));
        EXPECT_EQ(Pile(13), c.left13);
        EXPECT_EQ(Pile(14), c.left14);
        EXPECT_EQ(scene->table.CheckLinks(), "");
        EXPECT_EQ(scene->move_Count, 0);
        // Each card left lies one step under the one below it.
        const auto left = Chain(13);
        for (std::size_t k = 1; k < left.size(); ++k)
            EXPECT_NEAR(left[k]->transform()->localPosition().y, left[k - 1]->is_face ? -56.0f : -23.0f, 0.01f) << k;
    }
}

TEST_F(WandSceneTest, AWandPaidForCountsInThisGameAndARefusedOneChangesNothing) {
    Lay(GameType::Hard, "13: Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s | 14: 9h");
    Record().magicCount = 1;
    const auto cards = Cards();
    scene->magicStick->MagicFunc(false);
    EXPECT_EQ(Cards(), cards);
    EXPECT_EQ(Record().magicCount, 1);
    EXPECT_EQ(Record().curr_round_magicCount, 0);
    EXPECT_TRUE(log.Contains("不能组成一组 魔法失效"));

    Lay(GameType::Hard, "13: Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s | 14: As 9h");
    Record().magicCount = 1;  // the one just bought
    scene->magicStick->MagicFunc(false);
    EXPECT_EQ(Record().magicCount, 0);
    EXPECT_EQ(Record().curr_round_magicCount, 1);
    RunTo(Since() + 3.6);
    EXPECT_EQ(Pile(0), "As 2s 3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks");
    EXPECT_EQ(Pile(14), "9h");
    EXPECT_EQ(scene->table.CheckLinks(), "");
}

TEST_F(WandSceneTest, TheWandOnTheLastSuitWins) {
    Lay(GameType::Hard, kLastSuit);
    scene->magicStick->MagicFunc(true);
    const double t0 = Since();
    RunFrom(t0, 3.45);
    EXPECT_NE(Record().gameState, GameState::Celebrate);
    RunFrom(t0, 3.6);
    EXPECT_EQ(Record().gameState, GameState::Celebrate);
    EXPECT_EQ(Pile(7), "Ad 2d 3d 4d 5d 6d 7d 8d 9d 10d Jd Qd Kd");
    EXPECT_TRUE(scene->table.JudgeGameWin());
    EXPECT_EQ(scene->table.CheckLinks(), "");
}

// Closed at any instant of the wand, the game comes back sound and won:
// the saved links and faces are those of the landed run.
TEST_F(WandSceneTest, ASaveWhileTheWandRunsRestoresTheLandedRun) {
    for (const double at : {0.0, 0.6, 1.15, 1.9, 2.65, 3.0, 3.4}) {
        SCOPED_TRACE(at);
        Lay(GameType::Hard, kLastSuit);
        scene->magicStick->MagicFunc(true);
        RunTo(Since() + at);
        Restart();
        ASSERT_TRUE(Record().poker_index_list);
        EXPECT_EQ(SavedTable::Problem(*Record().poker_index_list), "");
        for (int k = 0; k < PokerTable::kCards; ++k) EXPECT_TRUE((*Record().poker_index_list)[k].is_face) << k;
        RunTo(0.5);
        EXPECT_EQ(Pile(7), "Ad 2d 3d 4d 5d 6d 7d 8d 9d 10d Jd Qd Kd");
        EXPECT_EQ(scene->table.CheckLinks(), "");
        EXPECT_EQ(Record().gameState, GameState::Celebrate);
        RunTo(12, 0.05);  // the celebration ends in the next deal, at rest
        ASSERT_EQ(scene->move_Count, 0);
    }
}

}  // namespace
}  // namespace spider::test
