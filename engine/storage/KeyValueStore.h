#pragma once
#include "engine/core/Result.h"

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

namespace engine {

// The stored settings: strings, ints and floats by key, kept in memory and
// written by Save to one JSON file, atomically. A file that cannot be read
// or parsed is moved aside (kept for a person to look at) and the store
// starts empty; it is never overwritten silently.
//
// Every operation is safe from any thread. LockKey gives callers a lock per
// key text for read-modify-write sequences, so different keys never block
// each other.
class KeyValueStore {
public:
    static constexpr const char* kFileName = "stored_settings.json";
    using Value = std::variant<std::string, int, float>;

    // In memory only; Save does nothing and succeeds.
    KeyValueStore();
    // Backed by `filePath`, read now.
    explicit KeyValueStore(std::string filePath);

    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);

    // The stored value, or the default when the key is absent or holds
    // another type.
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;

    // The value under `key` of whichever type, so a reader can tell an absent
    // key from one holding something it cannot use; nullopt when absent.
    std::optional<Value> Find(const std::string& key) const;

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Moves the value under `key`, type kept, to "<key>.corrupt-<n>" (the
    // first n not in use), so a value a reader cannot use is kept for a
    // person to look at when a fresh one takes its place. Returns the new
    // key, or "" when `key` is absent.
    std::string MoveAside(const std::string& key);

    // Writes the file when something changed since the last Save. On failure
    // (ErrorCode::Io, returned, not logged) the values stay in memory, the old
    // file stays as it was, and the next Save writes again.
    Result<> Save();

    std::unique_lock<std::mutex> LockKey(const std::string& key);

    const std::string& FilePath() const { return filePath_; }
    // Where a damaged file was moved when this store opened, or "".
    const std::string& MovedAsidePath() const { return movedAside_; }
    std::size_t Count() const;

private:
    void Load();
    std::string Serialize() const;
    bool Parse(const std::string& text);
    void Put(const std::string& key, Value value);

    std::string filePath_;
    std::string movedAside_;
    mutable std::mutex mutex_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    std::mutex saveMutex_;
    std::mutex keyLocksMutex_;
    std::unordered_map<std::string, std::unique_ptr<std::mutex>> keyLocks_;
};

}  // namespace engine
