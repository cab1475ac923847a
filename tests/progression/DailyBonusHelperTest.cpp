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
    std::vector<bool> Doubled() const { return GameData::Get().daily_is_double.value_or(std::vector<bool>{}); }
};

TEST_F(DailyBonusHelperTest, AFirstStartHasABonusButIsNoReturningPlayer) {
    EXPECT_TRUE(DailyBonusHelper::HasDailyBonus());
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
    for (const Step& step : steps) {
        SCOPED_TRACE(step.when.day());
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
    EXPECT_EQ(Record().daily_ticks, DateTime(2024, 3, 11).ticks());
    EXPECT_FALSE(DailyBonusHelper::HasDailyAppStart());

    SetToday(DateTime(2024, 3, 12, 0, 0, 1));
    EXPECT_TRUE(DailyBonusHelper::HasDailyAppStart());
}

}  // namespace
