#pragma once

namespace Spider::Helpers {

// The game's evening reminders, scheduled whenever it goes to the background.
class NotificationManage {
public:
    static constexpr const char* tycoon_idle_game_notification_id = "spider_game_notification";
    static constexpr const char* tycoon_idle_game_notification_description = "spider solitaire generic notifications.";
    static constexpr int kEveningDays = 30;

    // Cancels every shown and every scheduled reminder.
    static void ClearLocationNotification();
    // One reminder at 19:30 on each of the next thirty days (never today).
    static void SendLocationNotification();

private:
    static void RegisterChannel();
};

}  // namespace Spider::Helpers
