/*
 * Checks the local notifications the game schedules by reading back the list kept by the fixture's
 * platform service. One path is a direct call that fills thirty evenings at once; the other is a
 * helper that works across frames, so its tests move time on with Step. The expected times count
 * from the fixture's device clock, which stands at 9:00 on 2024-03-10 unless a test moves it with
 * SetToday.
 */
#include "services/DeviceNotification.h"
#include "services/NotificationHelper.h"
#include "services/NotificationManage.h"
#include "support/GameServiceFixture.h"

#include "engine/platform/phone/LocalNotifications.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::DateTime;

class NotificationsTest : public spider::testing::GameServiceFixture {
protected:
    engine::LocalNotifications& Service() { return platform->notifications(); }
    std::vector<std::string> FireTimes() {
        std::vector<std::string> out;
        for (const auto& n : Service().Scheduled()) out.push_back(n.fireTime);
        return out;
    }
    // Plants an entry on a channel of its own, so a test can tell whether entries the game did not
    // just make are cleared.
    void Schedule(const char* title) {
        engine::ScheduledNotification n;
        n.channelId = "other";
        n.title = title;
        n.fireTime = "2024-03-10T23:00:00";
        Service().Schedule(n);
    }
};

TEST_F(NotificationsTest, GoingAwaySchedulesThirtyEveningsFromTomorrow) {
    // A total of 30 rather than 31 below shows that the clear dropped this entry.
    Schedule("left over");
    Spider::Helpers::NotificationManage::ClearLocationNotification();
    Spider::Helpers::NotificationManage::SendLocationNotification();
    const auto scheduled = Service().Scheduled();
    ASSERT_EQ(scheduled.size(), 30u);
    EXPECT_EQ(scheduled.front().fireTime, "2024-03-11T19:30:00");  // none today, even at 9:00
    // The thirtieth evening is 29 days after the first: 20 days lead from 11 to 31 March, nine
    // more to 9 April.
    EXPECT_EQ(scheduled.back().fireTime, "2024-04-09T19:30:00");
    for (const auto& n : scheduled) {
        EXPECT_EQ(n.channelId, "spider_game_notification");
        EXPECT_EQ(n.title, "Spider");
        EXPECT_TRUE(n.text == "Notification_1" || n.text == "Notification_2") << n.text;
        EXPECT_EQ(n.smallIcon, "notification_small");
        EXPECT_EQ(n.largeIcon, "notification_large");
    }
    ASSERT_EQ(Service().Channels().size(), 1u);
    EXPECT_EQ(Service().Channels()[0].name, "com.example.spider");
}

TEST_F(NotificationsTest, TheMiddayRemindersReplaceEverythingHalfASecondIn) {
    SetToday(DateTime(2024, 3, 10, 23, 59, 0));
    Schedule("evening");
    auto* helper = NotificationHelper::Get();
    helper->Initialized();
    // A table of instants: after each frame, whether the old reminder is
    // still there and how many midday ones are; one a frame after the cancel.
    struct Instant {
        double dt;
        bool old;
        std::size_t midday;
    };
    // The cancel and the first midday entry fall on the frame that reaches 0.5 s. Both 0.25 steps
    // are exact in binary, so their sum hits that limit without rounding. The sixth entry comes at
    // 1.0 s, and the last row shows that no seventh follows.
    const std::vector<Instant> timeline = {{0.25, true, 0}, {0.25, false, 1}, {0.1, false, 2}, {0.1, false, 3},
                                           {0.1, false, 4}, {0.1, false, 5},  {0.1, false, 6}, {0.1, false, 6}};
    double t = 0;
    for (const Instant& at : timeline) {
        Step(at.dt);
        t += at.dt;
        std::size_t old = 0, midday = 0;
        for (const auto& n : Service().Scheduled()) (n.title == "evening" ? old : midday) += 1;
        EXPECT_EQ(old == 1, at.old) << "at " << t << " s";
        EXPECT_EQ(midday, at.midday) << "at " << t << " s";
    }
    EXPECT_EQ(FireTimes(), (std::vector<std::string>{"2024-03-11T12:10:00", "2024-03-12T12:10:00",
                                                     "2024-03-13T12:10:00", "2024-03-14T12:10:00",
                                                     "2024-03-15T12:10:00", "2024-03-16T12:10:00"}));
    EXPECT_EQ(Service().Scheduled()[0].channelId, "block_puzzle_game_notification");
    EXPECT_EQ(Service().Scheduled()[0].number, 1);
}

TEST_F(NotificationsTest, AReturnStartsTheMiddaySetAfreshAndNeverTwice) {
    auto* helper = NotificationHelper::Get();
    helper->Initialized();
    // One frame past the half second gives one entry and the next frame a second, so the pause
    // below comes in the middle of the set.
    Step(0.6);
    Step(0.1);
    ASSERT_EQ(Service().Scheduled().size(), 2u);
    helper->OnApplicationPause(true);
    helper->OnApplicationPause(false);
    // Two seconds cover the half-second delay and six more frames; a total of 8 would mean the
    // first two entries had survived the return.
    for (int i = 0; i < 20; ++i) Step(0.1);
    EXPECT_EQ(Service().Scheduled().size(), 6u);
}

TEST_F(NotificationsTest, AReminderSoonerThanFortySecondsIsPutAtForty) {
    struct Case {
        double seconds;
        const char* fire;
    };
    // With the clock at 9:00:00, 10 and -5 are raised to 40, 40 sits on the limit, and 41 passes
    // unchanged.
    const std::vector<Case> cases = {
        {10, "2024-03-10T09:00:40"}, {40, "2024-03-10T09:00:40"}, {41, "2024-03-10T09:00:41"}, {-5, "2024-03-10T09:00:40"}};
    for (const Case& c : cases) {
        // Leaves exactly one entry to compare in each round.
        Service().CancelAll();
        Tarnwick::Notifications::DeviceNotification::NotificationMessage("t", "m",
                                                                        engine::TimeSpan::FromSeconds(c.seconds));
        EXPECT_EQ(FireTimes(), std::vector<std::string>{c.fire}) << c.seconds;
    }
}

}  // namespace
