// Column layout: long columns share the play height among their face-up
// steps; the shadows cover exactly the cards they belong to.
#include "BoardFixture.h"

#include "table/GameConfig.h"
#include "table_aids/ShadowSizes.h"

#include <cmath>

namespace {

using spider::test::BoardFixture;

// A column of `down` face-down cards and `up` face-up cards, in one-suit text.
std::string Column(int down, int up) {
    // The face-up cards alternate 6s and 5s, so a column can be longer than a thirteen-rank run;
    // Column(1, 3) gives "13: #Ks 6s 5s 6s".
    std::string text = "13:";
    for (int i = 0; i < down; ++i) text += " #Ks";
    for (int i = 0; i < up; ++i) text += " " + std::string(i % 2 ? "5s" : "6s");
    return text;
}

// Y() hides the transform lookup for column 13, the only column whose steps these tests measure.
class RulesLayoutTest : public BoardFixture {
protected:
    // Each card hangs under the one before it, so this is the step from the card above, not the
    // height within the column; the card on the base reads 0.
    float Y(int depth) { return Card(13, depth)->transform()->localPosition().y; }
};

// The height compared with the distance is H = 23 per face-down card plus 56 per face-up card. At
// H >= D the face-up cards share what the face-down ones leave: for 5+16 in 1000, (1000 - 5 x 23)
// / 16 = 55.3125. Face-down steps stay at 23 even when they alone exceed the distance, as in the
// 3+0 row.
TEST_F(RulesLayoutTest, ALongColumnSharesThePlayHeight) {
    struct Case {
        int down, up;
        float distance;
        bool compressed;
        float step;
        float shadow;
    };
    // The shadow has one step fewer than there are cards, because the last card's own 165 closes
    // it: 5+15 gives 5 steps of 23 and 14 of 56, although H counts 15 of 56.
    const Case cases[] = {
        {5, 15, 1000, false, 56, 165 + 5 * 23 + 14 * 56},              // H = 955
        {5, 16, 1000, true, 55.3125f, 165 + 5 * 23 + 15 * 55.3125f},  // H = 1011
        {0, 10, 560, true, 56, 165 + 9 * 56},                         // H = D compresses
        {0, 1, 1000, false, 56, 165},                                 // one card on its base
        {3, 0, 50, true, 0, 165 + 2 * 23},                            // face-down cards only
    };
    for (const Case& c : cases) {
        Board(GameType::Simple, Column(c.down, c.up));
        const ColumnLayout layout = table->LayoutColumn(13, c.distance);
        const std::string what = std::to_string(c.down) + "+" + std::to_string(c.up);
        EXPECT_EQ(layout.compressed, c.compressed) << what;
        EXPECT_FLOAT_EQ(layout.step, c.step) << what;
        EXPECT_FLOAT_EQ(layout.shadowHeight, c.shadow) << what;
        // The hold follows the compressed flag and not a changed step: 0+10 in 560 keeps its 56
        // and still holds for 0.2.
        EXPECT_DOUBLE_EQ(layout.hold, c.compressed ? 0.2 : 0.0) << what;
        table->ApplyColumnLayout(layout);
        for (int i = 1; i < c.down + c.up; ++i) {
            // A step depends on the card above. The first face-up card, at index c.down, still
            // hangs on a face-down one and keeps 23, hence <= and not <.
            const float want = i <= c.down ? -23.0f : -c.step;
            EXPECT_FLOAT_EQ(Y(i), want) << what << " card " << i;
        }
        EXPECT_FLOAT_EQ(Y(0), 0.0f);
        EXPECT_EQ(table->CheckLinks(), "") << what;
    }
}

// Squeezes a column, takes one card away and checks that the next layout goes back to 56, with the
// shorter times of 0.1 instead of 0.2.
TEST_F(RulesLayoutTest, ShorterAgainTheStandardStepsComeBack) {
    Board(GameType::Simple, Column(5, 16) + " | 14: 7s");
    const ColumnLayout squeezed = table->LayoutColumn(13, 1000);
    ASSERT_TRUE(squeezed.compressed);
    EXPECT_TRUE(squeezed.Tweens());
    EXPECT_DOUBLE_EQ(squeezed.tweenTime, 0.2);
    table->ApplyColumnLayout(squeezed);
    // The last card leaves: H = 955, below the play height.
    Poker* last = Last(13);
    // Poker_Move takes the target as given: the 5s lands on a 7s, which is no legal sequence.
    // LandPokerMove then completes the move before the column is laid out again.
    table->Poker_Move(last, Last(14), false);
    table->LandPokerMove(moves.back());
    const ColumnLayout restored = table->LayoutColumn(13, 1000);
    EXPECT_FALSE(restored.compressed);
    EXPECT_DOUBLE_EQ(restored.tweenTime, 0.1);
    EXPECT_DOUBLE_EQ(restored.hold, 0.1);
    // Of the 15 face-up cards left, the first hangs on a face-down card and is already right at
    // 23. The other 14, indexes 6 to 19, went from 55.3125 back to 56.
    EXPECT_EQ(restored.cards.size(), 1u + 14u) << "the base card, and only the face-up cards off their step";
    for (const auto& e : restored.cards) EXPECT_TRUE(e.tween || e.y == 0.0f);
    table->ApplyColumnLayout(restored);
    for (int i = 6; i < 20; ++i) EXPECT_FLOAT_EQ(Y(i), -56.0f) << i;
    EXPECT_FLOAT_EQ(restored.shadowHeight, 165 + 5 * 23 + 14 * 56);
    // The layout is worked out from the cards as they now lie, so once applied it has nothing left
    // to tween and no hold.
    EXPECT_FALSE(table->LayoutColumn(13, 1000).Tweens()) << "nothing moves twice";
    EXPECT_DOUBLE_EQ(table->LayoutColumn(13, 1000).hold, 0.0);
    EXPECT_EQ(table->CheckLinks(), "");
}

TEST_F(RulesLayoutTest, OnlyColumnsWithCardsAreLaidOut) {
    Board(GameType::Simple, "13: 5s | 8: #5s #6s");
    // Pile 8 holds two cards and still gives an empty layout, because it is a stock pile; pile 14
    // is a column without cards.
    for (int pile : {8, 0, 14}) EXPECT_TRUE(table->LayoutColumn(pile, 100).cards.empty()) << pile;
}

// The arguments are the card count n, the face-down count a, the face-up step s and the face-down
// step mb. Without a flip, 7 cards with 3 face-down give 165 + 3 x 23 + (7 - 3 - 1) x 56 = 402.
// The flip rows are shorter: with n = 5 and a = 4, only a - 2 = 2 back steps count, giving 211
// where the plain sum would be 257.
TEST_F(RulesLayoutTest, ColumnShadowHeights) {
    struct Case {
        int n, a;
        float s;
        bool flip;
        float height;
    };
    // The offset is negative, -23, since columns grow downwards; the heights subtract it.
    const float mb = GameConfig::Move_Region_Vertical_Beimian_Offset;
    const Case cases[] = {
        {7, 3, -56, false, 402},  // 165 + 3 x 56 + 3 x 23
        {6, 5, 0, false, 280},    // one face-up card on five face-down ones
        {1, 1, 0, false, 165},    // a lone face-down card
        {1, 0, 0, false, 165},
        {5, 0, -40, false, 325},  // compressed steps as they lie
        {1, 0, 0, true, 0},       // a lone card turning up
        {5, 4, 0, true, 211},     // 165 - mb (a - 2)
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ShadowSizes::ColumnHeight(c.n, c.a, c.s, mb, c.flip), c.height) << c.n << " " << c.a;
}

// DragStartHeight takes a number of cards, so 0 gives no shadow at all. RunHeight takes the number
// of steps below the first card, so 0 still gives one card's 165 and 3 means four cards.
TEST_F(RulesLayoutTest, DragRunStockAndFoundationShadows) {
    const float mb = GameConfig::Move_Region_Vertical_Beimian_Offset;
    EXPECT_FLOAT_EQ(ShadowSizes::DragStartHeight(0, 0, 0, 0, mb), 0);
    EXPECT_FLOAT_EQ(ShadowSizes::DragStartHeight(4, 0, -56, -56, mb), 165 + 3 * 56);
    EXPECT_FLOAT_EQ(ShadowSizes::DragStartHeight(1, 1, 0, 0, mb), 165);
    EXPECT_FLOAT_EQ(ShadowSizes::DragStartHeight(5, 3, -23, -56, mb), 165 + 3 * 23 + 1 * 56);
    EXPECT_FLOAT_EQ(ShadowSizes::RunHeight(0, 0), 165);
    EXPECT_FLOAT_EQ(ShadowSizes::RunHeight(3, -56), 165 + 3 * 56);
    EXPECT_FLOAT_EQ(ShadowSizes::StockWidth(1), 118);
    // From one pile to five the width grows by 22 a pile: 118 + 4 x 22 = 206. The foundations
    // below grow by 35: 119 + 7 x 35 = 364.
    EXPECT_FLOAT_EQ(ShadowSizes::StockWidth(5), 206);
    EXPECT_FLOAT_EQ(ShadowSizes::StockX(true), -60);
    EXPECT_FLOAT_EQ(ShadowSizes::StockPivotX(true), 0);
    // Changing the side flips the sign of x and moves the pivot to the opposite edge; the two
    // values belong together.
    EXPECT_FLOAT_EQ(ShadowSizes::StockX(false), 60);
    EXPECT_FLOAT_EQ(ShadowSizes::StockPivotX(false), 1);
    EXPECT_FLOAT_EQ(ShadowSizes::FoundationWidth(1), 119);
    EXPECT_FLOAT_EQ(ShadowSizes::FoundationWidth(8), 364);
}

// The sizes read from the cards as they lie match the layout's own sum.
TEST_F(RulesLayoutTest, ShadowsMeasuredFromTheViews) {
    Board(GameType::Simple, "13: #Ks #Ks #Ks 9s 8s 7s 6s | 14: #Ks");
    const engine::Transform* column = table->StackAt(13)->transform();
    const float mb = table->moveBack_Region;
    EXPECT_EQ(ShadowSizes::GetRealBackPokerCount(column), 3);
    // The count includes the card it starts from: from index 1 it finds the cards at 1 and 2.
    EXPECT_EQ(ShadowSizes::GetRealBackPokerCount(Card(13, 1)->transform()), 2);
    EXPECT_EQ(ShadowSizes::GetRealBackPokerCount(Card(13, 3)->transform()), 0);
    EXPECT_FLOAT_EQ(ShadowSizes::ColumnHeight(column, mb, false), 402);
    EXPECT_FLOAT_EQ(ShadowSizes::ColumnHeight(column, mb, false), table->LayoutColumn(13, 2000).shadowHeight);
    EXPECT_FLOAT_EQ(ShadowSizes::ColumnHeight(table->StackAt(14)->transform(), mb, false), 165);
    // Starting at the 8s, the run is 8s 7s 6s, which makes two steps.
    EXPECT_FLOAT_EQ(ShadowSizes::RunHeight(Card(13, 4)->transform()), 165 + 2 * 56);
    EXPECT_FLOAT_EQ(ShadowSizes::RunHeight(Last(13)->transform()), 165);

    const ColumnLayout squeezed = table->LayoutColumn(13, 280);  // H = 293: c = (280 - 69) / 4
    ASSERT_TRUE(squeezed.compressed);
    table->ApplyColumnLayout(squeezed);
    // Measuring reads the positions in the views, so the squeezed layout has to be applied first.
    // Four face-up cards share the height, but only three of them hang on a face-up card, hence 3
    // x 52.75.
    EXPECT_FLOAT_EQ(ShadowSizes::ColumnHeight(column, mb, false), 165 + 3 * 23 + 3 * 52.75f);
    EXPECT_FLOAT_EQ(ShadowSizes::ColumnHeight(column, mb, false), squeezed.shadowHeight);
    EXPECT_FLOAT_EQ(ShadowSizes::RunHeight(Card(13, 4)->transform()), 165 + 2 * 52.75f);
}

}  // namespace
