#pragma once
#include "engine/core/TimeSpan.h"

#include <string>

namespace Tarnwick::Notifications {

// The framework's reminders, on a channel of their own.
class DeviceNotification {
public:
    static constexpr const char* tycoon_idle_game_notification_id = "block_puzzle_game_notification";
    static constexpr const char* tycoon_idle_game_notification_description = "block puzzle generic notifications.";
    // The service will not take a reminder sooner than this.
    static constexpr double kShortestDelaySeconds = 40;

    // One reminder `delay` from now on the device's clock (40 s at the least).
    static void NotificationMessage(const std::string& title, const std::string& message, engine::TimeSpan delay);
    // Cancels every shown and every scheduled reminder of the game.
    static void CleanNotification();

private:
    static void RegisterChannel();
};

}  // namespace Tarnwick::Notifications
