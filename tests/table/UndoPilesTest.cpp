// Which pile an undo works on, and what kind a record is.
#include "BoardFixture.h"

#include "table/PokerUndo.h"

namespace {

using spider::test::BoardFixture;

class UndoPilesTest : public BoardFixture {};

// With no run put away the foundation answer is 0. In the second board the unnamed cards fill pile
// 8 and 9 is named, so the first empty stock pile is 10. In the third they fill 12, leaving no
// stock pile empty, and the answer falls back to 8.
TEST_F(UndoPilesTest, TheRunComesFromTheHighestFilledFoundationAndTheDealGoesBackToTheFirstEmptyStockPile) {
    struct Case {
        const char* board;
        int foundation;
        int stock;
    };
    // Cards not named lie on the lowest stock pile the board does not name.
    const Case cases[] = {
        {"13: 5s", 0, 9},
        {"0: As | 2: As | 9: #5s", 2, 10},
        {"7: As | 8: #5s | 9: #5h | 10: #5c | 11: #5d", 7, 8},
        {"0: As | 8: #5s | 10: #5s", 0, 11},
    };
    for (const Case& c : cases) {
        Board(GameType::Hard, c.board);
        EXPECT_EQ(PokerUndo::A_Last_Poker_Stack(*table), c.foundation) << c.board;
        EXPECT_EQ(PokerUndo::Send_Last_Kongwei(*table), c.stock) << c.board;
    }
}

TEST_F(UndoPilesTest, AWandUseCountsFirstThenACollectionThenTheOldPile) {
    using Kind = PokerUndo::Kind;
    struct Case {
        bool magic, shou;
        int oldPile;
        Kind kind;
    };
    // The flags outrank the pile: a collection with old pile 23 is still Shou. Without flags,
    // 0..22 are real piles and mean a move, while 23, one past the last, marks a deal.
    const Case cases[] = {
        {true, true, 13, Kind::Magic}, {true, false, -1, Kind::Magic}, {false, true, 23, Kind::Shou},
        {false, false, 22, Kind::Move}, {false, false, 0, Kind::Move}, {false, false, 23, Kind::Send},
    };
    for (const Case& c : cases) {
        RecordStep step;
        step.magic = c.magic;
        step.auto_shoupai = c.shou;
        step.poker_move_old_index = c.oldPile;
        EXPECT_EQ(PokerUndo::KindOf(step), c.kind) << c.magic << c.shou << c.oldPile;
    }
}

}  // namespace
