// The magic wand on the model: which cards its scan takes, and the relink
// that puts them onto the first empty foundation and closes the gaps.
#include "BoardFixture.h"

#include "support/TableBoard.h"

#include "table_aids/MagicStick.h"

namespace {

using spider::test::BoardFixture;
using spider::test::kRanks;
using spider::test::kSuits;

// The cards as "rank suit @ pile.depth", in the order the scan gives them.
std::string Where(const PokerTable& table, const std::vector<Poker*>& cards) {
    std::string out;
    for (const Poker* c : cards) {
        int depth = 0;
        for (const Poker* below = table.PokerAt(c->parent_index); below; below = table.PokerAt(below->parent_index)) ++depth;
        if (!out.empty()) out += ' ';
        out += std::string(kRanks[c->pokerNumber]) + kSuits[static_cast<int>(c->pokerSuit)] + "@" +
               std::to_string(c->current_Stack_index_i) + "." + std::to_string(depth);
    }
    return out;
}

class WandTest : public BoardFixture {};

TEST_F(WandTest, TheScanTakesTheFirstFaceUpKingThenEachRankInColumnOrder) {
    struct Case {
        const char* why;
        GameType type;
        const char* board;
        const char* taken;
        bool whole = false;
    };
    const Case cases[] = {
        {"a whole suit, scattered and partly face down", GameType::Hard,
         "13: #5s #Ks Qs | 14: As 2s 3s 4s | 15: #6s 7s 8s 9s 10s Js",
         "Ks@13.1 As@14.0 2s@14.1 3s@14.2 4s@14.3 5s@13.0 6s@15.0 7s@15.1 8s@15.2 9s@15.3 10s@15.4 Js@15.5 Qs@13.2", true},
        {"no King face up: the first face-down one", GameType::Hard,
         "13: #Kh 2h | 14: #Ks Ah | 15: 3h",
         "Kh@13.0 Ah@14.1 2h@13.1 3h@15.0"},
        {"a face-up King wins over an earlier face-down one", GameType::Hard,
         "13: #Kh As | 14: Ks",
         "Ks@14.0 As@13.1"},
        {"no King at all", GameType::Hard, "13: Qs Js | 14: As", ""},
        {"one suit: any card of each rank, twins in column order from the base", GameType::Simple,
         "13: As Ks | 14: 2s As 2s | 15: Qs Ks",
         "Ks@13.1 As@13.0 2s@14.0 Qs@15.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Board(c.type, c.board);
        MagicStick wand(*table);
        EXPECT_EQ(Where(*table, wand.GetPokers()), c.taken);
        EXPECT_EQ(wand.CanMagicFunc(), c.whole);
    }
}

TEST_F(WandTest, OnlyTheFirstFaceUpKingsSuitCounts) {
    // Hearts are whole in the columns, spades lack their Queen; the face-up
    // King of spades comes first, so the wand is refused.
    Board(GameType::Hard,
          "13: Ks | 14: Kh Qh Jh 10h 9h 8h 7h 6h 5h 4h 3h 2h Ah | 15: As 2s 3s 4s 5s 6s 7s 8s 9s 10s Js");
    MagicStick wand(*table);
    EXPECT_EQ(wand.GetPokers().size(), 12u);
    EXPECT_FALSE(wand.CanMagicFunc());
    Board(GameType::Hard,
          "13: Kh | 14: Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s As | 15: Ah 2h 3h 4h 5h 6h 7h 8h 9h 10h Jh Qh");
    EXPECT_EQ(MagicStick(*table).GetPokers().size(), 13u);
    EXPECT_TRUE(MagicStick(*table).CanMagicFunc());
}

TEST_F(WandTest, TheRelinkFillsTheFirstEmptyFoundationAndClosesEveryGap) {
    struct Case {
        const char* why;
        const char* board;
        int foundation;
        std::vector<std::pair<int, std::string>> columns;  // what each column holds after
        std::string turned;                                 // the new last cards, column order
    };
    const Case cases[] = {
        {"a King with its Queen on it, and cards under and over them",
         "13: #9h #Ks Qs 5d | 14: #Jh As 2s 3s 4s 5s | 15: 6s 7s 8s 9s 10s Js",
         0,
         {{13, "#9h 5d"}, {14, "#Jh"}, {15, ""}},
         "5d #Jh"},
        {"a Queen under its King, the first foundation already full",
         "0: Ah 2h 3h 4h 5h 6h 7h 8h 9h 10h Jh Qh Kh | 13: #Qs Ks 3d | 14: As 2s 3s 4s 5s 6s 7s 8s 9s 10s Js 4d",
         1,
         {{13, "3d"}, {14, "4d"}},
         "3d 4d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Board(GameType::Hard, c.board);
        MagicStick wand(*table);
        const std::vector<Poker*> run = wand.GetPokers();
        ASSERT_EQ(run.size(), 13u);
        std::vector<MagicStick::CurrentPoker> records;
        const std::vector<Poker*> turned = wand.SetData(run, records);
        // Faces turn with the animation; the links are final at once.
        std::string onFoundation = Text(c.foundation);
        std::erase(onFoundation, '#');
        EXPECT_EQ(onFoundation, "As 2s 3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks");
        for (const auto& [pile, cards] : c.columns) EXPECT_EQ(Text(pile), cards) << pile;
        std::string turnedText;
        for (const Poker* t : turned)
            turnedText += std::string(turnedText.empty() ? "" : " ") + (t->is_face ? "" : "#") +
                          kRanks[t->pokerNumber] + kSuits[static_cast<int>(t->pokerSuit)];
        EXPECT_EQ(turnedText, c.turned);
        // One record per wand card, Ace first, each with its view as it lay.
        ASSERT_EQ(records.size(), 13u);
        EXPECT_EQ(records.front().poker->pokerNumber, 1);
        EXPECT_EQ(records.back().poker->pokerNumber, 13);
        EXPECT_EQ(table->Links().Problem(), "");
        // The views follow the links once they are put down afresh.
        for (auto& card : table->poker_list) card->transform()->SetParent(table->poker_parent.get(), false);
        table->SetAllPokerParentAndPosition();
        EXPECT_EQ(table->CheckLinks(), "");
    }
}

}  // namespace
