#pragma once
#include <vector>

class Poker;
class PokerTable;

// Links a whole run straight onto a foundation, as a collection leaves it:
// the Ace on the base, the King on top. The wand and auto-complete link
// their run before its flight, so the table stays sound (and saves sound)
// while the views still move; the flight then finds the same links.
class FoundationRun {
public:
    static constexpr int kFoundations = 8;
    static constexpr int kRun = 13;

    // The first foundation 0..7 with no card; -1 when all hold cards.
    static int FirstEmpty(const PokerTable& table);
    // `kingFirst` (King .. Ace) becomes the foundation's pile. Each card
    // must already be out of its old chain (the caller closes the gaps).
    static void Link(PokerTable& table, const std::vector<Poker*>& kingFirst, int foundation);
};
