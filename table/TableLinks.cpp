/*
 * Checks a table's links in two passes: first that the numbers are in range, then that the chains
 * they form are whole. The walk follows child links up from each base and compares parent and pile
 * on the way. It stops at the first fault and returns it as text.
 */
#include "table/TableLinks.h"

namespace {

bool IsLink(int v) { return v >= 0 && v <= TableLinks::kNone; }

std::string CardText(int k) { return "card " + std::to_string(k); }
std::string PileText(int p) { return "pile " + std::to_string(p); }

}  // namespace

std::string TableLinks::Problem() const {
    for (int k = 0; k < kCards; ++k) {
        const Entry& e = cards[k];
        // Ranges come first because the walk below uses these numbers as array indexes unchecked.
        if (!IsLink(e.child) || !IsLink(e.parent)) return CardText(k) + " has a link outside 0..104";
        if (e.pile < 0 || e.pile >= kPiles) return CardText(k) + " names " + PileText(e.pile) + ", outside 0..22";
    }
    std::array<bool, kCards> seen{};
    int reached = 0;
    for (int p = 0; p < kPiles; ++p) {
        if (!IsLink(piles[p])) return PileText(p) + " has a first card outside 0..104";
        int below = kNone;
        // Each card is reached at most once, so a cycle stops the walk too.
        for (int c = piles[p]; c != kNone; below = c, c = cards[c].child) {
            if (seen[c]) return CardText(c) + " is reached twice (again from " + PileText(p) + ")";
            seen[c] = true;
            ++reached;
            // If pile 3 starts at card 10 with child 11, card 10 must name 104 as parent and card
            // 11 must name 10.
            if (cards[c].parent != below)
                return CardText(c) + " of " + PileText(p) + " lies on " + (below == kNone ? "the base" : CardText(below)) +
                       " but names " + std::to_string(cards[c].parent) + " as the card below";
            if (cards[c].pile != p) return CardText(c) + " lies on " + PileText(p) + " but names " + PileText(cards[c].pile);
        }
    }
    if (reached == kCards) return "";
    for (int k = 0; k < kCards; ++k)
        if (!seen[k]) return CardText(k) + " lies on no pile";
    return "";
}
