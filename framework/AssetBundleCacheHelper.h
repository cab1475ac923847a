#pragma once
#include <string>

namespace Tarnwick::Helpers {

// The platform's cache of fetched packs. The desktop keeps none beside the
// loaded packs themselves, so clearing it has nothing to do.
class AssetBundleCacheHelper {
public:
    static void CacheBundle(const std::string& assetbundle);
    // Whole hours from 2020-01-01 00:00 to the build time in the built-in
    // text "build_version_time"; 1 without a readable one.
    static int GetCacheCode();
};

}  // namespace Tarnwick::Helpers
