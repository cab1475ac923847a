// The hint search and the display's choice of what to show, over boards
// laid out from text: which moves are found, with what kind and tie-break,
// and what a hint then shows.
#include "BoardFixture.h"

#include "support/HintBoardText.h"
#include "support/TableBoard.h"

#include "table_aids/HintBoard.h"
#include "table_aids/HintSearch.h"


namespace spider::test {
namespace {

// Names a place for the comparison texts: a card as rank, suit and pile, such as 8s@13, and a
// pile's base as the pile alone, such as @15, since a base has no card to read.
std::string Place(const HintBoard& board, int place) {
    const int pile = board.PileOf(place);
    if (!HintBoard::IsCard(place)) return "@" + std::to_string(pile);
    const HintBoard::Card& c = board.at(place);
    return std::string(kRanks[c.number]) + kSuits[static_cast<std::size_t>(c.suit)] + "@" + std::to_string(pile);
}

// "9h@14: 8s@13/2/1, 8h@15/2/1 | @16: 9s@13/3/1": each destination with its
// candidates (card, kind, tie-break), in key order.
std::string PairsText(const HintBoard& board, const HintPairs& pairs) {
    std::string out;
    for (const HintPairs::Key& key : pairs.keys()) {
        if (!out.empty()) out += " | ";
        // A destination is written even when its list is empty. It then ends in the bare colon, as
        // in "9s@13:", because the space comes with the first candidate.
        out += Place(board, key.place) + ":";
        for (std::size_t i = 0; i < key.list.size(); ++i) {
            const InitPriority& e = pairs.entry(key.list[i]);
            // The two numbers are the kind, where the lower one wins, and the length of the run
            // that the destination card ends: 9 for the 5s at the end of a King-to-5 run, 1 for a
            // lone card or an empty column.
            out += (i ? ", " : " ") + Place(board, e.currentTF) + "/" + std::to_string(e.priorityNumber) + "/" +
                   std::to_string(e.key_childCount);
        }
    }
    return out;
}

// "moves 8s@13>9h@14, ..." | "blink 11" | "no move" | "few 15 16".
std::string PlanText(const HintBoard& board, const HintSearch::Plan& plan) {
    using Kind = HintSearch::Plan::Kind;
    std::string out;
    switch (plan.kind) {
        case Kind::StockBlink: return "blink " + std::to_string(plan.stockPile);
        case Kind::NoMove: return "no move";
        case Kind::FewCards:
            out = "few";
            for (int column : plan.lights) out += " " + std::to_string(column);
            return out;
        case Kind::Moves:
            out = "moves";
            // A plan of this kind may have no moves and then reads just "moves", which is not the
            // same as "no move".
            for (std::size_t i = 0; i < plan.moves.size(); ++i)
                out += (i ? ", " : " ") + Place(board, plan.moves[i].card) + ">" + Place(board, plan.moves[i].key);
            return out;
    }
    // The four cases return by themselves; only a value outside them would come here.
    return out;
}

class HintSearchTest : public BoardFixture {};

// Runs each board through both stages, GetMovePokers for the candidates and MakePlan for what is
// shown of them, and compares each stage as text. In the rows below, kind 0 or 1 is a suit
// completion, 2 a card onto another card and 3 a run head into an empty column. In the four-suit
// game 0 also marks a card that has a destination of its own suit.
TEST_F(HintSearchTest, FindsAndChoosesWhatTheHintShows) {
    struct Case {
        const char* name;
        GameType type;
        // Piles by number, each listing its cards from the base up; # marks a face-down card.
        std::string board;
        const char* pairs;
        const char* plan;
        // The one row that passes false gets a card offered for an empty column although no
        // candidate was found.
        bool noSubDeal = true;
    };
    // Columns the text does not name hold a King-Queen-Jack run; those it
    // names without cards are empty.
    const std::string K9 = "Ks Qs Js 10s 9s 8s 7s 6s 5s";
    // Two rows traced. Twins: both 8d can take 7c and 7s, but 9d 8d in column 15 is a run of two
    // against one in column 14, so both moves go to 15. Few cards: columns 13 to 16 hold 1 + 1 + 6
    // + 1 = 9, so the plan lights the empty columns 17 to 22 and drops the move that was found;
    // the Qh makes ten and the move shows. The stock card does not count towards the nine.
    const Case cases[] = {
        {"one suit: a suit completion stays kind 1 and hides every other move", GameType::Simple,
         "13: " + K9 + " | 14: #9s 9s 4s 3s 2s As | 15: #5s 8s | 16: #5s 7s | 12: #Qs",
         "5s@13: 4s@14/1/9 | 8s@15: 7s@16/2/1", "moves 4s@14>5s@13"},
        {"the completing card may lie inside the run that ends in the Ace", GameType::Simple,
         "13: " + K9 + " | 14: #9s 6s 5s 4s 3s 2s As | 21: 9s | 22: 9s | 12: #Qs", "5s@13: 4s@14/1/9",
         "moves 4s@14>5s@13"},
        {"two suits: the completion becomes kind 0 and the other moves show too", GameType::Normal,
         "13: " + K9 + " | 14: #9s 9h 4s 3s 2s As | 15: #5h 8s | 16: #5h 7h | 12: #Qs",
         "5s@13: 4s@14/0/9 | 8s@15: 7h@16/2/1", "moves 4s@14>5s@13, 7h@16>8s@15"},
        {"without an Ace at the end of its run the card is a plain move", GameType::Simple,
         "13: " + K9 + " | 14: #9s 9s 4s 3s 2s | 21: 9s | 22: 9s | 12: #Qs", "5s@13: 4s@14/2/9",
         "moves 4s@14>5s@13"},
        {"nothing for an empty column when every column is one run from its base", GameType::Hard,
         "13: 9s | 14: Ks Qs Js | 15: | 9: #Ac | 11: #Ad", "", "blink 11"},
        {"nothing at all: the no-move offer", GameType::Hard, "13: 9s", "", "no move"},
        {"nothing found, dealing onto an empty column not allowed: the tallest column's last card into the first "
         "empty one", GameType::Hard, "13: 8h | 14: Kc Qc Jc 10c | 15: | 16:", "", "moves 10c@14>@15", false},
        {"the lowest empty column takes the highest run head", GameType::Hard,
         "13: #3h 9s | 14: #4h 7h | 15: | 16: | 12: #Qs", "@15: 9s@13/3/1", "moves 9s@13>@15"},
        {"of equal run heads the one in the higher column goes", GameType::Hard,
         "13: #3h 9s | 14: #4h 9h | 15: | 12: #Qs", "@15: 9h@14/3/1", "moves 9h@14>@15"},
        {"a run head on its base goes into no empty column", GameType::Hard, "13: 9s | 14: #4h 7h | 15: | 12: #Qs",
         "@15: 7h@14/3/1", "moves 7h@14>@15"},
        {"one card onto a card and into an empty column: the lower kind shows", GameType::Hard,
         "13: #2h 8s | 14: 9h | 15: | 12: #Qs", "9h@14: 8s@13/2/1 | @15: 8s@13/3/1", "moves 8s@13>9h@14"},
        {"four suits: a card of a destination's suit reads kind 0 in every list it is in", GameType::Hard,
         "13: #2h 8s | 14: #3h 9h | 15: #4h 9s | 12: #Qs", "9h@14: 8s@13/0/1 | 9s@15: 8s@13/0/1",
         "moves 8s@13>9h@14"},
        {"one card onto two columns of one kind: the longer run shows", GameType::Hard,
         "13: #2h 7c | 14: #3h 8d | 15: #4h 9h 8h | 12: #Qs", "8d@14: 7c@13/2/1 | 8h@15: 7c@13/2/2",
         "moves 7c@13>8h@15"},
        {"one card onto two equal columns: the earlier one shows", GameType::Hard,
         "13: #2h 8c | 14: #3h 9d | 15: #4h 9h | 12: #Qs", "9d@14: 8c@13/2/1 | 9h@15: 8c@13/2/1",
         "moves 8c@13>9d@14"},
        {"twin destinations: only the one with the longer run keeps its moves", GameType::Hard,
         "13: #2h 7c | 14: #3h 8d | 15: #4h 9d 8d | 16: #5h 7s | 12: #Qs",
         "8d@14: 7c@13/2/1, 7s@16/2/1 | 8d@15: 7c@13/2/2, 7s@16/2/2", "moves 7c@13>8d@15, 7s@16>8d@15"},
        {"one suit: every destination of one rank is a twin", GameType::Simple,
         "13: #2s 7s | 14: #3s 8s | 15: #4s 9s 8s | 16: #5s 8s | 12: #Qs",
         "8s@14: 7s@13/2/1 | 8s@15: 7s@13/2/2 | 8s@16: 7s@13/2/1", "moves 7s@13>8s@15"},
        {"two suits: a move that swaps the card under the destination for one of its rank goes", GameType::Normal,
         "13: #Ks 8h 9s | 14: #Qs 8h | 21: 2s | 22: 2s | 12: #Qs", "9s@13:", "moves"},
        {"nine cards in the columns: the lit empty columns instead of moves", GameType::Hard,
         "13: 5s | 14: 4h | 15: 6d 5d 4d 3d 2d Ad | 16: Kh | 17: | 18: | 19: | 20: | 21: | 22: | 12: #Qs",
         "5s@13: 4h@14/2/1", "few 17 18 19 20 21 22"},
        {"ten cards: the moves", GameType::Hard,
         "13: 5s | 14: 4h | 15: 6d 5d 4d 3d 2d Ad | 16: Kh Qh | 17: | 18: | 19: | 20: | 21: | 22: | 12: #Qs",
         "5s@13: 4h@14/2/1", "moves 4h@14>5s@13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board(c.type, CompleteBoard(c.type, c.board));
        const HintBoard board = HintBoard::Of(*table);
        // New for each board, so that no destination of the board before can show up in the text.
        HintPairs pairs;
        HintSearch::GetMovePokers(board, pairs);
        EXPECT_EQ(PairsText(board, pairs), c.pairs);
        // Works on the pairs just found, so when both comparisons fail, look at the first one.
        EXPECT_EQ(PlanText(board, HintSearch::MakePlan(board, pairs, c.noSubDeal)), c.plan);
    }
}

}  // namespace
}  // namespace spider::test
