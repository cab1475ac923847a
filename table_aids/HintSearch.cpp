/*
 * Finds the moves a hint can show on a HintBoard and turns them into a plan. GetMovePokers fills a
 * HintPairs with candidates and, unless the game is Simple, prunes them; MakePlan then reads the
 * same HintPairs and settles on a stock pile, empty columns to light, no move or a list of moves.
 * Choosing moves also nulls lists and slots in the pairs, so they have to be filled afresh for
 * another search.
 */
#include "table_aids/HintSearch.h"

#include <algorithm>

namespace {

using Card = HintBoard::Card;
constexpr int kFirstColumn = HintBoard::kFirstColumn;
constexpr int kPiles = HintBoard::kPiles;
constexpr int kKing = 13;
constexpr int kAce = 1;
constexpr int kFewCards = 9;

bool IsCard(int place) { return HintBoard::IsCard(place); }

// Some column ends with a card of the rank.
bool SomeColumnEndsWith(const HintBoard& board, int number) {
    for (int column = kFirstColumn; column < kPiles; ++column) {
        const int last = board.Last(column);
        if (IsCard(last) && board.at(last).number == number) return true;
    }
    return false;
}

}  // namespace

// Gives the head of the pile's movable run: the first card from the base on that is both face up
// and selectable. The base place comes back for an empty pile and also when no card qualifies, so
// callers test IsCard.
int HintSearch::GetTopPoker(const HintBoard& board, int stackIndex) {
    int steps = 0;
    for (int c = board.first[static_cast<std::size_t>(stackIndex)]; IsCard(c) && steps < HintBoard::kCards;
         c = board.at(c).child, ++steps)
        if (board.at(c).face && board.at(c).select) return c;
    return HintBoard::BasePlace(stackIndex);
}

// Counts the face-up, selectable cards from the place back to its base, itself included: the 7
// that ends a selectable 9, 8, 7 gives 3. Other cards are passed over without ending the walk, and
// a base place gives 0.
int HintSearch::GetPokerParentCount(const HintBoard& board, int place) {
    int count = 0;
    int steps = 0;
    for (int c = place; IsCard(c) && steps < HintBoard::kCards; c = board.at(c).parent, ++steps)
        if (board.at(c).face && board.at(c).select) ++count;
    return count;
}

void HintSearch::GetMovePokers(const HintBoard& board, HintPairs& pairs) {
    // Per column the head of its movable run and its last card, each once.
    std::vector<int> places;
    places.reserve(2 * (kPiles - kFirstColumn));
    const auto addPlace = [&](int place) {
        if (std::find(places.begin(), places.end(), place) == places.end()) places.push_back(place);
    };
    for (int column = kFirstColumn; column < kPiles; ++column) {
        addPlace(GetTopPoker(board, column));
        addPlace(board.Last(column));
    }
    // Completions go in first because Add drops a second entry for the same card and destination,
    // so kind 1 stays where AddMoves would offer kind 2.
    AddSuitCompletions(board, pairs);
    AddMoves(board, places, pairs);
    if (board.type != GameType::Simple) Prune(board, pairs);
}

// Onto the last card of a run headed by a King: the card of the next rank
// down and the same suit from a run that ends in an Ace.
void HintSearch::AddSuitCompletions(const HintBoard& board, HintPairs& pairs) {
    std::vector<int> keys;
    for (int column = kFirstColumn; column < kPiles; ++column) {
        const int top = GetTopPoker(board, column);
        if (!IsCard(top) || board.at(top).number != kKing || board.at(top).child == HintBoard::kNone) continue;
        const int last = board.Last(column);
        if (std::find(keys.begin(), keys.end(), last) == keys.end()) keys.push_back(last);
    }
    for (int key : keys) {
        // A key of rank 6 wants a 5. A finished run ending in an Ace wants 0, which the range
        // check below rejects for every column.
        const int wanted = board.at(key).number - 1;
        const int suit = board.at(key).suit;
        for (int column = kFirstColumn; column < kPiles; ++column) {
            const int head = GetTopPoker(board, column);
            const int last = board.Last(column);
            if (!IsCard(head) || board.at(head).number == kKing || !IsCard(last) || board.at(last).number != kAce)
                continue;
            if (board.at(head).number < wanted || wanted < board.at(last).number) continue;
            for (int c = head, steps = 0; IsCard(c) && steps < HintBoard::kCards; c = board.at(c).child, ++steps) {
                if (board.at(c).number == wanted && board.at(c).suit == suit) {
                    pairs.Add(c, key, 1, GetPokerParentCount(board, key));
                    break;
                }
                if (c == last) break;
            }
        }
    }
}

// Every run head onto every free card one rank higher (any suit); one run
// head not on a base into the first empty column, the highest rank winning
// (of equal ranks the one found last).
void HintSearch::AddMoves(const HintBoard& board, const std::vector<int>& places, HintPairs& pairs) {
    HintPairs empties;
    for (int a : places) {
        if (!IsCard(a)) continue;
        const Card& head = board.at(a);
        const bool onBase = head.parent == HintBoard::kNone;
        // A selectable parent means the card sits inside a run, so only the run's head goes on.
        if (!onBase && board.at(head.parent).select) continue;
        for (int k : places) {
            if (!IsCard(k)) {
                // A card already on a base would only trade one empty column for another, so it is
                // not offered. key_childCount holds the rank here, for the choice below.
                if (!onBase) empties.Add(a, k, 3, head.number);
                continue;
            }
            const Card& key = board.at(k);
            if (key.number == head.number + 1 && key.child == HintBoard::kNone)
                pairs.Add(a, k, 2, GetPokerParentCount(board, k));
        }
    }
    if (empties.empty()) return;
    // Each empty column collected the same heads in the same order, so the first key stands for
    // them all.
    const HintPairs::Key& first = empties.keys().front();
    int best = first.list.front();
    for (int e : first.list)
        if (empties.entry(e).key_childCount >= empties.entry(best).key_childCount) best = e;
    pairs.Add(empties.entry(best).currentTF, first.place, 3, 1);
}

// Two and four suits: a candidate of the destination's suit and rank below
// takes the destination alone (kind 0); candidates that would only swap a
// card for one of the same rank go.
void HintSearch::Prune(const HintBoard& board, HintPairs& pairs) {
    std::vector<int> keyPlaces;
    keyPlaces.reserve(pairs.keys().size());
    for (const HintPairs::Key& key : pairs.keys()) keyPlaces.push_back(key.place);
    for (int k : keyPlaces) {
        if (!IsCard(k)) continue;
        const Card& key = board.at(k);
        // The list is edited as a copy because the loops below also walk this key's own list.
        std::vector<int> kept = pairs.Find(k)->list;
        const Card* under = IsCard(key.parent) ? &board.at(key.parent) : nullptr;
        const bool stranded =
            under && under->face && !under->select && !SomeColumnEndsWith(board, under->number + 1);
        for (const HintPairs::Key& other : pairs.keys()) {
            for (int e : other.list) {
                const Card& t = board.at(pairs.entry(e).currentTF);
                if (t.number == key.number - 1 && t.suit == key.suit) {
                    // The entry may come from another key's list; both lists then share it, so the
                    // new kind shows in both. An entry made with kind 1 fits this test too and can
                    // become 0.
                    pairs.entry(e).priorityNumber = 0;
                    kept.assign(1, e);
                    // This leaves only the current list, so a match in a later list replaces the
                    // one kept here.
                    break;
                }
                const bool swapsOtherSuit = under && under->suit != key.suit && t.suit != key.suit;
                // under is set whenever either flag is. For an 8 lying on a 7 of another suit, a
                // further 7 that does not match the 8's suit is dropped.
                if ((swapsOtherSuit || stranded) && t.number == under->number) std::erase(kept, e);
            }
        }
        pairs.Find(k)->list = std::move(kept);
    }
}

HintSearch::Plan HintSearch::MakePlan(const HintBoard& board, HintPairs& pairs, bool noSubDeal) {
    Plan plan;
    // The fallback runs only when the search found nothing, and noSubDeal turns it off, which
    // leads straight on to the stock.
    if (pairs.empty() && !noSubDeal) EmptyColumnFallback(board, pairs);
    if (pairs.empty()) {
        for (int pile = kFirstColumn - 1; pile >= HintBoard::kFirstStock; --pile)
            if (board.first[static_cast<std::size_t>(pile)] != HintBoard::kNone) {
                plan.kind = Plan::Kind::StockBlink;
                plan.stockPile = pile;
                return plan;
            }
        plan.kind = Plan::Kind::NoMove;
        return plan;
    }
    int cards = 0;
    for (int column = kFirstColumn; column < kPiles; ++column) cards += board.Count(column);
    // Nine cards cannot fill ten columns, so lights names at least one column here.
    if (cards <= kFewCards) {
        plan.kind = Plan::Kind::FewCards;
        for (int column = kFirstColumn; column < kPiles; ++column)
            if (board.Count(column) == 0) plan.lights.push_back(column);
        return plan;
    }
    plan.moves = ChooseMoves(board, pairs);
    return plan;
}

// The last card of the tallest column (the first of equals) into the first
// empty column.
bool HintSearch::EmptyColumnFallback(const HintBoard& board, HintPairs& pairs) {
    int empty = -1, tallest = -1, most = 0;
    for (int column = kFirstColumn; column < kPiles; ++column) {
        const int n = board.Count(column);
        if (n == 0 && empty < 0) empty = column;
        if (n > most) {
            most = n;
            tallest = column;
        }
    }
    // Either every column holds a card or none does; both leave pairs untouched, and MakePlan then
    // looks at the stock.
    if (empty < 0 || tallest < 0) return false;
    pairs.clear();
    pairs.Add(board.Last(tallest), HintBoard::BasePlace(empty), 4, 0);
    return true;
}

std::vector<HintSearch::Move> HintSearch::ChooseMoves(const HintBoard& board, HintPairs& pairs) {
    std::vector<Move> moves;
    // A completing move is shown alone. This scan has to come before OneKeyPerCard, which puts
    // kNull into lists, because entry(kNull) would index out of range.
    for (const HintPairs::Key& key : pairs.keys())
        for (int e : key.list)
            if (pairs.entry(e).priorityNumber == 1) {
                moves.push_back({key.place, pairs.entry(e).currentTF});
                return moves;
            }
    // Twins go first: were OneKeyPerCard to run before, a card could keep only its slot in a list
    // that is then nulled, and its move would be lost.
    KeepBestTwins(board, pairs);
    OneKeyPerCard(pairs);
    for (const HintPairs::Key& key : pairs.keys()) {
        if (key.null) continue;
        for (int e : key.list)
            if (e != HintPairs::kNull) moves.push_back({key.place, pairs.entry(e).currentTF});
    }
    return moves;
}

// Of destinations of one rank and suit only the one with the longest run
// ending in it (the first of equals) keeps its list.
void HintSearch::KeepBestTwins(const HintBoard& board, HintPairs& pairs) {
    auto& keys = pairs.keys();
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (keys[k].null || !IsCard(keys[k].place)) continue;
        const Card& card = board.at(keys[k].place);
        std::size_t best = k;
        int bestCount = -1;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!IsCard(keys[i].place)) continue;
            const Card& twin = board.at(keys[i].place);
            if (twin.number != card.number || twin.suit != card.suit) continue;
            const int count = GetPokerParentCount(board, keys[i].place);
            if (count > bestCount) {
                best = i;
                bestCount = count;
            }
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (i == best || !IsCard(keys[i].place)) continue;
            const Card& twin = board.at(keys[i].place);
            // With two 9s of one suit at the ends of runs of 3 and 1, the second loses its list.
            // The later pass for the surviving 9 finds the same best again.
            if (twin.number == card.number && twin.suit == card.suit) keys[i].null = true;
        }
    }
}

// A card first in two lists stays first in one: the lower kind, else the
// larger tie-break number, else the earlier key.
void HintSearch::OneKeyPerCard(HintPairs& pairs) {
    auto& keys = pairs.keys();
    // Returns the slot itself so that it can be emptied in place; null means the key has nothing
    // left to compare.
    const auto first = [&](std::size_t k) -> int* {
        if (keys[k].null || keys[k].list.empty() || keys[k].list.front() == HintPairs::kNull) return nullptr;
        return &keys[k].list.front();
    };
    for (std::size_t j = 0; j < keys.size(); ++j)
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // Fetched anew for each i, because the step before may have emptied slot j.
            int* fj = first(j);
            int* fi = first(i);
            if (i == j || !fj || !fi) continue;
            const InitPriority& ej = pairs.entry(*fj);
            const InitPriority& ei = pairs.entry(*fi);
            if (ej.currentTF != ei.currentTF) continue;
            // The same 7 offered to two 8s at kind 2, with tie-breaks 4 and 2, stays with the 4.
            // Only front slots are compared.
            if (ej.priorityNumber > ei.priorityNumber) *fj = HintPairs::kNull;
            else if (ej.priorityNumber < ei.priorityNumber) *fi = HintPairs::kNull;
            else if (ej.key_childCount >= ei.key_childCount) *fi = HintPairs::kNull;
            else *fj = HintPairs::kNull;
        }
}
