/*
 * Checks that reminders and their channels are validated, given ids and, in the file-backed
 * service, survive a restart. That service loads its file when constructed and writes changes
 * back, so a second object or the static listing on the same folder sees them. The in-memory
 * service serves the tests that need no disk. Damaged files are refused as a whole, moved aside
 * and logged, after which the service starts empty.
 */
#include "engine/core/Log.h"
#include "engine/platform/phone/LocalNotifications.h"
#include "engine/storage/Files.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

NotificationChannel SpiderChannel() {
    NotificationChannel c;
    c.id = "spider_game_notification";
    c.name = "com.vospel.spider";
    c.description = "spider solitaire generic notifications.";
    c.importance = 4;
    return c;
}

// The day is joined with a fixed evening time, so callers control the order by the day alone. A
// test of bad times overwrites the result.
ScheduledNotification Evening(const std::string& day, const std::string& text) {
    ScheduledNotification n;
    n.channelId = "spider_game_notification";
    n.title = "Spider";
    n.text = text;
    n.smallIcon = "notification_small";
    n.largeIcon = "notification_large";
    n.fireTime = day + "T19:30:00";
    return n;
}

TEST(LocalNotifications, AreKeptInTheDataFolderAndListedInTimeOrder) {
    spider::test::TempFolder dir;
    {
        FileLocalNotifications service(dir.Path());
        service.RegisterChannel(SpiderChannel());
        // Scheduled with the later day first, so order of ids and order of time differ: id 2 must
        // come first in the sorted list.
        EXPECT_EQ(service.Schedule(Evening("2025-03-02", "Come back")), 1);
        EXPECT_EQ(service.Schedule(Evening("2025-03-01", "Your cards wait")), 2);
    }
    // The first service is gone by now, so everything found here was read from the file.
    FileLocalNotifications reread(dir.Path());
    ASSERT_EQ(reread.Channels().size(), 1u);
    EXPECT_EQ(reread.Channels()[0].description, "spider solitaire generic notifications.");
    auto scheduled = reread.Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].text, "Your cards wait");
    EXPECT_EQ(scheduled[1].largeIcon, "notification_large");
    EXPECT_EQ(reread.Schedule(Evening("2025-03-03", "x")), 3) << "ids go on after a restart";

    // Listing reads the folder while `reread` is still alive, which shows that scheduling writes
    // at once and not on destruction.
    EXPECT_EQ(FileLocalNotifications::ListFromDataFolder(dir.Path()),
              "3 reminders scheduled\n"
              "2025-03-01T19:30:00  spider_game_notification  Spider: Your cards wait\n"
              "2025-03-02T19:30:00  spider_game_notification  Spider: Come back\n"
              "2025-03-03T19:30:00  spider_game_notification  Spider: x\n");

    reread.CancelAll();
    EXPECT_EQ(FileLocalNotifications::ListFromDataFolder(dir.Path()), "0 reminders scheduled\n");
    EXPECT_EQ(FileLocalNotifications(dir.Path()).Channels().size(), 1u) << "cancelling keeps the channels";
}

TEST(LocalNotifications, BadFireTimesAreRefused) {
    MemoryLocalNotifications service;
    service.RegisterChannel(SpiderChannel());
    engine::LogCapture log;
    // Each text breaks one thing: nothing there, a space in place of T, month 13, hour 24, plain
    // words and a trailing zone letter. A refusal returns -1 and stores nothing.
    for (const char* time : {"", "2025-03-01 19:30:00", "2025-13-01T19:30:00", "2025-03-01T24:00:00", "tomorrow",
                             "2025-03-01T19:30:00Z"}) {
        auto n = Evening("x", "y");
        n.fireTime = time;
        EXPECT_EQ(service.Schedule(n), -1) << time;
    }
    EXPECT_TRUE(service.Scheduled().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "bad fire time"));
}

TEST(LocalNotifications, RegisteringAChannelAgainReplacesIt) {
    MemoryLocalNotifications service;
    service.RegisterChannel(SpiderChannel());
    // Same id with another name; the id is the key, so the count stays at one.
    auto changed = SpiderChannel();
    changed.name = "renamed";
    service.RegisterChannel(changed);
    ASSERT_EQ(service.Channels().size(), 1u);
    EXPECT_EQ(service.Channels()[0].name, "renamed");
}

TEST(LocalNotifications, ADamagedFileIsKeptAside) {
    spider::test::TempFolder dir;
    const std::string path = dir / FileLocalNotifications::kFileName;
    // The JSON stops in the middle of a channel, as after an interrupted write.
    Files::ReplaceWhole(path, std::string("{\"format\":\"spider-notifications\",\"channels\":[{\"id\":"));
    // Listing only reports the damage and leaves the file in place; the constructor below is what
    // moves it aside.
    EXPECT_EQ(FileLocalNotifications::ListFromDataFolder(dir.Path()), "the reminders file " + path + " is damaged\n");
    engine::LogCapture log;
    FileLocalNotifications service(dir.Path());
    EXPECT_TRUE(service.Scheduled().empty());
    EXPECT_TRUE(Files::Exists(path + ".corrupt-1"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unreadable"));
}

TEST(LocalNotifications, FilesWithIdsOrNumbersOutOfRangeAreDamaged) {
    const std::string channel =
        R"({"id":"c","name":"n","description":"d","importance":3,"showBadge":false,"lockScreenVisibility":0,)"
        R"("enableLights":false,"enableVibration":false,"canBypassDnd":false})";
    // Takes the two values as raw JSON text, so numbers that no int can hold can be written too.
    auto file = [&](const std::string& id, const std::string& number) {
        return R"({"format":"spider-notifications","version":1,"channels":[)" + channel +
               R"(],"scheduled":[{"id":)" + id + R"(,"channelId":"c","title":"t","text":"x","smallIcon":"",)"
               R"("largeIcon":"","number":)" + number + R"(,"fireTime":"2030-01-01T10:00:00"}]})";
    };
    // Proves that the template itself is valid, so each failure below is due to the changed value.
    ASSERT_TRUE(FileLocalNotifications::Parse(file("7", "0")).has_value());
    struct Case {
        const char* what;
        std::string text;
    };
    // The values past 32 bits are chosen to look harmless if cut down: 4294967297 would become 1
    // and 4294967296 would become 0. They must be refused, not wrapped.
    const Case cases[] = {
        {"largest id", file("2147483647", "0")},  // the next id would not fit
        {"id zero", file("0", "0")},
        {"negative id", file("-5", "0")},
        {"id past 32 bits", file("4294967297", "0")},
        {"number past 32 bits", file("7", "4294967296")},
        {"number as a huge float", file("7", "1e300")},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(FileLocalNotifications::Parse(c.text).has_value()) << c.what;
        spider::test::TempFolder dir;
        ASSERT_TRUE(Files::ReplaceWhole(dir / FileLocalNotifications::kFileName, c.text));
        engine::LogCapture log;
        FileLocalNotifications service(dir.Path());
        EXPECT_TRUE(service.Scheduled().empty()) << c.what;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "unreadable")) << c.what;
        // The service must remain usable after putting the file aside; a refusal would be -1.
        EXPECT_GT(service.Schedule({0, "c", "t", "x", "", "", 0, "2030-01-01T10:00:00"}), 0) << c.what;
    }
}

}  // namespace
