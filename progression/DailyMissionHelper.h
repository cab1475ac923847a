#pragma once
#include "progression/DailyMissionConfig.h"
#include "progression/DailyMissionData.h"
#include "progression/DailyMissionRewardConfig.h"

#include <string_view>
#include <vector>

// The daily missions: each calendar day of the game clock a fresh set is
// drawn from "mission_config.csv", one per mission row; wins (and a video
// for one type) advance them, never past their targets.
class DailyMissionHelper {
public:
    static constexpr const char* string_win_random_game = "win_random_game";
    static constexpr const char* string_win_daily_challenge = "win_daily_challenge";
    static constexpr const char* string_win_game_or_watch_video = "win_game_or_watch_video";

    // The table as read: points per mission, tiers and mission rows.
    struct Table {
        int mission_reward_number = 0;
        std::vector<DailyMissionRewardConfig> daily_mission_reward_configs;
        std::vector<DailyMissionConfig> daily_mission_configs;
    };
    static Table ReadTable(std::string_view text);

    // The day roll: new missions on any other day than the stored one.
    static void NewDailyMission();
    static void ViewMission();
    // After a win: the missions step, when a completion has not been shown yet.
    static void LevelCompleted();
    static void MissionWinRandomGame();
    static void MissionWinDailyChallenge();
    static void MissionWatchVideo();

    // Some mission is complete and its completion not shown yet.
    static bool HasUnshownCompletion();

private:
    static const Table& Loaded();
    static DailyMissionData* First(std::string_view mission_type);
    static void Advance(std::string_view mission_type);
};
