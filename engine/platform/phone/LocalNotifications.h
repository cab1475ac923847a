#pragma once
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // 4 is high
    bool showBadge = false;
    int lockScreenVisibility = 0;  // 1 public, 0 private, -1 secret
    bool enableLights = false;
    bool enableVibration = false;
    bool canBypassDnd = false;
};

struct ScheduledNotification {
    int id = 0;  // given by Schedule
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    int number = 0;        // the badge number, 0 for none
    std::string fireTime;  // local time, "yyyy-MM-ddTHH:mm:ss"
};

// Everything a notification service keeps.
struct NotificationsContent {
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
    int nextId = 1;
};

// The phone's local-notification service. Channels and scheduled reminders
// are kept by the implementation (the desktop keeps them in a file); nothing
// is shown while the game is closed.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    void RegisterChannel(const NotificationChannel& channel);
    // Returns the notification's id, or -1 (with a log line) when the fire
    // time is not in the "yyyy-MM-ddTHH:mm:ss" form.
    int Schedule(ScheduledNotification notification);
    // Cancels every scheduled and every displayed notification.
    void CancelAll();

    std::vector<NotificationChannel> Channels() const;
    // In fire-time order.
    std::vector<ScheduledNotification> Scheduled() const;

    static bool IsFireTime(const std::string& text);
    // "N reminders" and one line per reminder, for `spider --list-reminders`.
    static std::string ListToText(const std::vector<ScheduledNotification>& scheduled);

protected:
    using Content = NotificationsContent;
    // Called after every change, with the lock held.
    virtual void Persist(const Content& content) {}
    void Restore(Content content);

    mutable std::mutex mutex_;

private:
    Content content_;
};

// For tests: everything in memory.
class MemoryLocalNotifications : public LocalNotifications {};

// The desktop's service: kept in "<data folder>/notifications.json", written
// atomically after each change. A damaged file is moved aside.
class FileLocalNotifications : public LocalNotifications {
public:
    static constexpr const char* kFileName = "notifications.json";
    explicit FileLocalNotifications(std::string dataFolder);

    // What `spider --list-reminders` prints, read from a data folder (another
    // game may be running there: nothing is written).
    static std::string ListFromDataFolder(const std::string& dataFolder);

    // nullopt when the text is not a notifications file.
    static std::optional<NotificationsContent> Parse(const std::string& text);
    static std::string Serialize(const NotificationsContent& content);

protected:
    void Persist(const Content& content) override;

private:
    std::string path_;
};

}  // namespace engine
