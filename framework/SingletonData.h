#pragma once
#include "engine/core/ShortTypeName.h"
#include "framework/JsonRecord.h"
#include "framework/PlayerPrefsHelper.h"

#include <memory>
#include <mutex>
#include <string>

namespace Tarnwick::Helpers {

namespace detail {
// Moves the stored value of `key` to its side key (PlayerPrefsHelper::KeepAside),
// with a log line, so that a fresh record written over it loses nothing.
void KeepUnreadableAside(const std::string& key);
}  // namespace detail

// The base of a record with one instance, kept in the stored settings under
// its type's name as a PlayerPrefsHelper text (Base64 of its JSON) (see JsonRecord.h for the record's
// conversions). Stored text that does not read gives a new record; the old
// text is kept aside first. Written only by FlushData.
template <typename T>
class SingletonData {
public:
    virtual ~SingletonData() = default;

    static std::shared_ptr<T> Get() {
        std::lock_guard lock(mutex_);
        if (!instance_) instance_ = Load();
        return instance_;
    }

    void FlushData() const { PlayerPrefsHelper::SetString(Key(), RecordToJsonText(static_cast<const T&>(*this))); }

private:
    static std::string Key() { return engine::ShortTypeName<T>(); }

    static std::shared_ptr<T> Load() {
        engine::Result<std::string> text = PlayerPrefsHelper::ReadString(Key());
        if (text && text->empty()) return std::make_shared<T>();
        std::shared_ptr<T> record = text ? RecordFromJsonText<T>(*text) : nullptr;
        if (record) return record;
        detail::KeepUnreadableAside(Key());
        return std::make_shared<T>();
    }

    static inline std::shared_ptr<T> instance_;
    static inline std::mutex mutex_;
};

}  // namespace Tarnwick::Helpers
