#pragma once
#include <array>
#include <string>

// The links of a whole table as plain numbers: what the saved table stores
// and what the live cards hold. One check of the pile chains serves both.
struct TableLinks {
    static constexpr int kCards = 104;
    static constexpr int kPiles = 23;
    static constexpr int kNone = 104;

    struct Entry {
        int child = kNone;
        int parent = kNone;
        int pile = 0;
    };
    std::array<Entry, kCards> cards{};
    std::array<int, kPiles> piles{};  // each base's first card, kNone when empty

    TableLinks() { piles.fill(kNone); }

    // "" when every pile is a chain from its base (each card names the card
    // below it, or none for the first, and carries the pile's number), the
    // chains end, and together they hold every card exactly once; otherwise
    // what is wrong, first found first.
    std::string Problem() const;
};
