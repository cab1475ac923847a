/*
 * Resets one record in place; `statistics_style` and `win_number_logic` keep their values.
 */
#include "menus/StatisticsData.h"

#include <limits>

void StatisticsData::RestData() {
    play_number = 0;
    win_number = 0;
    hight_score = 0;
    total_seconds = 0;
    hight_second = std::numeric_limits<int>::max();
    hight_moves = std::numeric_limits<int>::max();
}
