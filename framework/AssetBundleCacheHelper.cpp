/*
 * Turns the build time stored in a text resource into an integer cache code, falling back to 1;
 * CacheBundle does nothing.
 */
#include "framework/AssetBundleCacheHelper.h"

#include "engine/assets/BuiltinResources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/DateTimeFormat.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"

namespace Tarnwick::Helpers {

void AssetBundleCacheHelper::CacheBundle(const std::string& /*assetbundle*/) {}

int AssetBundleCacheHelper::GetCacheCode() {
    auto asset = engine::Platform::Current().resources().Load<engine::TextAsset>("build_version_time");
    if (!asset) return 1;
    const auto built = engine::ParseDateTime(asset->text(), engine::Culture::Invariant());
    if (!built) {
        engine::Log::Warning("build_version_time does not hold a date and time: " + asset->text());
        return 1;
    }
    const auto span = *built - engine::DateTime(2020, 1, 1);
    // Integer division drops the part hour: 2020-01-02 03:59 is 27 hours 59 minutes after the
    // start and gives 27.
    return static_cast<int>(span.ticks() / engine::TimeSpan::TicksPerHour);
}

}  // namespace Tarnwick::Helpers
