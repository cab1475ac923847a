/*
 * Extends a partial board text until it accounts for the whole deck. It counts the copies of each
 * rank and suit, takes off the cards the text names, and deals out the rest, first as short runs
 * on unnamed columns and then in piles numbered from 0.
 */
#include "support/HintBoardText.h"

#include "support/TableBoard.h"

#include "table/Poker.h"
#include "table/PokerTable.h"

#include <map>
#include <set>
#include <sstream>

namespace spider::test {

std::string CompleteBoard(GameType type, const std::string& text) {
    std::map<std::pair<int, int>, int> left;
    for (int v = 0; v < PokerTable::kCards; ++v)
        left[{Poker::NumberOf(v), static_cast<int>(Poker::SuitOf(v, type))}] += 1;
    std::set<int> named;
    std::stringstream piles(text);
    for (std::string part; std::getline(piles, part, '|');) {
        // std::stoi skips leading blanks, so the space after a bar does no harm.
        named.insert(std::stoi(part.substr(0, part.find(':'))));
        std::stringstream cards(part.substr(part.find(':') + 1));
        for (std::string token; cards >> token;) {
            if (token[0] == '#') token.erase(0, 1);
            const int suit = static_cast<int>(kSuits.find(token.back()));
            token.pop_back();
            for (int n = 1; n <= 13; ++n)
                if (token == kRanks[n]) left[{n, suit}] -= 1;
        }
    }
    std::string board = text;
    for (int column = PokerTable::kFirstColumn; column < PokerTable::kPiles; ++column) {
        if (named.count(column)) continue;
        for (int suit = 0; suit < 4; ++suit) {
            // The first suit with all three cards left supplies the run; if there is none, the
            // column stays empty. Counts below zero, from cards named too often, are treated as
            // none left.
            if (left[{13, suit}] < 1 || left[{12, suit}] < 1 || left[{11, suit}] < 1) continue;
            board += " | " + std::to_string(column) + ":";
            for (int n = 13; n >= 11; --n) {
                left[{n, suit}] -= 1;
                board += std::string(" ") + kRanks[n] + kSuits[static_cast<std::size_t>(suit)];
            }
            break;
        }
    }
    int placed = 0;
    for (auto& [card, count] : left)
        for (; count > 0; --count, ++placed) {
            // A new pile opens every 13 cards: card 0 starts pile 0, card 13 pile 1. The map is
            // ordered by rank before suit, so these piles are not suit runs.
            if (placed % 13 == 0) board += " | " + std::to_string(placed / 13) + ":";
            board += std::string(" ") + kRanks[card.first] + kSuits[static_cast<std::size_t>(card.second)];
        }
    return board;
}

}  // namespace spider::test
