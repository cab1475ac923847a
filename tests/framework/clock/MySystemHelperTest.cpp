#include "ClockFixture.h"

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "framework/MySystemHelper.h"

using engine::DateTime;
using engine::TimeSpan;
using spider::testing::LoadPack;

namespace {

class MySystemHelperTest : public spider::testing::ClockFixture {
protected:
    void LoadFloor(const std::string& text) {
        LoadPack("local.assetbundle", {{"assets/builds/local/development_date.txt", text}});
    }
};

// The device said 23:59 when the game started; from then on only the
// real-time counter moves the clock: across midnight, through a paused game,
// and not when the device's own clock jumps days.
TEST_F(MySystemHelperTest, StartsAtTheDeviceTimeAndThenFollowsOnlyTheRealTimeCounter) {
    EXPECT_EQ(MySystemHelper::Now(), DateTime(2024, 3, 10, 23, 59, 0));
    EXPECT_EQ(MySystemHelper::UtcNow(), DateTime(2024, 3, 10, 21, 59, 0));
    struct Instant {
        double step;
        bool deviceJumpsThreeDays;
        float timeScale;
        DateTime now;
    };
    const Instant instants[] = {
        {30, false, 1, DateTime(2024, 3, 10, 23, 59, 30)},
        {30, false, 1, DateTime(2024, 3, 11, 0, 0, 0)},
        {0.25, true, 1, DateTime(2024, 3, 11, 0, 0, 0, 250)},
        {60, false, 0, DateTime(2024, 3, 11, 0, 1, 0, 250)},
        {86400, true, 1, DateTime(2024, 3, 12, 0, 1, 0, 250)},
    };
    for (const Instant& at : instants) {
        if (at.deviceJumpsThreeDays) device.Advance(TimeSpan(3, 0, 0, 0));
        engine::Time::setTimeScale(at.timeScale);
        Step(at.step);
        EXPECT_EQ(MySystemHelper::Now(), at.now) << "after a step of " << at.step;
        EXPECT_EQ(MySystemHelper::UtcNow(), at.now - TimeSpan(2, 0, 0));
    }
}

TEST_F(MySystemHelperTest, LandsOnWholeMilliseconds) {
    MySystemHelper::Now();
    Step(0.0004);
    EXPECT_EQ(MySystemHelper::Now(), DateTime(2024, 3, 10, 23, 59, 0, 0));
    Step(0.0002);
    EXPECT_EQ(MySystemHelper::Now(), DateTime(2024, 3, 10, 23, 59, 0, 1));
}

// A device set before the build's date starts the clock on that date, and
// it advances from there; the UTC clock starts at the date's UTC instant.
TEST_F(MySystemHelperTest, NeverStartsBeforeTheDevelopmentDate) {
    LoadFloor("2025-12-01 00:00:00\n");
    device.SetLocal(DateTime(2024, 1, 1, 9, 0, 0));
    EXPECT_EQ(MySystemHelper::Now(), DateTime(2025, 12, 1));
    EXPECT_EQ(MySystemHelper::DevelopmentDate(), DateTime(2025, 12, 1));
    Step(90);
    EXPECT_EQ(MySystemHelper::Now(), DateTime(2025, 12, 1, 0, 1, 30));
    EXPECT_EQ(MySystemHelper::UtcNow(), DateTime(2025, 11, 30, 22, 1, 30));
}

TEST_F(MySystemHelperTest, ADeviceAfterTheDevelopmentDateKeepsItsOwnTime) {
    LoadFloor("2024-03-01 00:00:00");
    EXPECT_EQ(MySystemHelper::Now(), DateTime(2024, 3, 10, 23, 59, 0));
}

// The clock is first read before the pack holding its floor is loaded (the
// splash loads it): the floor still applies once the pack is there, counted
// from the start as if it had been known then.
TEST_F(MySystemHelperTest, AFloorWhosePackLoadsAfterTheFirstReadingStillApplies) {
    device.SetLocal(DateTime(2024, 1, 1, 9, 0, 0));
    EXPECT_EQ(MySystemHelper::Now(), DateTime(2024, 1, 1, 9, 0, 0));
    Step(10);
    LoadFloor("2025-12-01 00:00:00");
    Step(5);
    EXPECT_EQ(MySystemHelper::Now(), DateTime(2025, 12, 1, 0, 0, 15));
    EXPECT_EQ(MySystemHelper::UtcNow(), DateTime(2025, 11, 30, 22, 0, 15));
}

TEST_F(MySystemHelperTest, AFloorTextThatIsNoDateRemovesTheFloor) {
    LoadFloor("soon");
    device.SetLocal(DateTime(2024, 1, 1, 9, 0, 0));
    EXPECT_EQ(MySystemHelper::Now(), DateTime(2024, 1, 1, 9, 0, 0));
    EXPECT_EQ(MySystemHelper::DevelopmentDate(), DateTime::MinValue());
}

// The testers' clock shift: days, hours and minutes forward or back, and
// the reset, on a clock that goes on running meanwhile.
TEST_F(MySystemHelperTest, TheServerOffsetShiftsTheClockUntilReset) {
    MySystemHelper::Now();
    struct Shift {
        TimeSpan adjust;
        bool reset;
        DateTime now;
    };
    const Shift shifts[] = {
        {TimeSpan(1, 0, 0, 0), false, DateTime(2024, 3, 11, 23, 59, 1)},
        {TimeSpan(1, 0, 0, 0), false, DateTime(2024, 3, 12, 23, 59, 2)},
        {-TimeSpan(0, 3, 0, 0), false, DateTime(2024, 3, 12, 20, 59, 3)},
        {TimeSpan(0, 0, 10, 0), false, DateTime(2024, 3, 12, 21, 9, 4)},
        {TimeSpan(), true, DateTime(2024, 3, 10, 23, 59, 5)},
    };
    for (const Shift& shift : shifts) {
        Step(1);
        if (shift.reset) MySystemHelper::RestServerTime();
        else MySystemHelper::AdjustServerTime(shift.adjust);
        EXPECT_EQ(MySystemHelper::Now(), shift.now);
        EXPECT_EQ(MySystemHelper::UtcNow(), shift.now - TimeSpan(2, 0, 0));
    }
}

}  // namespace
