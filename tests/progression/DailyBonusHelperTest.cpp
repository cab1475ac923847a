/*
 * Checks the daily bonus: when a day counts as new, how the streak moves on and what a roll-over
 * resets. NewDailyBonus compares today, set through SetToday, with the day kept in daily_ticks.
 * LevelCompleted can queue a step that does the same roll from the step queue, depending on the
 * logical wins of all kinds together. The state lives in the record, apart from the static flag
 * daily_bonus_viewing.
 */
#include "menus/StatisticsHelper.h"
#include "progression/DailyBonusHelper.h"
#include "support/GameServiceFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::DateTime;

class DailyBonusHelperTest : public spider::testing::GameServiceFixture {
protected:
    void RollOn(const DateTime& day) {
        SetToday(day);
        DailyBonusHelper::NewDailyBonus();
    }
    // A missing list becomes an empty one, which never equals seven false flags, so a list that
    // was not written cannot pass as cleared.
    std::vector<bool> Doubled() const { return GameData::Get().daily_is_double.value_or(std::vector<bool>{}); }
};

TEST_F(DailyBonusHelperTest, AFirstStartHasABonusButIsNoReturningPlayer) {
    EXPECT_TRUE(DailyBonusHelper::HasDailyBonus());
    // With no earlier roll-over stored there is a bonus to give, but no earlier day to come back
    // from.
    EXPECT_FALSE(DailyBonusHelper::HasDailyAppStart());
    DailyBonusHelper::NewDailyBonus();
    EXPECT_EQ(Record().play_daily_row, 1);
    EXPECT_EQ(Record().statistics_play_daily, 1);
    EXPECT_FALSE(DailyBonusHelper::HasDailyBonus());
}

TEST_F(DailyBonusHelperTest, TheStreakFollowsTheCalendarDays) {
    struct Step {
        DateTime when;
        int row;
        int rollovers;
        bool doubledCleared;  // all seven doubled flags back to false
    };
    // From day 1 on the 10th: one day at a time to day 7, a new cycle, a
    // second roll the same day, a clock set back, then a missed day.
    const std::vector<Step> steps = {
        {DateTime(2024, 3, 10, 9, 0), 1, 1, true},
        {DateTime(2024, 3, 11, 0, 0), 2, 2, false},
        {DateTime(2024, 3, 12, 23, 59), 3, 3, false},
        {DateTime(2024, 3, 13, 12, 0), 4, 4, false},
        {DateTime(2024, 3, 14, 12, 0), 5, 5, false},
        {DateTime(2024, 3, 15, 12, 0), 6, 6, false},
        {DateTime(2024, 3, 16, 12, 0), 7, 7, false},
        {DateTime(2024, 3, 17, 12, 0), 1, 8, true},
        {DateTime(2024, 3, 17, 20, 0), 1, 8, false},
        {DateTime(2024, 3, 15, 12, 0), 1, 8, false},
        {DateTime(2024, 3, 18, 8, 0), 2, 9, false},
        {DateTime(2024, 3, 20, 8, 0), 1, 10, true},
    };
    // The steps share one record, so each result depends on the steps before it. After day 7 on
    // the 16th, the 17th starts again at 1. The clock set back to the 15th changes nothing, so the
    // 18th still follows the 17th and gives 2. The 20th skips a day and gives 1.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.when.day());
        // All flags are set before each roll so that a clearing shows. They are cleared when a
        // roll starts a new cycle at day 1, not when the row merely stays at 1.
        Record().daily_is_double = std::vector<bool>(7, true);
        Record().daily_reward_collect = true;
        Record().level_easy = false;
        RollOn(step.when);
        EXPECT_EQ(Record().play_daily_row, step.row);
        EXPECT_EQ(Record().statistics_play_daily, step.rollovers);
        EXPECT_EQ(Doubled() == std::vector<bool>(7, false), step.doubledCleared);
    }
}

TEST_F(DailyBonusHelperTest, ARollOverStartsTheDayUncollected) {
    RollOn(DateTime(2024, 3, 10, 9, 0));
    Record().daily_reward_collect = true;
    Record().daily_video_reward_collect = true;
    Record().level_easy = false;
    RollOn(DateTime(2024, 3, 11, 9, 0));
    EXPECT_FALSE(Record().daily_reward_collect);
    EXPECT_FALSE(Record().daily_video_reward_collect);
    EXPECT_TRUE(Record().level_easy);
    // The stored day is midnight, not the 9:00 of the roll, so days compare without their time.
    EXPECT_EQ(Record().daily_ticks, DateTime(2024, 3, 11).ticks());
    EXPECT_FALSE(DailyBonusHelper::HasDailyAppStart());

    // One second into the next day is enough; a full 24 hours since the last roll is not needed.
    SetToday(DateTime(2024, 3, 12, 0, 0, 1));
    EXPECT_TRUE(DailyBonusHelper::HasDailyAppStart());
}

TEST_F(DailyBonusHelperTest, AWinQueuesTheBonusFromTheFifthWinOnADayNotRolledYet) {
    struct Case {
        int wins;
        bool rolledToday;
        bool queued;
    };
    const std::vector<Case> cases = {{4, false, false}, {5, false, true}, {5, true, false}, {9, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wins << " wins" << (c.rolledToday ? ", rolled" : ""));
        MyStackHelper::ClearStack();
        Record().statistics_datas = std::vector<StatisticsData>(4);
        (*Record().statistics_datas)[1].win_number_logic = c.wins;
        // Today is the 10th in this fixture, so ticks of the 10th mean "already rolled" and those
        // of the 9th mean a bonus is due.
        Record().daily_ticks = c.rolledToday ? DateTime(2024, 3, 10).ticks() : DateTime(2024, 3, 9).ticks();
        DailyBonusHelper::LevelCompleted();
        EXPECT_EQ(MyStackHelper::GetStackMethods().size(), c.queued ? 1u : 0u);
    }
}

TEST_F(DailyBonusHelperTest, TheBonusStepRollsTheDayAndLetsTheQueueGoOnWithoutAScreen) {
    Record().statistics_datas = std::vector<StatisticsData>(4);
    (*Record().statistics_datas)[0].win_number_logic = 5;
    Record().daily_ticks = DateTime(2024, 3, 9).ticks();
    Record().play_daily_row = 3;
    DailyBonusHelper::LevelCompleted();
    bool after = false;
    MyStackHelper::AppendStack([&] { return after = true; });
    MyStackHelper::UpdateStack();
    // The last roll was yesterday with the streak at 3, so the queued step carries it on to 4.
    EXPECT_EQ(Record().play_daily_row, 4);
    EXPECT_TRUE(DailyBonusHelper::daily_bonus_viewing);
    EXPECT_TRUE(after);  // no bonus screen to wait for
    // The flag is static and not part of the record, so it is put back by hand to keep it from
    // reaching later tests.
    DailyBonusHelper::daily_bonus_viewing = false;
}

}  // namespace
