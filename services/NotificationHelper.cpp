/*
 * Restarts a single coroutine that pauses, clears the old reminders and queues the new ones, one
 * per frame. Start-up and a return from the background take the same path.
 */
#include "services/NotificationHelper.h"

#include "framework/StringExtension.h"
#include "services/DeviceNotification.h"

#include "engine/core/WallClock.h"

using Tarnwick::Extensions::StringExtension;
using Tarnwick::Notifications::DeviceNotification;

void NotificationHelper::Initialized() {
    StopCoroutine(running_);
    running_ = StartCoroutine(Running());
}

void NotificationHelper::OnApplicationPause(bool paused) {
    // A return starts afresh, so one return never schedules the set twice.
    if (!paused) Initialized();
}

engine::Routine NotificationHelper::Running() {
    co_await engine::WaitForSeconds(0.5);
    DeviceNotification::CleanNotification();
    co_await engine::EndOfFrame();
    for (int day = 1; day <= kMiddayDays; ++day) {
        const engine::DateTime now = engine::WallClock::Current().Now();
        // The date part is today's midnight, so day 1 is tomorrow at 12:10. At 15:00 that makes a
        // delay of 21 h 10 min, which is what the call receives, not a clock time.
        const engine::DateTime fire = now.date().AddDays(day).AddHours(12).AddMinutes(10);
        DeviceNotification::NotificationMessage(StringExtension::Localized("title_notification_daily"),
                                                StringExtension::Localized("message_notification_daily"),
                                                fire - now);
        co_await engine::EndOfFrame();
    }
}
