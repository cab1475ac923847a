/*
 * Schedules local reminders through the platform's notification service and cancels them. Each
 * reminder first registers its channel, then goes out under the same channel id with an absolute
 * fire time.
 */
#include "services/DeviceNotification.h"

#include "engine/core/DateTimeFormat.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/phone/LocalNotifications.h"

namespace Tarnwick::Notifications {

void DeviceNotification::RegisterChannel() {
    // Registering again only rewrites the same settings.
    engine::NotificationChannel channel;
    // The id must match the one set on each reminder, which is how the two are tied together.
    channel.id = tycoon_idle_game_notification_id;
    channel.name = engine::Application::productName();
    channel.description = tycoon_idle_game_notification_description;
    channel.importance = 4;
    channel.showBadge = true;
    channel.lockScreenVisibility = 1;
    engine::Platform::Current().notifications().RegisterChannel(channel);
}

void DeviceNotification::NotificationMessage(const std::string& title, const std::string& message,
                                             engine::TimeSpan delay) {
    // Done on every call, so callers need no setup step before their first reminder.
    RegisterChannel();
    // Short, zero and negative delays are raised to the minimum: 10 seconds becomes 40, while 60
    // stays 60.
    if (delay.totalSeconds() <= kShortestDelaySeconds) delay = engine::TimeSpan::FromSeconds(kShortestDelaySeconds);
    engine::ScheduledNotification notification;
    notification.channelId = tycoon_idle_game_notification_id;
    notification.title = title;
    notification.text = message;
    notification.smallIcon = "white_game_icon";
    notification.largeIcon = "notification_game_icon";
    notification.number = 1;
    // The delay becomes a point in time on the device's clock, written as text.
    notification.fireTime = engine::ToStoredText(engine::WallClock::Current().Now() + delay);
    engine::Platform::Current().notifications().Schedule(notification);
}

void DeviceNotification::CleanNotification() { engine::Platform::Current().notifications().CancelAll(); }

}  // namespace Tarnwick::Notifications
