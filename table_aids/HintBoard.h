#pragma once
#include "table/GameType.h"

#include <array>
#include <cstdint>

class PokerTable;

// The table's cards and piles as plain numbers, read once for a hint search:
// the search walks them many times, and plain arrays keep it fast and free of
// the scene. A place is a card's position (0..103) or a pile's base
// (BasePlace(pile)); on a sound table a card's view hangs under the card or
// base its links name, so the links stand for the view tree.
struct HintBoard {
    static constexpr int kCards = 104;
    static constexpr int kNone = 104;
    static constexpr int kPiles = 23;
    static constexpr int kFirstStock = 8;
    static constexpr int kFirstColumn = 13;
    static constexpr int kBase = 128;

    struct Card {
        std::int8_t number = 0;  // 1 Ace .. 13 King
        std::int8_t suit = 0;    // the suit as the game shows it
        bool face = false;
        bool select = false;
        std::int16_t child = kNone;
        std::int16_t parent = kNone;
        std::int16_t pile = 0;
    };
    std::array<Card, kCards> cards{};
    std::array<std::int16_t, kPiles> first{};  // each base's first card, kNone when empty
    GameType type = GameType::Hard;

    static HintBoard Of(const PokerTable& table);

    static constexpr int BasePlace(int pile) { return kBase + pile; }
    static constexpr bool IsCard(int place) { return place >= 0 && place < kCards; }
    static constexpr bool IsBase(int place) { return place >= kBase && place < kBase + kPiles; }
    static constexpr int PileOfBase(int place) { return place - kBase; }
    const Card& at(int place) const { return cards[static_cast<std::size_t>(place)]; }

    // The pile's last card, or its base when it is empty.
    int Last(int pile) const;
    int Count(int pile) const;
    // The pile a place belongs to.
    int PileOf(int place) const { return IsCard(place) ? at(place).pile : PileOfBase(place); }
};
