#pragma once
#include "engine/core/Base64.h"
#include "engine/core/Result.h"
#include "engine/core/ShortTypeName.h"
#include "engine/platform/BuildInfo.h"
#include "framework/JsonRecord.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Configs {

namespace detail {
// The text of the file `fileName` in the persistent data folder, "" when it
// is missing or the name would leave the folder.
std::string ReadPersistentText(std::string_view fileName);
// Replaces that file whole; the old one stays when the write fails.
engine::Result<> WritePersistentText(std::string_view fileName, std::string_view text);
}  // namespace detail

// A configuration record read from a JSON text asset by name (a record type
// derives from JsonConfig<itself>; see JsonRecord.h for its conversions), or
// kept in the persistent data folder as Base64 of its JSON. Every reader
// gives null when there is nothing to read; callers supply their defaults.
template <typename T>
class JsonConfig {
public:
    static std::shared_ptr<T> Get(std::string_view fileName) { return Helpers::RecordFromAsset<T>(fileName); }
    static std::shared_ptr<T> GetDefault() { return Get(engine::ShortTypeName<T>() + ".json"); }
    static std::shared_ptr<T> GetPlatformDefault() {
        return Get(std::string(engine::BuildInfo::kPlatformName) + "/" + engine::ShortTypeName<T>() + ".json");
    }

    // The persistent file when it holds anything, else the asset of that name.
    static std::shared_ptr<T> GetPersistent(std::string_view fileName) {
        std::string stored = detail::ReadPersistentText(fileName);
        if (stored.empty()) return Get(fileName);
        std::optional<std::string> json = engine::Base64::DecodeToString(stored);
        return json ? Helpers::RecordFromJsonText<T>(*json) : nullptr;
    }

    engine::Result<> Save(std::string_view fileName) const {
        return detail::WritePersistentText(fileName, engine::Base64::Encode(Helpers::RecordToJsonText(Self())));
    }

    std::shared_ptr<T> Clone() const { return Helpers::RecordFromJsonText<T>(Helpers::RecordToJsonText(Self())); }

protected:
    ~JsonConfig() = default;

private:
    const T& Self() const { return static_cast<const T&>(*this); }
};

}  // namespace Tarnwick::Configs
