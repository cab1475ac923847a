/*
 * Derives a card's rank and suit from its identity number and the current game type, and stores
 * its links to neighbouring cards.
 */
#include "table/Poker.h"

#include "framework/GameData.h"

namespace {

// A card's place 0..51 within its pack.
int PlaceInPack(int v) { return v > 51 ? v - 52 : v; }

}  // namespace

// Needs no pack adjustment because 52 is a multiple of 13: 51 gives 13, 52 gives 1.
int Poker::NumberOf(int v) { return v % 13 + 1; }

PokerSuit Poker::SuitInGame(PokerSuit suit, GameType type) {
    switch (type) {
        case GameType::Simple:
            return PokerSuit::Spade;
        case GameType::Normal:
            return suit == PokerSuit::Heart || suit == PokerSuit::Diamond ? PokerSuit::Heart : PokerSuit::Spade;
        case GameType::Hard:
            break;
    }
    return suit;
}

PokerSuit Poker::SuitOf(int v, GameType type) {
    // Relies on the order of PokerSuit: v = 70 is place 18, and 18 / 13 selects value 1.
    return SuitInGame(static_cast<PokerSuit>(PlaceInPack(v) / 13), type);
}

void Poker::SetIndex(int v) {
    pokerNumber = NumberOf(v);
    pokerSuit = SuitOf(v, GameData::Get().gameType);
    index = v;
}

void Poker::InitSetPokerImage() { pokerSuit = SuitInGame(pokerSuit, GameData::Get().gameType); }

void Poker::SetThreeIndex(int parentIndex, int currentIndex, int childIndex) {
    parent_index = parentIndex;
    current_Stack_index_i = currentIndex;
    if (childIndex != -1) child_index = childIndex;
}
