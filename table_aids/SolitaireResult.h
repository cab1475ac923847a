/*
 * Keeps each field's type, name and default in one list, from which SPIDER_RECORD builds
 * SolitaireResult, so a new field is added to the list alone.
 */
#pragma once
#include "framework/RecordFields.h"

// The result of one won game.
#define SOLITAIRE_RESULT_FIELDS(X)            \
    X(bool, three_hand_mode_setting, false)   \
    X(bool, level_completed, false)           \
    X(int, play_moves, 0)                     \
    X(int, play_second, 0)                    \
    X(int, play_score, 0)                     \
    X(bool, level_debug, false)               \
    X(bool, daily_challenges, false)

struct SolitaireResult {
    SPIDER_RECORD(SOLITAIRE_RESULT_FIELDS)
};
