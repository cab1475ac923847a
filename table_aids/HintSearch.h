#pragma once
#include "table_aids/HintBoard.h"
#include "table_aids/HintPairs.h"

#include <vector>

// The hint's search over a table and the display's choice of what to show,
// both pure: they read a HintBoard and write HintPairs, nothing else.
class HintSearch {
public:
    // The head of the pile's movable run: the first card from the base that
    // is face up and selectable; the base when there is none.
    static int GetTopPoker(const HintBoard& board, int stackIndex);
    // Among the card and the cards it lies on, those face up and selectable:
    // for a column's last card, the length of the movable run ending there.
    static int GetPokerParentCount(const HintBoard& board, int place);
    // Fills the (empty) pairs with the moves worth showing.
    static void GetMovePokers(const HintBoard& board, HintPairs& pairs);

    // One move to show: the card (with the run on it) and its destination.
    struct Move {
        int key;
        int card;
        bool operator==(const Move&) const = default;
    };
    // What a hint shows once the table has dimmed.
    struct Plan {
        enum class Kind {
            Moves,       // each move in turn as a gliding copy
            FewCards,    // nine cards or fewer in the columns: the empty columns lit, an explanation
            StockBlink,  // nothing to move: the stock pile blinks
            NoMove,      // nothing at all: the no-move offer
        };
        Kind kind = Kind::Moves;
        std::vector<Move> moves;
        std::vector<int> lights;  // FewCards: the empty columns
        int stockPile = -1;       // StockBlink: the pile that blinks
    };
    // The display's choice over the search's pairs, which it changes as the
    // display does: the empty-column fallback when nothing was found and
    // dealing onto an empty column is not allowed (noSubDeal false), then
    // the stock, the no-move offer, the few-cards explanation, or the moves.
    static Plan MakePlan(const HintBoard& board, HintPairs& pairs, bool noSubDeal);
    // The moves shown of the pairs, in order: a suit completion alone, else
    // one of each set of twin destinations, one destination per card (by
    // kind, then run length, then key order).
    static std::vector<Move> ChooseMoves(const HintBoard& board, HintPairs& pairs);

private:
    static void AddSuitCompletions(const HintBoard& board, HintPairs& pairs);
    static void AddMoves(const HintBoard& board, const std::vector<int>& places, HintPairs& pairs);
    static void Prune(const HintBoard& board, HintPairs& pairs);
    static bool EmptyColumnFallback(const HintBoard& board, HintPairs& pairs);
    static void KeepBestTwins(const HintBoard& board, HintPairs& pairs);
    static void OneKeyPerCard(HintPairs& pairs);
};
