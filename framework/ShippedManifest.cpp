/*
 * Looks up pack hashes in the manifest shipped with the application; HashOf opens the pack anew on
 * each call.
 */
#include "framework/ShippedManifest.h"

#include "engine/assets/AssetPack.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/storage/Files.h"
#include "ui_kit/PlatformHelper.h"

namespace Tarnwick::Helpers {

std::string ShippedManifest::PackPath() {
    const std::string root = Platform::PlatformHelper::GetBundleRootPath();
    // The pack bears the name of its folder: a root of "abc" gives "abc/abc.assetbundle".
    return root + "/" + root + ".assetbundle";
}

std::optional<engine::AssetPackManifest> ShippedManifest::Read() {
    const std::string path = engine::Application::streamingAssetsPath() + "/" + PackPath();
    auto pack = engine::Files::Exists(path) ? engine::AssetPack::LoadFromFile(path) : nullptr;
    // A missing file and a load that yields null end alike, with a warning and no manifest.
    if (!pack) {
        engine::Log::Warning("no shipped pack manifest in " + path);
        return std::nullopt;
    }
    return engine::AssetPackManifest::FromPack(*pack);
}

std::string ShippedManifest::HashOf(const std::string& fileName) {
    const auto manifest = Read();
    return manifest ? manifest->GetAssetBundleHash(fileName) : "";
}

}  // namespace Tarnwick::Helpers
