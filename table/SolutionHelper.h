#pragma once
#include "table/SolitaireStart.h"

#include "engine/core/DateTime.h"

// The deal sources of the older seven-pile game.
class SolutionHelper {
public:
    // The daily-challenge deal record of the day: flagged as a challenge of
    // that day, one-card draw. The deal itself is not filled in yet.
    static SolitaireStart DailySolitaireStart(const engine::DateTime& date_time);
};
