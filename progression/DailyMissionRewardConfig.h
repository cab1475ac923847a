#pragma once

// One reward tier of the missions' points bar.
struct DailyMissionRewardConfig {
    int mission_number = 0;  // points needed
    int booster_coins = 0;   // coins paid
};
