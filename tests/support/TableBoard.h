#pragma once
#include "table/GameType.h"
#include "table/PokerTable.h"

#include <array>
#include <string>
#include <string_view>

namespace spider::test {

constexpr std::array<const char*, 14> kRanks{"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
constexpr std::string_view kSuits = "shcd";

// Lays a table out from text, pile by pile from the base up:
//   "13: #5h Ks Qs | 14: 9h | 12: 3s 4s"
// A card is its rank (A 2..10 J Q K) and suit (s h c d), face up unless it
// starts with '#'. Piles not named are empty, but for the cards left over:
// they lie face down on the lowest stock pile the text does not name. The
// cards take identities that show what is named under the game type; the
// record restarts and the state is Gaming.
void LayOutBoard(PokerTable& table, GameType type, std::string_view text);
// The pile as the text above writes it.
std::string PileText(const PokerTable& table, int pile);

}  // namespace spider::test
