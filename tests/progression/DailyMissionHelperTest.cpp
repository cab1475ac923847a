/*
 * Checks the daily missions from the table text to the popup step. ReadTable turns the text into
 * points, reward tiers and mission rows; NewDailyMission draws the day's missions from them into
 * the record. The Mission... calls then advance current_number towards mission_number.
 * LevelCompleted queues a step only while a completed mission has not been shown, so tests draw
 * the missions first, then advance them, then look at the queue.
 */
#include "progression/DailyMissionHelper.h"
#include "support/GameServiceFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::DateTime;

// The table every test here loads: one mission per row, fixed targets.
constexpr const char* kTable =
    "mission_reward_number,10\n"
    "mission_number,booster_coins\n"
    "10,20\n"
    "20,30\n"
    "30,50\n"
    "mission_type,mission_numbers\n"
    "win_random_game,3\n"
    "win_daily_challenge,1\n"
    "win_game_or_watch_video,2\n";

class DailyMissionHelperTest : public spider::testing::GameServiceFixture {
protected:
    void SetUp() override {
        GameServiceFixture::SetUp();
        LoadPack("config.assetbundle", {{"assets/builds/config/mission_config.csv", kTable}});
    }
    // Valid only after NewDailyMission has filled the list; neither the optional nor the index is
    // checked.
    DailyMissionData& Mission(std::size_t i) { return (*Record().daily_mission_datas)[i]; }
    std::vector<int> Progress() {
        std::vector<int> out;
        for (const auto& m : *Record().daily_mission_datas) out.push_back(m.current_number);
        return out;
    }
};

TEST(DailyMissionTableTest, LinesAreReadByTheirNumbers) {
    struct Case {
        const char* text;
        int points;
        std::vector<std::pair<int, int>> tiers;
        std::vector<std::pair<std::string, std::vector<int>>> rows;
    };
    // The place of a line decides its meaning: the first holds the points in its second column,
    // the third to fifth the tiers, the seventh to ninth the missions. The second and sixth are
    // passed over, whatever they say. A number that does not read gives 0, so "30,x" becomes the
    // tier 30 with 0 coins. A row without a comma keeps its carriage return in the type.
    const std::vector<Case> cases = {
        // Carriage returns and trailing blanks do not disturb the numbers;
        // only positive candidates count, in column order.
        {"p,10\r\nh\r\n10 ,20\r\n20,30\r\n30,x\r\nh\r\nwin_random_game,2,0,4 \r\nwin_daily_challenge,-1,1\r\n"
         "win_game_or_watch_video\r\n",
         10,
         {{10, 20}, {20, 30}, {30, 0}},
         {{"win_random_game", {2, 4}}, {"win_daily_challenge", {1}}, {"win_game_or_watch_video\r", {}}}},
        // Empty lines keep their place; lines after the ninth are not read.
        {"p,5\n\n5,1\n\n15,3\n\nwin_random_game,1\n\nwin_daily_challenge,7\nextra,9\n",
         5,
         {{5, 1}, {0, 0}, {15, 3}},
         {{"win_random_game", {1}}, {"", {}}, {"win_daily_challenge", {7}}}},
        // A short table gives what its lines hold (the last line feed ends an
        // empty line); no second column, no points.
        {"points\nh\n10,20\n", 0, {{10, 20}, {0, 0}}, {}},
        {"", 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto table = DailyMissionHelper::ReadTable(c.text);
        EXPECT_EQ(table.mission_reward_number, c.points);
        // The sizes must match before the loop, which indexes both lists; a failed ASSERT ends the
        // test here instead of reading past the end.
        ASSERT_EQ(table.daily_mission_reward_configs.size(), c.tiers.size());
        for (std::size_t i = 0; i < c.tiers.size(); ++i) {
            EXPECT_EQ(table.daily_mission_reward_configs[i].mission_number, c.tiers[i].first);
            EXPECT_EQ(table.daily_mission_reward_configs[i].booster_coins, c.tiers[i].second);
        }
        ASSERT_EQ(table.daily_mission_configs.size(), c.rows.size());
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(table.daily_mission_configs[i].mission_type, c.rows[i].first);
            EXPECT_EQ(table.daily_mission_configs[i].mission_numbers, c.rows[i].second);
        }
    }
}

TEST_F(DailyMissionHelperTest, MissionsAreDrawnAnewOnAnyOtherDay) {
    DailyMissionHelper::NewDailyMission();
    ASSERT_TRUE(Record().daily_mission_datas);
    ASSERT_EQ(Record().daily_mission_datas->size(), 3u);
    EXPECT_EQ(Mission(0).mission_type, "win_random_game");
    // The row offers 3 as its one candidate, so the draw has a fixed result.
    EXPECT_EQ(Mission(0).mission_number, 3);
    EXPECT_EQ(Record().daily_mission_ticks, DateTime(2024, 3, 10).ticks());

    struct Step {
        DateTime when;
        bool rolled;
    };
    // Any day other than the stored one draws again, earlier days included. This differs from the
    // daily bonus, where a clock set back changes nothing. Later hours of the same day leave the
    // missions alone.
    const std::vector<Step> steps = {
        {DateTime(2024, 3, 10, 23, 59), false},
        {DateTime(2024, 3, 9, 12, 0), true},  // the clock set back
        {DateTime(2024, 3, 9, 13, 0), false},
        {DateTime(2024, 3, 11, 0, 0), true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.when.day());
        // Progress and the viewed mark are set before each step, so a new draw shows as 0 and
        // false, and a day that stays keeps 2 and true.
        Mission(0).current_number = 2;
        Record().daily_mission_view = true;
        SetToday(step.when);
        DailyMissionHelper::NewDailyMission();
        EXPECT_EQ(Mission(0).current_number, step.rolled ? 0 : 2);
        EXPECT_EQ(Record().daily_mission_view, !step.rolled);
    }
}

TEST_F(DailyMissionHelperTest, WinsAdvanceTheFirstMissionOfEachTypeUpToItsTarget) {
    DailyMissionHelper::NewDailyMission();
    // A won challenge counts for all three types.
    DailyMissionHelper::MissionWinDailyChallenge();
    // The two calls together move each mission by one, not by two, so the result is 1, 1, 1.
    DailyMissionHelper::MissionWinRandomGame();
    EXPECT_EQ(Progress(), (std::vector<int>{1, 1, 1}));
    for (int i = 0; i < 5; ++i) {
        DailyMissionHelper::MissionWinDailyChallenge();
        DailyMissionHelper::MissionWinRandomGame();
    }
    // Six rounds would reach 6 without a limit; each mission stops at its target of 3, 1 and 2.
    EXPECT_EQ(Progress(), (std::vector<int>{3, 1, 2}));
}

TEST_F(DailyMissionHelperTest, AVideoCompletesItsMissionAtOnce) {
    DailyMissionHelper::NewDailyMission();
    DailyMissionHelper::MissionWatchVideo();
    // The third mission jumps from 0 to its target of 2 with a single video, while the other two
    // do not move.
    EXPECT_EQ(Progress(), (std::vector<int>{0, 0, 2}));
}

TEST_F(DailyMissionHelperTest, OnlyAnUnshownCompletionCallsForThePopup) {
    DailyMissionHelper::NewDailyMission();
    EXPECT_FALSE(DailyMissionHelper::HasUnshownCompletion());
    // One challenge completes the second mission, whose target is 1. The others stand at 1 of 3
    // and 1 of 2, so this is the one completion to show.
    DailyMissionHelper::MissionWinDailyChallenge();
    EXPECT_TRUE(DailyMissionHelper::HasUnshownCompletion());
    // Raising view_number to the current number marks the completion as shown.
    Mission(1).view_number = 1;  // the popup showed it
    EXPECT_FALSE(DailyMissionHelper::HasUnshownCompletion());
    // A mission without candidates counts as complete, but was never unshown.
    Record().daily_mission_datas->push_back(DailyMissionData{"win_random_game", 0, 0, 0});
    EXPECT_FALSE(DailyMissionHelper::HasUnshownCompletion());
}

TEST_F(DailyMissionHelperTest, ACompletionNotShownYetQueuesTheMissionsStep) {
    DailyMissionHelper::NewDailyMission();
    // One win completes nothing: the first mission is only at 1 of 3. The queue therefore stays
    // empty until the challenge below completes the second mission.
    DailyMissionHelper::MissionWinRandomGame();
    DailyMissionHelper::LevelCompleted();
    EXPECT_TRUE(MyStackHelper::GetStackMethods().empty());
    DailyMissionHelper::MissionWinDailyChallenge();
    DailyMissionHelper::LevelCompleted();
    ASSERT_EQ(MyStackHelper::GetStackMethods().size(), 1u);
    MyStackHelper::UpdateStack();
    // The step itself sets the viewed mark when it runs, not LevelCompleted when it queues it.
    EXPECT_TRUE(Record().daily_mission_view);
    EXPECT_TRUE(MyStackHelper::GetStackMethods().empty());
}

}  // namespace
