#pragma once
#include "table/GameConfig.h"

namespace engine {
class Transform;
}

// The sizes of the table's shadows in the portrait layout, worked out from
// the cards as they lie. A pile's shadow covers exactly its cards: one card
// height (165) plus the steps between them.
class ShadowSizes {
public:
    static constexpr float kCardHeight = GameConfig::Shadow_Vertical_Height;  // one card's shadow
    static constexpr float kCardWidth = GameConfig::Shadow_Vertical_Weight;
    static constexpr float kStockWidth = 118.0f;  // one stock pile, then each further one
    static constexpr float kStockStep = 22.0f;
    static constexpr float kStockX = 60.0f;       // anchored x, negative for the left hand
    static constexpr float kFoundationWidth = 119.0f;
    static constexpr float kFoundationStep = 35.0f;

    // A column's shadow for n cards of which the first a are face down; s is
    // the local y of the second face-up card (the face-up step as it lies,
    // negative; 0 when fewer than two cards are face up), mb the face-down step
    // (negative). isFlip: the top card is turning.
    static float ColumnHeight(int n, int a, float s, float mb, bool isFlip);
    // The pile's shadow when a drag starts, after the run left it: y1 the local
    // y of its second card, yl that of its last card (0 when missing).
    static float DragStartHeight(int n, int a, float y1, float yl, float mb);
    // A picked-up card's shadow with k cards on it, y the local y of the last one.
    static float RunHeight(int k, float y);
    // The stock's shadow for m piles that hold cards (m >= 1) and its anchored x.
    static float StockWidth(int m);
    static float StockX(bool leftHand);
    static float StockPivotX(bool leftHand);
    // The foundation strip's shadow for f foundations that hold cards (f >= 1).
    static float FoundationWidth(int f);

    // The face-down cards at the bottom of t: t itself when it is a face-down
    // card, then its first face-down child, and so on.
    static int GetRealBackPokerCount(const engine::Transform* t);

    // What the column and drag formulas read, measured in t's view subtree.
    struct Measure {
        int n = 0;         // cards under t (t included when it is a card)
        int a = 0;         // face-down count
        float second = 0;  // local y of the second card, 0 when n < 2
        float secondFaceUp = 0;  // local y of the card at position a + 1, 0 when n - a < 2
        float last = 0;    // local y of the last card, 0 when n == 0
    };
    static Measure MeasureCards(const engine::Transform* t);
    // The formulas applied to t as its cards lie.
    static float ColumnHeight(const engine::Transform* base, float mb, bool isFlip);
    static float DragStartHeight(const engine::Transform* base, float mb);
    static float RunHeight(const engine::Transform* card);
};
