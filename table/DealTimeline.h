#pragma once
#include "table/DealCue.h"

#include <vector>

// The deal animation as a list of cues in time order, so the scene can run
// it on the game clock and tests can read it as a table of instants.
//
// A new game: stage one from 0.2 s deals positions 103 down to 50 into the
// columns, a card every 0.025 s, each flying 0.2 s; the last landing
// (1.725 s) starts stages two and three together. Stage two turns up the
// column tops 0.035 s apart (0.1 s narrowing, 0.1 s widening) and is Ready
// 0.1 s after the last turn; stage three flies positions 0..49 in five
// stacks of ten to the stock piles in 0.3 s.
class DealTimeline {
public:
    static constexpr double kDealDelay = 0.2;
    static constexpr double kCardSpacing = 0.025;
    static constexpr double kCardFlight = 0.2;
    static constexpr double kTurnSpacing = 0.035;
    static constexpr double kTurnHalf = 0.1;
    static constexpr double kReadyDelay = 0.1;
    static constexpr double kStockFlight = 0.3;
    static constexpr int kColumnCards = 54;
    static constexpr int kColumns = 10;
    static constexpr int kStockPiles = 5;
    static constexpr int kFirstColumn = 13;
    static constexpr int kFirstStock = 8;

    // The whole deal of a new game, from the instant NewGame runs.
    static std::vector<DealCue> NewGame();
    // Each stage from its own start; stage two also ends every stock deal.
    static std::vector<DealCue> DealEffectOneStage(double start);
    static std::vector<DealCue> DealEffectTwoStage(double start);
    static std::vector<DealCue> DealEffectThreeStage(double start);
};
