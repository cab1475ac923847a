#pragma once
#include "table/PokerData.h"

// One played step in the older one-game record: the card before and after.
struct GameStep {
    bool is_shou = false;          // the step collected a run
    bool old_parent_face = false;  // the card under the moved one was face up
    PokerData OldStep;
    PokerData CurrentStep;
};
