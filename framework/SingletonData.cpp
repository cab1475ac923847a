#include "framework/SingletonData.h"

#include "engine/core/Base64.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/storage/KeyValueStore.h"

namespace Tarnwick::Helpers::detail {

std::optional<std::string> ReadStoredText(const std::string& key) {
    engine::KeyValueStore& store = engine::Platform::Current().settings();
    auto lock = store.LockKey(key);
    std::string stored = store.GetString(key);
    if (stored.empty()) return std::string();
    return engine::Base64::DecodeToString(stored);
}

void WriteStoredText(const std::string& key, std::string_view text) {
    engine::KeyValueStore& store = engine::Platform::Current().settings();
    auto lock = store.LockKey(key);
    store.SetString(key, text.empty() ? std::string() : engine::Base64::Encode(text));
}

void KeepStoredValueAside(const std::string& key) {
    engine::KeyValueStore& store = engine::Platform::Current().settings();
    auto lock = store.LockKey(key);
    const std::string aside = key + ".unreadable";
    store.SetString(aside, store.GetString(key));
    engine::Log::Warning("stored '" + key + "' does not read; a new one is used and the old text kept as '" + aside +
                         "'");
}

}  // namespace Tarnwick::Helpers::detail
