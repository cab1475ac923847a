// Auto-complete's plan on the model: the greedy chains and their links,
// straight onto distinct foundations, which the win test then counts.
#include "BoardFixture.h"

#include "table_aids/PokerAni.h"

#include <map>

namespace {

using spider::test::BoardFixture;

std::string SuitRun(char suit) {
    std::string text;
    for (const char* rank : {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"})
        text += std::string(text.empty() ? "" : " ") + rank + suit;
    return text;
}

// Foundation f holds the run of suits[f], Ace on the base.
std::string Foundations(const std::string& suits) {
    std::string text;
    for (std::size_t f = 0; f < suits.size(); ++f)
        text += std::to_string(f) + ": " + SuitRun(suits[f]) + " | ";
    return text;
}

class AutoCompleteTest : public BoardFixture {
protected:
    // Each chain as the columns its segments come from.
    std::vector<std::vector<int>> Plan() {
        PokerAni ani(*table);
        std::vector<PokerAni::Chain> chains;
        // Columns of the segments, read before the relink empties them.
        std::map<const Poker*, int> column;
        for (const auto& s : ani.Segments()) column[s.firstPoker.get()] = s.firstPoker->current_Stack_index_i;
        ani.SetPokerData(ani.Segments(), chains);
        std::vector<std::vector<int>> out;
        for (const auto& chain : chains) {
            out.emplace_back();
            for (const auto& s : chain) out.back().push_back(column[s.firstPoker.get()]);
        }
        return out;
    }
};

TEST_F(AutoCompleteTest, ThreeChainsFillThreeDistinctFoundationsThatTheWinTestCounts) {
    Board(GameType::Hard, Foundations("shcdc") +
                              "13: Ks Qs Js 10s 9s | 14: Kh Qh Jh 10h 9h 8h 7h 6h 5h | 15: 8s 7s 6s 5s 4s 3s 2s As | "
                              "16: 4h 3h 2h Ah | 17: Kd Qd Jd 10d 9d 8d 7d 6d 5d 4d 3d 2d Ad");
    EXPECT_EQ(Plan(), (std::vector<std::vector<int>>{{13, 15}, {14, 16}, {17}}));
    EXPECT_EQ(Text(5), SuitRun('s'));
    EXPECT_EQ(Text(6), SuitRun('h'));
    EXPECT_EQ(Text(7), SuitRun('d'));
    for (int p = PokerTable::kFirstColumn; p < PokerTable::kPiles; ++p) EXPECT_EQ(Text(p), "") << p;
    EXPECT_EQ(table->Links().Problem(), "");
    EXPECT_TRUE(table->JudgeGameWin());
    // Nothing is left in a column for a landing's search to collect again.
    EXPECT_FALSE(table->Auto_Find_Shou_Poker());
}

TEST_F(AutoCompleteTest, TwinSegmentsStillCompleteEveryChain) {
    // Two heart suits in five columns; the first-match choice between the
    // twins (two Kings, two Jacks) completes both chains.
    Board(GameType::Hard, Foundations("ssccdd") +
                              "13: Kh Qh Jh | 14: Kh Qh | 15: 10h 9h 8h 7h | 16: Jh 10h 9h 8h 7h 6h 5h 4h 3h 2h Ah | "
                              "17: 6h 5h 4h 3h 2h Ah");
    EXPECT_EQ(Plan(), (std::vector<std::vector<int>>{{13, 15, 17}, {14, 16}}));
    EXPECT_EQ(Text(6), SuitRun('h'));
    EXPECT_EQ(Text(7), SuitRun('h'));
    EXPECT_EQ(table->Links().Problem(), "");
    EXPECT_TRUE(table->JudgeGameWin());
}

TEST_F(AutoCompleteTest, RunsThatMakeNoWholeSuitChangeNothing) {
    // A heart Queen's run waits for a King that lies in the stock.
    Board(GameType::Hard, "13: Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s As | 14: Qh Jh | 15: 10h");
    const auto cards = Cards();
    EXPECT_TRUE(Plan().empty());
    EXPECT_EQ(Cards(), cards);
}

}  // namespace
