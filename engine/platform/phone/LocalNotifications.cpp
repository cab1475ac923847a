/*
 * Keeps notification channels and scheduled reminders in memory and mirrors them to a JSON file.
 * Registering, scheduling and cancelling each change content_ under the mutex and then call
 * Persist, which in the file-backed class rewrites the whole file. At construction that class
 * parses the file and hands the result to Restore. Parsing is all or nothing: one bad entry
 * rejects the document, and the constructor then moves the file aside and starts empty.
 */
#include "engine/platform/phone/LocalNotifications.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

using nlohmann::json;

// Serialize writes this marker and Parse demands it, so changing it makes existing files
// unreadable.
constexpr const char* kFormat = "spider-notifications";

// The keys must match those ChannelFrom reads. It requires each of them, so a key added on both
// sides makes files written earlier fail to parse.
json ToJson(const NotificationChannel& c) {
    return {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance},
            {"showBadge", c.showBadge}, {"lockScreenVisibility", c.lockScreenVisibility},
            {"enableLights", c.enableLights}, {"enableVibration", c.enableVibration}, {"canBypassDnd", c.canBypassDnd}};
}

// NotificationFrom requires these same keys.
json ToJson(const ScheduledNotification& n) {
    return {{"id", n.id}, {"channelId", n.channelId}, {"title", n.title}, {"text", n.text},
            {"smallIcon", n.smallIcon}, {"largeIcon", n.largeIcon}, {"number", n.number}, {"fireTime", n.fireTime}};
}

// Ids stay far below the int limit, so the ids after them still fit.
constexpr long long kMaxId = std::numeric_limits<int>::max() / 2;

// An integer member within [lo, hi]; std::out_of_range otherwise (get<int>
// would wrap or overflow silently).
int IntAt(const json& j, const char* key, long long lo = std::numeric_limits<int>::min(),
          long long hi = std::numeric_limits<int>::max()) {
    const json& v = j.at(key);
    // The unsigned test must come first: 18446744073709551615 read as long long would turn into -1
    // and pass a range that allows negatives.
    bool ok = v.is_number_integer() &&
              (!v.is_number_unsigned() || v.get<unsigned long long>() <= static_cast<unsigned long long>(hi)) &&
              v.get<long long>() >= lo && v.get<long long>() <= hi;
    if (!ok) throw std::out_of_range(std::string("notification member ") + key + " is out of range");
    return static_cast<int>(v.get<long long>());
}

// json::at and get throw on a damaged file; Parse turns that into nullopt.
NotificationChannel ChannelFrom(const json& j) {
    NotificationChannel c;
    c.id = j.at("id").get<std::string>();
    c.name = j.at("name").get<std::string>();
    c.description = j.at("description").get<std::string>();
    c.importance = IntAt(j, "importance");
    c.showBadge = j.at("showBadge").get<bool>();
    c.lockScreenVisibility = IntAt(j, "lockScreenVisibility");
    c.enableLights = j.at("enableLights").get<bool>();
    c.enableVibration = j.at("enableVibration").get<bool>();
    c.canBypassDnd = j.at("canBypassDnd").get<bool>();
    return c;
}

ScheduledNotification NotificationFrom(const json& j) {
    ScheduledNotification n;
    // Bounded by kMaxId so that Parse can add 1 to it without overflow.
    n.id = IntAt(j, "id", 1, kMaxId);
    n.channelId = j.at("channelId").get<std::string>();
    n.title = j.at("title").get<std::string>();
    n.text = j.at("text").get<std::string>();
    n.smallIcon = j.at("smallIcon").get<std::string>();
    n.largeIcon = j.at("largeIcon").get<std::string>();
    n.number = IntAt(j, "number");
    n.fireTime = j.at("fireTime").get<std::string>();
    return n;
}

}  // namespace

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(content_.channels.begin(), content_.channels.end(),
                           [&](const NotificationChannel& c) { return c.id == channel.id; });
    // A known id is replaced in place, which keeps the channel order and leaves one entry per id.
    if (it != content_.channels.end()) *it = channel;
    else content_.channels.push_back(channel);
    // Saving while the lock is held makes the files follow the order of the changes.
    Persist(content_);
}

// Returns the new id, or -1 for a malformed fire time, which uses up no id and saves nothing. An
// unregistered channel only draws a warning.
int LocalNotifications::Schedule(ScheduledNotification notification) {
    if (!IsFireTime(notification.fireTime)) {
        Log::Warning("notification '" + notification.title + "' not scheduled: bad fire time '" +
                     notification.fireTime + "'");
        return -1;
    }
    std::lock_guard lock(mutex_);
    bool known = std::any_of(content_.channels.begin(), content_.channels.end(),
                             [&](const NotificationChannel& c) { return c.id == notification.channelId; });
    if (!known) Log::Warning("notification scheduled on the unregistered channel " + notification.channelId);
    // Overwrites whatever id the caller filled in.
    notification.id = content_.nextId++;
    content_.scheduled.push_back(std::move(notification));
    Persist(content_);
    // The lock is still held, so the last entry is the one just added.
    return content_.scheduled.back().id;
}

// Channels stay registered. The next id keeps counting in this run, but it is not saved; a later
// run derives it from the entries left in the file.
void LocalNotifications::CancelAll() {
    std::lock_guard lock(mutex_);
    content_.scheduled.clear();
    Persist(content_);
}

std::vector<NotificationChannel> LocalNotifications::Channels() const {
    std::lock_guard lock(mutex_);
    return content_.channels;
}

std::vector<ScheduledNotification> LocalNotifications::Scheduled() const {
    std::lock_guard lock(mutex_);
    auto out = content_.scheduled;
    // Fire times have a fixed width and run from year to second, so comparing text compares time.
    // Equal times keep the order they were scheduled in.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
    return out;
}

// Replaces everything, the next id included, without saving, since the content has just come from
// storage.
void LocalNotifications::Restore(Content content) {
    std::lock_guard lock(mutex_);
    content_ = std::move(content);
}

bool LocalNotifications::IsFireTime(const std::string& t) {
    // yyyy-MM-ddTHH:mm:ss
    static const char* shape = "dddd-dd-ddTdd:dd:dd";
    // The exact length also keeps the loop below within the shape string.
    if (t.size() != 19) return false;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (shape[i] == 'd' ? (t[i] < '0' || t[i] > '9') : t[i] != shape[i]) return false;
    }
    // The shape test has proved these positions to be digits, so stoi cannot throw. For
    // "2030-05-07T08:30:00" they give month 5, day 7, hour 8, minute 30 and second 0.
    int month = std::stoi(t.substr(5, 2)), day = std::stoi(t.substr(8, 2));
    int hour = std::stoi(t.substr(11, 2)), minute = std::stoi(t.substr(14, 2)), second = std::stoi(t.substr(17, 2));
    return month >= 1 && month <= 12 && day >= 1 && day <= 31 && hour < 24 && minute < 60 && second < 60;
}

std::string LocalNotifications::ListToText(const std::vector<ScheduledNotification>& scheduled) {
    std::string out = std::to_string(scheduled.size()) + (scheduled.size() == 1 ? " reminder" : " reminders") +
                      " scheduled\n";
    for (const auto& n : scheduled) {
        out += n.fireTime + "  " + n.channelId + "  " + n.title + (n.text.empty() ? "" : ": " + n.text) + "\n";
    }
    return out;
}

}  // namespace engine

namespace engine {

FileLocalNotifications::FileLocalNotifications(std::string dataFolder) : path_(std::move(dataFolder) + "/" + kFileName) {
    // A missing file is a normal first start, with nothing to restore or report.
    if (!Files::Exists(path_)) return;
    auto text = Files::ReadText(path_);
    auto content = text ? Parse(*text) : std::nullopt;
    if (content) {
        Restore(std::move(*content));
        return;
    }
    // Moved away first, because the next change would otherwise overwrite the damaged file and
    // lose its content.
    std::string aside = Files::MoveAside(path_);
    Log::Error("notifications: " + path_ + " is unreadable; kept as " + aside + ", starting empty");
}

std::optional<NotificationsContent> FileLocalNotifications::Parse(const std::string& text) {
    // With exceptions switched off, a syntax error yields a discarded value, which the next line
    // tests.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("format") || doc["format"] != kFormat) return std::nullopt;
    try {
        NotificationsContent content;
        for (const auto& c : doc.at("channels")) content.channels.push_back(ChannelFrom(c));
        for (const auto& n : doc.at("scheduled")) {
            auto notification = NotificationFrom(n);
            if (!IsFireTime(notification.fireTime)) return std::nullopt;
            // Ids 3 and 7 in the file make the next one 8, so a new reminder cannot share an id
            // with a restored one.
            content.nextId = std::max(content.nextId, notification.id + 1);
            content.scheduled.push_back(std::move(notification));
        }
        return content;
    } catch (const json::exception&) {
        // The library's own errors, such as a missing key or a wrong type, arrive here; IntAt
        // throws the standard out_of_range, which is no json::exception and needs its own handler.
        return std::nullopt;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

std::string FileLocalNotifications::Serialize(const NotificationsContent& content) {
    json channels = json::array(), scheduled = json::array();
    for (const auto& c : content.channels) channels.push_back(ToJson(c));
    for (const auto& n : content.scheduled) scheduled.push_back(ToJson(n));
    json doc = {{"format", kFormat}, {"version", 1}, {"channels", channels}, {"scheduled", scheduled}};
    // Text that is not valid UTF-8 would make dump throw; the replace handler writes a
    // substitution character instead, so saving goes on.
    return doc.dump(1, ' ', false, json::error_handler_t::replace) + "\n";
}

// A failed write is only logged: the change stays in memory, and the next one writes the full
// content again.
void FileLocalNotifications::Persist(const Content& content) {
    if (auto written = Files::ReplaceWhole(path_, Serialize(content)); !written)
        Log::Warning("notifications: " + written.error().message);
}

// Reads without changing anything: a damaged file is reported in the returned text and stays where
// it is, unlike in the constructor.
std::string FileLocalNotifications::ListFromDataFolder(const std::string& dataFolder) {
    const std::string path = dataFolder + "/" + kFileName;
    if (!Files::Exists(path)) return ListToText({});
    auto text = Files::ReadText(path);
    auto content = text ? Parse(*text) : std::nullopt;
    if (!content) return "the reminders file " + path + " is damaged\n";
    auto scheduled = content->scheduled;
    std::stable_sort(scheduled.begin(), scheduled.end(),
                     [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
    // A single entry gives "1 reminder scheduled" and its line; an empty list gives "0 reminders
    // scheduled".
    return ListToText(scheduled);
}

}  // namespace engine
