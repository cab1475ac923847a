#pragma once

// One card in the older one-game record.
struct PokerData {
    int index = 0;        // the card's identity
    bool is_face = false;
    int stack_index = 0;  // its pile; -1 in the deal
    int list_index = 0;   // its place in its list
};
