/*
 * Hands a run of evening reminders to the platform's notification service, or cancels them.
 * Sending registers the channel first, then schedules one notification per day that refers to the
 * channel by its id. Sending cancels nothing itself; clearing is a separate call.
 */
#include "services/NotificationManage.h"

#include "framework/StringExtension.h"

#include "engine/core/DateTimeFormat.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/phone/LocalNotifications.h"

#include <string>

namespace Spider::Helpers {

using Tarnwick::Extensions::StringExtension;

void NotificationManage::RegisterChannel() {
    // Registering again only rewrites the same settings.
    engine::NotificationChannel channel;
    // The notifications below name their channel by this same constant, so the two must change
    // together.
    channel.id = tycoon_idle_game_notification_id;
    channel.name = engine::Application::identifier();
    channel.description = tycoon_idle_game_notification_description;
    channel.importance = 4;
    engine::Platform::Current().notifications().RegisterChannel(channel);
}

void NotificationManage::ClearLocationNotification() { engine::Platform::Current().notifications().CancelAll(); }

void NotificationManage::SendLocationNotification() {
    RegisterChannel();
    const std::string title = StringExtension::Localized("Spider");
    const std::string texts[] = {StringExtension::Localized("Notification_1"),
                                 StringExtension::Localized("Notification_2")};
    // Calendar days on the device's clock, so a daylight-saving day keeps 19:30.
    const engine::DateTime today = engine::WallClock::Current().Now().date();
    auto& notifications = engine::Platform::Current().notifications();
    for (int i = 1; i <= kEveningDays; ++i) {
        engine::ScheduledNotification notification;
    notification.channelId = tycoon_idle_game_notification_id;
        notification.title = title;
        // Below(10) yields 0 to 9, so the remainder picks either text with equal chance: 4 gives
        // the first, 7 the second. The same text may come on several evenings in a row.
        notification.text = texts[engine::Random::Global().Below(10) % 2];
        notification.smallIcon = "notification_small";
        notification.largeIcon = "notification_large";
        // The count starts from today's midnight: i = 1 gives tomorrow at 19:30.
        notification.fireTime = engine::ToStoredText(today.AddDays(i).AddHours(19).AddMinutes(30));
        notifications.Schedule(notification);
    }
}

}  // namespace Spider::Helpers
