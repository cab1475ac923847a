#pragma once

// The seven-day login bonus: once per calendar day of the game clock the
// streak moves on (1 to 7, then a new cycle), and after a win the bonus popup
// may be queued.
class DailyBonusHelper {
public:
    // The day roll-over; nothing when today (or a later day) is stored already.
    static void NewDailyBonus();
    // Today has not been rolled over yet.
    static bool HasDailyBonus();
    // A returning player on a new day.
    static bool HasDailyAppStart();
    static void ViewDailyBonus();
    // After a win: the bonus step, when today has not been rolled over and
    // more than four games have been won in all.
    static void LevelCompleted();

    static inline bool daily_bonus_viewing = false;
};
