// The deal as the player sees it: flights from the stock, the turned column
// tops, the stock stacks, the mask and the state, at instants of the
// manual clock after a new game starts.
#include "PlaySceneFixture.h"

#include "table/TipInformation.h"

#include "framework/GameData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Text.h"

#include <cmath>

namespace spider::test {
namespace {

class DealSceneTest : public PlaySceneFixture {
protected:
    void SetUp() override {
        PlaySceneFixture::SetUp();
        OpenDealt();
    }
    // Steps to `seconds` after the new game started, in one step.
    void At(double seconds) {
        Step(seconds - now_);
        now_ = seconds;
    }
    bool Near(engine::Vector3 a, engine::Vector3 b) const {
        return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
    }
    bool MaskShown() const { return scene->auto_shoupai_mask->gameObject()->activeSelf(); }
    Poker* Card(int position) const { return scene->table.PokerAt(position); }

    double now_ = 0;
};

TEST_F(DealSceneTest, CardsFlyTurnAndStackAtTheirInstants) {
    scene->NewGame(NewGameType::FourSuit, true);
    const engine::Vector3 stock = BaseInLayer(8);
    // The deal waits 0.2 s with every card on the first stock pile, in the card layer.
    At(0.1);
    EXPECT_EQ(Record().gameState, GameState::Send);
    EXPECT_TRUE(MaskShown());
    for (int k = 0; k < PokerTable::kCards; ++k) {
        EXPECT_EQ(Card(k)->transform()->parent(), scene->table.poker_parent.get()) << k;
        EXPECT_TRUE(Near(InLayer(Card(k)), stock)) << k;
        EXPECT_FALSE(Card(k)->is_face) << k;
    }
    // Position 103 flies to the first column from 0.2 s for 0.2 s, 102 to the
    // second from 0.225 s; 99 starts at 0.3 s.
    At(0.3);
    const engine::Vector3 firstColumn = BaseInLayer(13);
    EXPECT_GT(InLayer(Card(103)).y, firstColumn.y);
    EXPECT_LT(InLayer(Card(103)).y, stock.y);
    EXPECT_LT(InLayer(Card(102)).y, stock.y);
    EXPECT_TRUE(Near(InLayer(Card(99)), stock));
    At(0.402);
    EXPECT_EQ(Card(103)->transform()->parent(), scene->table.StackAt(13)->transform());
    EXPECT_TRUE(Near(Card(103)->transform()->localPosition(), {}));
    EXPECT_EQ(Card(102)->transform()->parent(), scene->table.poker_parent.get());
    // The third row's first card (83, from 0.7 s) lands on the second (93), a face-down step lower.
    At(0.902);
    EXPECT_EQ(Card(83)->transform()->parent(), Card(93)->transform());
    EXPECT_TRUE(Near(Card(83)->transform()->localPosition(), {0, -23, 0}));
    EXPECT_TRUE(Near(InLayer(Card(83)), BaseInLayer(13, 2)));
    // 1.725 s: the last card has landed; the tops turn 0.035 s apart, the
    // stock stacks fly for 0.3 s, and the table holds one animation.
    At(1.775);
    const auto columns = [&](int c) { return Chain(13 + c); };
    EXPECT_EQ(Card(50)->transform()->parent(), columns(3)[4]->transform());
    EXPECT_EQ(scene->move_Count, 1);
    EXPECT_NEAR(columns(0).back()->transform()->localScale().x, 0.25f, 1e-3f);
    EXPECT_EQ(columns(9).back()->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(columns(0).back()->is_face);
    for (int g = 0; g < 5; ++g) {
        EXPECT_EQ(Card(10 * g)->transform()->parent(), scene->table.poker_parent.get()) << g;
        EXPECT_EQ(Card(10 * g + 9)->transform()->parent(), Card(10 * g + 8)->transform()) << g;
    }
    At(2.027);
    for (int g = 0; g < 5; ++g) {
        EXPECT_EQ(Card(10 * g)->transform()->parent(), scene->table.StackAt(8 + g)->transform()) << g;
        EXPECT_TRUE(Near(Card(10 * g)->transform()->localPosition(), {})) << g;
    }
    // The last top (column 9) turns from 2.04 s to 2.24 s; Ready 0.1 s later.
    At(2.242);
    EXPECT_EQ(columns(9).back()->transform()->localScale().x, 1.0f);
    EXPECT_EQ(Record().gameState, GameState::Send);
    EXPECT_TRUE(MaskShown());
    At(2.342);
    EXPECT_EQ(Record().gameState, GameState::Ready);
    EXPECT_FALSE(MaskShown());
    EXPECT_EQ(scene->move_Count, 0);
    EXPECT_EQ(scene->table.CheckLinks(), "");
}

TEST_F(DealSceneTest, ANewGameDuringADealStartsItAfreshAndHoldsNoCount) {
    scene->NewGame(NewGameType::TwoSuit, true);
    At(1.9);  // the tops are turning, the stock stacks flying
    ASSERT_EQ(scene->move_Count, 1);
    scene->NewGame(NewGameType::OneSuit, true);
    now_ = 0;
    At(2.5);
    EXPECT_EQ(Record().gameState, GameState::Ready);
    EXPECT_EQ(scene->move_Count, 0);
    EXPECT_EQ(scene->table.CheckLinks(), "");
    for (int p = 8; p < 13; ++p) EXPECT_EQ(Chain(p).size(), 10u) << p;
    for (int c = 0; c < 10; ++c) {
        const auto column = Chain(13 + c);
        ASSERT_EQ(column.size(), c < 4 ? 6u : 5u) << c;
        EXPECT_TRUE(column.back()->is_face) << c;
        EXPECT_EQ(column.back()->transform()->localScale().x, 1.0f) << c;
    }
}

TEST_F(DealSceneTest, ANewGameShowsTheRecordsStartValues) {
    Record().score = 123;
    Record().gameStepNumber = 40;
    Record().gameTime = 3725.0f;
    scene->NewGame(NewGameType::FourSuit, true);
    const TipInformation* tip = scene->tipInformation.get();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->score_Text->text(), "500");
    EXPECT_EQ(tip->step_Text->text(), "0");
    EXPECT_EQ(tip->gameTime_Text->text(), "00:00");
}

}  // namespace
}  // namespace spider::test
