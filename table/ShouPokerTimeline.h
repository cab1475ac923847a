#pragma once
#include "table/ShouPokerCue.h"

#include <vector>

// A run's flight to its foundation as cues in time order: the card j counted
// from the Ace waits (13 - length + j) 0.05 s and flies 0.2 s, so a full
// run's King lands at 0.8 s, which is the landing. A won game's effects come
// kWinDelay after that landing.
class ShouPokerTimeline {
public:
    static constexpr double kCardSpacing = 0.05;
    static constexpr double kCardFlight = 0.2;
    static constexpr double kWinDelay = 0.2;
    static constexpr int kRun = 13;

    static std::vector<ShouPokerCue> Auto_Shou_Poker_Effect(int runLength = kRun);
};
