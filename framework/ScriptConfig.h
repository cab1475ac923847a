#pragma once
#include "engine/core/ShortTypeName.h"
#include "engine/platform/BuildInfo.h"
#include "framework/JsonRecord.h"

#include <memory>
#include <string>
#include <string_view>

namespace Tarnwick::Configs {

// A configuration asset authored as data and shipped in a pack: an ".asset"
// entry holding the record's JSON (a record type derives from
// ScriptConfig<itself>; see JsonRecord.h for its conversions). Null when
// there is no such asset; callers supply their defaults.
template <typename T>
class ScriptConfig {
public:
    static std::shared_ptr<T> Get(std::string_view fileName) { return Helpers::RecordFromAsset<T>(fileName); }
    static std::shared_ptr<T> GetDefault() { return Get(engine::ShortTypeName<T>() + ".asset"); }
    // The one the game reads.
    static std::shared_ptr<T> GetGameConfigDefault() {
        return Get("Assets/Builds/local/config/" + engine::ShortTypeName<T>() + ".asset");
    }
    static std::shared_ptr<T> GetPlatformDefault() {
        return Get(std::string(engine::BuildInfo::kPlatformName) + "/" + engine::ShortTypeName<T>() + ".asset");
    }

protected:
    ~ScriptConfig() = default;
};

}  // namespace Tarnwick::Configs
