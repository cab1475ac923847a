#pragma once
#include "framework/RecordFields.h"

// The statistics of one kind of game (daily challenge, one, two or four suits).
#define STATISTICS_DATA_FIELDS(X)      \
    X(int, statistics_style, 0)        \
    X(int, play_number, 0)             \
    X(int, win_number, 0)              \
    X(int, hight_score, 0)             \
    X(int, hight_second, 0)            \
    X(int, hight_moves, 0)             \
    X(int, total_seconds, 0)           \
    X(int, win_number_logic, 0)

struct StatisticsData {
    SPIDER_RECORD(STATISTICS_DATA_FIELDS)

    // The statistics screen's reset: the counters of this kind start again,
    // the lifetime win count stays. Best time and fewest moves become the
    // largest number, so the next win replaces them.
    void RestData();
};
