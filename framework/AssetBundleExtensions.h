#pragma once
#include <string>
#include <vector>

namespace engine {
class AssetPack;
}

namespace Tarnwick::Extensions {

class AssetBundleExtensions {
public:
    // The pack's name; the manifest pack's file name when it has none.
    static std::string FileName(const engine::AssetPack& assetBundle);
    static std::string GetRootPath(const engine::AssetPack& assetBundle);
    // The longest folder that starts every name ("/" separators); "" for none.
    static std::string GetRootPath(const std::vector<std::string>& assetbundles);
};

}  // namespace Tarnwick::Extensions
