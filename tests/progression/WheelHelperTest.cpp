#include "progression/WheelHelper.h"
#include "support/GameServiceFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::DateTime;

class WheelHelperTest : public spider::testing::GameServiceFixture {};

TEST_F(WheelHelperTest, TheFirstPollOfADayOffersTheWheelWithAFreeSpin) {
    struct Step {
        DateTime when;
        const char* stored;  // wheel_time before the poll; nullptr keeps what is there
        bool rolled;
    };
    const std::vector<Step> steps = {
        {DateTime(2024, 3, 10, 9, 0), nullptr, true},
        {DateTime(2024, 3, 10, 23, 59), nullptr, false},
        {DateTime(2024, 3, 11, 0, 0), nullptr, true},
        // Written by another build in the culture's form: still the same day.
        {DateTime(2024, 3, 11, 8, 0), "3/11/2024 12:00:00 AM", false},
        // A text that no longer reads counts as no day.
        {DateTime(2024, 3, 11, 9, 0), "not a date", true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.when.hour());
        if (step.stored) Record().wheel_time = step.stored;
        Record().remian_video_wheel_number = 2;
        Record().remian_free_wheel_number = 0;
        SetToday(step.when);
        WheelHelper::NewDaily();
        EXPECT_EQ(Record().remian_video_wheel_number, step.rolled ? 5 : 2);
        EXPECT_EQ(Record().remian_free_wheel_number, step.rolled ? 1 : 0);
    }
    EXPECT_EQ(Record().wheel_time, "2024-03-11T00:00:00");
}

TEST_F(WheelHelperTest, FinishedGamesBringTheOfferBackAndWithdrawIt) {
    struct Case {
        int play_number, before, after;
    };
    const std::vector<Case> cases = {
        {3, 4, 4},  // before the fourth game nothing counts
        {4, 0, 1},
        {4, 4, 5},
        {9, 5, 0},  // unused offer: withdrawn for five more games
    };
    for (const Case& c : cases) {
        Record().play_number = c.play_number;
        Record().remian_video_wheel_number = c.before;
        WheelHelper::AddDaily();
        EXPECT_EQ(Record().remian_video_wheel_number, c.after) << c.play_number << " " << c.before;
    }
    WheelHelper::ReastNewDaily();
    EXPECT_EQ(Record().remian_video_wheel_number, 0);
}

}  // namespace
