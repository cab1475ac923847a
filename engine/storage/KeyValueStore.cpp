/*
 * Keeps typed settings in memory and stores them as one JSON document. The constructor with a path
 * loads the file, moving it aside and starting empty if it does not parse; changes then stay in
 * memory until Save. mutex_ guards values_ and dirty_, while saveMutex_ lets one save run at a
 * time and is taken before mutex_. The locks from LockKey are separate: they hold back only
 * callers that also use LockKey, not the getters and setters.
 */
#include "engine/storage/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

constexpr const char* kFormat = "spider-stored-settings";
constexpr int kVersion = 1;

// Large positive numbers parse as unsigned; reading those as signed would wrap.
bool FitsInt(const nlohmann::json& v) {
    // The limit is 2147483647, so a stored 3000000000 is refused, and Parse then rejects the whole
    // document.
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    return v.is_number_integer() && v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
           v.get<std::int64_t>() <= std::numeric_limits<int>::max();
}

// Whole numbers pass too, so a float entry with the value 2 loads as 2.0. A value such as 1e39 is
// beyond the float range and is refused.
bool FitsFloat(const nlohmann::json& v) {
    return v.is_number() && std::fabs(v.get<double>()) <= std::numeric_limits<float>::max();
}

}  // namespace

KeyValueStore::KeyValueStore() = default;

KeyValueStore::KeyValueStore(std::string filePath) : filePath_(std::move(filePath)) { Load(); }

// Runs from the constructor, before another thread can know the object, so it takes no lock.
void KeyValueStore::Load() {
    // A leftover temporary file is an unfinished save: the committed file wins.
    const std::string temp = Files::TemporaryPathFor(filePath_);
    if (Files::Exists(temp)) {
        Log::Info("stored settings: discarding the unfinished save " + temp);
        Files::Delete(temp);
    }
    // Checked here because ReadText gives "" for a missing file, which Parse would reject as
    // damaged. A file that exists but is empty does take that path.
    if (!Files::Exists(filePath_)) return;
    auto text = Files::ReadText(filePath_);
    if (text && Parse(*text)) return;
    // Parse fills values_ as it goes, so a bad third entry leaves the first two behind; they are
    // dropped here.
    values_.clear();
    movedAside_ = Files::MoveAside(filePath_);
    Log::Error("stored settings: " + filePath_ + " is unreadable; kept as " +
               (movedAside_.empty() ? std::string("(could not move it)") : movedAside_) +
               ", starting empty");
}

bool KeyValueStore::Parse(const std::string& text) {
    using nlohmann::json;
    // With exceptions turned off, bad JSON comes back as a discarded value.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("format") || doc["format"] != kFormat) return false;
    if (!doc.contains("values") || !doc["values"].is_object()) return false;
    for (auto& [key, entry] : doc["values"].items()) {
        if (!entry.is_object() || !entry.contains("type") || !entry.contains("value")) return false;
        const json& v = entry["value"];
        // A type that is not a string becomes "", which matches no branch below and so fails the
        // document.
        const std::string type = entry["type"].is_string() ? entry["type"].get<std::string>() : "";
        if (type == "string" && v.is_string()) {
            values_[key] = v.get<std::string>();
        } else if (type == "int" && FitsInt(v)) {
            values_[key] = static_cast<int>(v.get<std::int64_t>());
        } else if (type == "float" && FitsFloat(v)) {
            values_[key] = v.get<float>();
        } else {
            return false;
        }
    }
    return true;
}

// Reads values_ without locking, so the caller must hold mutex_, as Save does.
std::string KeyValueStore::Serialize() const {
    using nlohmann::json;
    json values = json::object();
    for (const auto& [key, value] : values_) {
        json entry;
        if (auto s = std::get_if<std::string>(&value)) {
            entry = {{"type", "string"}, {"value", *s}};
        } else if (auto i = std::get_if<int>(&value)) {
            entry = {{"type", "int"}, {"value", *i}};
        } else {
            float f = std::get<float>(value);
            // JSON has no infinities or NaN; keep the key with a finite stand-in.
            if (!std::isfinite(f)) f = 0.0f;
            entry = {{"type", "float"}, {"value", f}};
        }
        values[key] = std::move(entry);
    }
    json doc = {{"format", kFormat}, {"version", kVersion}, {"values", std::move(values)}};
    // dump throws type_error on text that is not valid UTF-8. The second dump replaces the bad
    // bytes, so one such value does not stop the others from being saved.
    try {
        return doc.dump();
    } catch (const json::type_error&) {
        Log::Error("stored settings: a key or value is not UTF-8 text; it is written with replacement characters");
        return doc.dump(-1, ' ', false, json::error_handler_t::replace);
    }
}

void KeyValueStore::Put(const std::string& key, Value value) {
    std::lock_guard lock(mutex_);
    values_[key] = std::move(value);
    dirty_ = true;
}

void KeyValueStore::SetString(const std::string& key, std::string value) { Put(key, std::move(value)); }
void KeyValueStore::SetInt(const std::string& key, int value) { Put(key, value); }
void KeyValueStore::SetFloat(const std::string& key, float value) { Put(key, value); }

// The getters do not convert between types: GetString on a key holding an int gives the default,
// although HasKey is true for it.
std::string KeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    auto s = std::get_if<std::string>(&it->second);
    return s ? *s : defaultValue;
}

int KeyValueStore::GetInt(const std::string& key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    auto i = std::get_if<int>(&it->second);
    return i ? *i : defaultValue;
}

float KeyValueStore::GetFloat(const std::string& key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    auto f = std::get_if<float>(&it->second);
    return f ? *f : defaultValue;
}

// Returns a copy made under the lock, so a later change to the key does not affect it.
std::optional<KeyValueStore::Value> KeyValueStore::Find(const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool KeyValueStore::HasKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return values_.count(key) > 0;
}

void KeyValueStore::DeleteKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    // Deleting a key that is not there leaves dirty_ alone and causes no new write.
    if (values_.erase(key) > 0) dirty_ = true;
}

void KeyValueStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

// Renames the key in memory to the first free name: "a" becomes "a.corrupt-2" if "a.corrupt-1" is
// taken. Returns "" for an unknown key; the change reaches the disk with the next Save.
std::string KeyValueStore::MoveAside(const std::string& key) {
    std::lock_guard lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return "";
    int n = 1;
    std::string target = key + ".corrupt-1";
    while (values_.count(target) > 0) target = key + ".corrupt-" + std::to_string(++n);
    Value value = std::move(it->second);
    values_.erase(it);
    values_[target] = std::move(value);
    dirty_ = true;
    return target;
}

std::size_t KeyValueStore::Count() const {
    std::lock_guard lock(mutex_);
    return values_.size();
}

Result<> KeyValueStore::Save() {
    // Without a path the store lives in memory only, and saving succeeds with nothing to do.
    if (filePath_.empty()) return {};
    // Held through the file write, because two saves at once would share the same temporary file.
    std::lock_guard saveLock(saveMutex_);
    std::string text;
    {
        std::lock_guard lock(mutex_);
        // A missing file is written even when nothing has changed.
        if (!dirty_ && Files::Exists(filePath_)) return {};
        text = Serialize();
        // Cleared together with taking the snapshot and before the write. A Put during the write
        // sets it again, so that change is picked up by the next Save. The write itself runs
        // without mutex_, so getters and setters do not wait for the disk.
        dirty_ = false;
    }
    auto written = Files::ReplaceWhole(filePath_, text);
    if (!written) {
        std::lock_guard lock(mutex_);
        // The snapshot did not reach the disk, so the next Save must try again.
        dirty_ = true;
    }
    return written;
}

// Makes the key's mutex on first use and returns it locked; the key need not exist in values_. The
// mutex is not recursive, so a thread must not ask for a key it already holds, and the returned
// lock must be released before the store is destroyed.
std::unique_lock<std::mutex> KeyValueStore::LockKey(const std::string& key) {
    std::mutex* m;
    {
        std::lock_guard lock(keyLocksMutex_);
        auto& slot = keyLocks_[key];
        if (!slot) slot = std::make_unique<std::mutex>();
        m = slot.get();
    }
    // Waits only after keyLocksMutex_ is released, so a wait for one key does not hold up callers
    // asking for others. The pointer stays good because the mutex lives on the heap, even if
    // keyLocks_ grows meanwhile.
    return std::unique_lock<std::mutex>(*m);
}

}  // namespace engine
