#include "table/SolutionHelper.h"

SolitaireStart SolutionHelper::DailySolitaireStart(const engine::DateTime& date_time) {
    SolitaireStart start;
    start.daily_challenges = true;
    start.three_hand_mode_setting = false;
    start.daily_challenge_date = date_time;
    return start;
}
