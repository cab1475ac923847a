/*
 * Names a pack's file and finds the folder its assets share, starting from the first name's folder
 * and climbing one level at a time until it begins every name.
 */
#include "framework/AssetBundleExtensions.h"

#include "engine/assets/AssetPack.h"
#include "engine/platform/BuildInfo.h"

#include <algorithm>

namespace Tarnwick::Extensions {

namespace {

std::string FolderOf(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

std::string AssetBundleExtensions::FileName(const engine::AssetPack& assetBundle) {
    if (!assetBundle.name().empty()) return assetBundle.name();
    return std::string(engine::BuildInfo::kPackRoot) + ".assetbundle";
}

std::string AssetBundleExtensions::GetRootPath(const engine::AssetPack& assetBundle) {
    return GetRootPath(assetBundle.GetAllAssetNames());
}

std::string AssetBundleExtensions::GetRootPath(const std::vector<std::string>& assetbundles) {
    if (assetbundles.empty()) return {};
    // For "a/b/x" and "a/c/y" this starts as "a/b", which the second name does not begin with, so
    // it shortens to "a".
    std::string folder = FolderOf(assetbundles.front());
    // Ends at "", which starts every name.
    for (const auto& name : assetbundles)
        while (!name.starts_with(folder)) folder = FolderOf(folder);
    return folder;
}

}  // namespace Tarnwick::Extensions
