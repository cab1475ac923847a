#pragma once
#include "table/SendPokerCue.h"

#include <vector>

// A stock deal's flight as cues in time order: the card for column 13 + k
// starts 0.02 k s after the tap and flies 0.2 s; the last landing (0.38 s
// for ten cards) counts the move and starts the finishing stage.
class SendPokerTimeline {
public:
    static constexpr double kCardSpacing = 0.02;
    static constexpr double kCardFlight = 0.2;
    static constexpr int kFirstColumn = 13;

    static std::vector<SendPokerCue> Send_Poker_Effect(int cards = 10);
};
