#pragma once
#include "table/SendPokerCue.h"

#include <vector>

// A stock deal as the table made it: every card already lies on its column
// (links final, face-up flag set) while its view waits in the card layer.
struct SendPokerDeal {
    int pile = -1;                  // the stock pile dealt, 12 down to 8
    std::vector<int> cards;         // places in the card list; cards[k] went to column 13 + k
    std::vector<SendPokerCue> cues; // the flight, from the tap
};
