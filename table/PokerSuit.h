#pragma once

// A card's suit; red suits are the odd ones.
enum class PokerSuit : int { Spade = 0, Heart = 1, Club = 2, Diamond = 3 };

constexpr bool IsDefined(PokerSuit suit) { return suit >= PokerSuit::Spade && suit <= PokerSuit::Diamond; }
