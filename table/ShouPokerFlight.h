#pragma once
#include "table/Card.h"
#include "table/ShouPokerCue.h"

#include <vector>

// A completed run on its way to a foundation: the links are already those of
// the foundation (Ace on the base, King on top) while the views fly.
struct ShouPokerFlight {
    // Where the run goes and what it leaves: chosen by the caller, because the
    // wand and auto-complete link a foundation before the flight starts.
    struct Target {
        int foundation = 0;
        Card* below = nullptr;  // the card or pile base the King lay on
    };

    int king = Card::kNone;   // places in the card list
    int source = 0;           // the pile the run left
    int foundation = 0;
    int below = Card::kNone;  // the card the King lay on; kNone: a pile base
    bool belowWasFaceDown = false;
    std::vector<int> run;     // Ace first, King last
    std::vector<ShouPokerCue> cues;
};
