/*
 * Turns the way a pile's cards lie into shadow sizes. MeasureCards gathers the counts and local y
 * values from the view tree, and the overloads that take a Transform feed them into the plain
 * number formulas. Steps down the pile are negative, so subtracting them lengthens the shadow.
 */
#include "table_aids/ShadowSizes.h"

#include "table/Poker.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace {

const Poker* FaceDownCard(const engine::Transform* t) {
    const Poker* card = t->GetComponent<Poker>();
    return card && !card->is_face ? card : nullptr;
}

}  // namespace

float ShadowSizes::ColumnHeight(int n, int a, float s, float mb, bool isFlip) {
    if (isFlip) return n == 1 ? 0.0f : kCardHeight - mb * float(a - 2);
    const int d = std::max(0, n - a - 1);
    // With n = 5, a = 2, s = -30 and mb = -10, d is 2 and the height is 165 + 60 + 20 = 245.
    if (d >= 1) return kCardHeight - s * float(d) - mb * float(a);
    return kCardHeight - mb * float(n - 1);
}

float ShadowSizes::DragStartHeight(int n, int a, float y1, float yl, float mb) {
    if (n == 0) return 0.0f;
    if (a == 0) return kCardHeight - y1 * float(n - 1);
    if (n == 1) return kCardHeight;
    // When all n cards are face down the last factor is -1, which takes one step back: n = a = 3
    // with both steps at -10 gives 165 + 30 - 10 = 185, one card and two steps.
    return kCardHeight - mb * float(a) - yl * float(n - a - 1);
}

float ShadowSizes::RunHeight(int k, float y) { return k == 0 ? kCardHeight : kCardHeight - y * float(k); }

float ShadowSizes::StockWidth(int m) { return kStockWidth + kStockStep * float(m - 1); }

float ShadowSizes::StockX(bool leftHand) { return leftHand ? -kStockX : kStockX; }

float ShadowSizes::StockPivotX(bool leftHand) { return leftHand ? 0.0f : 1.0f; }

float ShadowSizes::FoundationWidth(int f) { return kFoundationWidth + kFoundationStep * float(f - 1); }

int ShadowSizes::GetRealBackPokerCount(const engine::Transform* t) {
    int count = FaceDownCard(t) ? 1 : 0;
    for (bool found = true; found;) {
        found = false;
        // Each find moves t one level down, so the count stops at the first level without a
        // face-down child. The break must follow the change of t, as this loop still runs over the
        // old t's children.
        for (const engine::Transform* child : t->children())
            if (FaceDownCard(child)) {
                ++count;
                t = child;
                found = true;
                break;
            }
    }
    return count;
}

ShadowSizes::Measure ShadowSizes::MeasureCards(const engine::Transform* t) {
    const std::vector<Poker*> cards = t->GetComponentsInChildren<Poker>(true);
    Measure m;
    m.n = static_cast<int>(cards.size());
    m.a = GetRealBackPokerCount(t);
    auto y = [&](int i) { return i >= 0 && i < m.n ? cards[i]->transform()->localPosition().y : 0.0f; };
    m.second = y(1);
    m.secondFaceUp = m.n - m.a >= 2 ? y(m.a + 1) : 0.0f;
    m.last = m.n > 0 ? y(m.n - 1) : 0.0f;
    return m;
}

float ShadowSizes::ColumnHeight(const engine::Transform* base, float mb, bool isFlip) {
    const Measure m = MeasureCards(base);
    return ColumnHeight(m.n, m.a, m.secondFaceUp, mb, isFlip);
}

float ShadowSizes::DragStartHeight(const engine::Transform* base, float mb) {
    const Measure m = MeasureCards(base);
    return DragStartHeight(m.n, m.a, m.second, m.last, mb);
}

float ShadowSizes::RunHeight(const engine::Transform* card) {
    const Measure m = MeasureCards(card);
    return RunHeight(std::max(0, m.n - 1), m.last);
}
