// The reminders file: it parses or is refused as a whole; what parses writes
// back to the same content; the listing and the service read it the same way.
#include "FuzzSupport.h"
#include "engine/platform/phone/LocalNotifications.h"
#include "engine/storage/Files.h"

#include <filesystem>

using engine::FileLocalNotifications;
using engine::NotificationsContent;

namespace {

// Compares position by position, so the same entries in another order count as different. The size
// test comes first because both loops index b with a's positions. A field left out of these lists
// could be lost in a round trip unnoticed.
bool SameContent(const NotificationsContent& a, const NotificationsContent& b) {
    if (a.channels.size() != b.channels.size() || a.scheduled.size() != b.scheduled.size()) return false;
    for (std::size_t i = 0; i < a.channels.size(); ++i) {
        const auto &x = a.channels[i], &y = b.channels[i];
        if (x.id != y.id || x.name != y.name || x.description != y.description || x.importance != y.importance ||
            x.showBadge != y.showBadge || x.lockScreenVisibility != y.lockScreenVisibility ||
            x.enableLights != y.enableLights || x.enableVibration != y.enableVibration ||
            x.canBypassDnd != y.canBypassDnd)
            return false;
    }
    for (std::size_t i = 0; i < a.scheduled.size(); ++i) {
        const auto &x = a.scheduled[i], &y = b.scheduled[i];
        if (x.id != y.id || x.channelId != y.channelId || x.title != y.title || x.text != y.text ||
            x.smallIcon != y.smallIcon || x.largeIcon != y.largeIcon || x.number != y.number ||
            x.fireTime != y.fireTime)
            return false;
    }
    // The id counter is part of the content too: two files with equal lists but different counters
    // do not match.
    return a.nextId == b.nextId;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    const std::string text(spider::fuzz::Text(data, size));
    const auto content = FileLocalNotifications::Parse(text);
    if (content) {
        const auto again = FileLocalNotifications::Parse(FileLocalNotifications::Serialize(*content));
        FUZZ_CHECK(again && SameContent(*content, *again));
    }

    // Clears whatever an earlier input left here, so the result depends on this input alone.
    const std::string folder = spider::fuzz::ScratchFolder() + "/reminders";
    std::filesystem::remove_all(folder);
    FUZZ_CHECK(engine::Files::ReplaceWhole(folder + "/" + FileLocalNotifications::kFileName, text));
    // Taken before Schedule below adds a reminder, so the listing shows the file as just written.
    const std::string listing = FileLocalNotifications::ListFromDataFolder(folder);
    FileLocalNotifications service(folder);
    // A refused text must leave the service with no reminders, while a parsed one keeps its full
    // count: three in the file give three here.
    FUZZ_CHECK(service.Scheduled().size() == (content ? content->scheduled.size() : 0));
    if (content) FUZZ_CHECK(listing == FileLocalNotifications::ListToText(service.Scheduled()));

    engine::ScheduledNotification next;
    next.channelId = "fuzz";
    next.fireTime = "2030-01-02T03:04:05";
    const int id = service.Schedule(next);
    FUZZ_CHECK(id > 0);
    // A new reminder never takes the id of one read from the file.
    std::size_t withId = 0;
    // Counts matches instead of stopping at the first: 0 means the new reminder was not kept, 2
    // that its id was already in use.
    for (const auto& n : service.Scheduled()) withId += n.id == id ? 1 : 0;
    FUZZ_CHECK(withId == 1);
    return 0;
}
