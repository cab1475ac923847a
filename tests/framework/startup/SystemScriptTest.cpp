// The scene component that keeps the stored settings and the evening
// reminders in step with the life cycle, and the focus-return helper.
#include "support/GameServiceFixture.h"

#include "framework/AppActiveHelper.h"
#include "framework/MyStateManager.h"
#include "framework/SystemScript.h"

#include "engine/core/DateTimeFormat.h"
#include "engine/platform/phone/LocalNotifications.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/KeyValueStore.h"

#include <string>
#include <vector>

namespace {

// Settings kept in a file of the data folder, so a commit shows on disk.
class SystemScriptTest : public spider::testing::GameServiceFixture {
protected:
    std::unique_ptr<engine::Platform> MakePlatform() override { return engine::Platform::CreateScripted(data.Path()); }
    void SetUp() override {
        GameServiceFixture::SetUp();
        // The component goes on a bare object of its own, and one frame runs before a test sends
        // its first life-cycle event.
        engine::GameObject::Create("play_scene")->AddComponent<Spider::SystemScript>();
        Step(0.01);
    }
    std::string OnDisk(const std::string& key) const {
        // Opens a second store on the same file, so it sees what was committed and not what the
        // running settings still hold in memory. A key never written reads as the empty text.
        return engine::KeyValueStore(data / engine::KeyValueStore::kFileName).GetString(key);
    }
    std::vector<std::string> Reminders() {
        std::vector<std::string> out;
        // Channel and time are joined in one text, so a single list comparison checks both, along
        // with the count and the order.
        for (const auto& n : platform->notifications().Scheduled()) out.push_back(n.channelId + " " + n.fireTime);
        return out;
    }
    // A reminder the game did not schedule this time.
    void LeftOver() {
        engine::ScheduledNotification n;
        n.channelId = "left over";
        n.fireTime = "2024-03-10T12:10:00";
        platform->notifications().Schedule(n);
    }
    static std::vector<std::string> ThirtyEvenings() {
        std::vector<std::string> out;
        // The list's size ends the loop, not a date: thirty days in a row, from 2024-03-11 to
        // 2024-04-09, each at 19:30.
        for (engine::DateTime day(2024, 3, 11); out.size() < 30; day = day.AddDays(1))
            out.push_back("spider_game_notification " + engine::FormatDateTime(day, "yyyy-MM-dd") + "T19:30:00");
        return out;
    }
};

TEST_F(SystemScriptTest, GoingAwayCommitsTheSettingsAndSchedulesOnlyTheThirtyEvenings) {
    Spider::MyStateManager::SetString("marker", "before the pause");
    LeftOver();
    world->SendApplicationPause(true);
    EXPECT_EQ(OnDisk("marker"), "before the pause");
    // The whole list is compared, so the left-over reminder would show as a 31st entry if the
    // pause only added to what was scheduled.
    EXPECT_EQ(Reminders(), ThirtyEvenings());
}

TEST_F(SystemScriptTest, LosingFocusSchedulesTheEveningsAndRegainingItChangesNothing) {
    Spider::MyStateManager::SetString("marker", "unsaved");
    LeftOver();
    world->SendApplicationFocus(false);
    EXPECT_EQ(Reminders(), ThirtyEvenings());
    // Losing focus commits nothing, unlike a pause: the marker is still only in memory.
    EXPECT_EQ(OnDisk("marker"), "");
    LeftOver();
    world->SendApplicationFocus(true);
    // The 30 evenings plus the one just left over. Had the return cleared or rescheduled them, the
    // count would be 30 or another number.
    EXPECT_EQ(Reminders().size(), 31u);
}

TEST_F(SystemScriptTest, QuittingSchedulesTheEveningsThenCommits) {
    Spider::MyStateManager::SetString("marker", "at quit");
    world->SendApplicationQuit();
    EXPECT_EQ(Reminders(), ThirtyEvenings());
    EXPECT_EQ(OnDisk("marker"), "at quit");
}

TEST_F(SystemScriptTest, ComingBackClosesTheGalleryFlagWithoutAnAnnouncement) {
    Record().OpenGallery = true;
    world->SendApplicationPause(true);
    world->SendApplicationPause(false);
    EXPECT_FALSE(Record().OpenGallery);
    // Without a connection the older theme record has no theme to announce.
    Step(1.0);
    // The second stepped above gives a delayed message box the time to appear before it is looked
    // for.
    EXPECT_EQ(engine::GameObject::Find("MessageBox_VerticalScene"), nullptr);
}

class AppActiveHelperTest : public spider::testing::GameServiceFixture {};

TEST_F(AppActiveHelperTest, EachListenerHearsTheSecondsAwayOfOneReturn) {
    auto* helper = Tarnwick::Helpers::AppActiveHelper::Get();
    std::vector<float> heard;
    helper->Append([&heard](float seconds) { heard.push_back(seconds); });
    // An empty listener is accepted too, and must not disturb the return that follows.
    helper->Append(nullptr);
    world->SendApplicationFocus(false);
    // Only the device's clock moves and no frame is stepped, so the seconds away are measured on
    // the wall clock.
    device.Advance(engine::TimeSpan::FromSeconds(42.5));
    world->SendApplicationFocus(true);
    world->SendApplicationFocus(false);
    device.Advance(engine::TimeSpan::FromSeconds(3));
    world->SendApplicationFocus(true);
    // Two returns, of 42.5 s and 3 s, but one entry: a listener is dropped once called and must be
    // appended again for the next return. 42.5 is exact in a float, so plain equality holds.
    EXPECT_EQ(heard, std::vector<float>{42.5f});
}

}  // namespace
