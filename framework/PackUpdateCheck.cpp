/*
 * Decides which packs of a server manifest have to be downloaded, by comparing hash texts and not
 * pack contents. PacksToFetch passes over shipped-only packs, weighs packs on the device by their
 * recorded hash, and fetches the rest. HashesOf turns a manifest into the kind of map it takes as
 * `shipped`.
 */
#include "framework/PackUpdateCheck.h"

#include "engine/platform/Application.h"
#include "framework/FileHelper.h"
#include "framework/MySolitaireHelper.h"
#include "framework/StreamAssetHelper.h"
#include "ui_kit/PlatformHelper.h"

namespace Tarnwick::Helpers {

PackUpdateCheck::Hashes PackUpdateCheck::HashesOf(const engine::AssetPackManifest& manifest) {
    Hashes hashes;
    // A name listed twice ends up with the hash of its later entry.
    for (const auto& entry : manifest.Entries()) hashes[entry.name] = entry.hash;
    return hashes;
}

std::vector<engine::AssetPackManifest::Entry> PackUpdateCheck::PacksToFetch(const engine::AssetPackManifest& remote,
                                                                             const Hashes& shipped) {
    std::vector<engine::AssetPackManifest::Entry> fetch;
    const auto streamAssets = StreamAssetHelper::Get();
    for (const auto& entry : remote.Entries()) {
        // Manifest names are plain pack names already; shipped-only packs are never updated.
        if (streamAssets->IsAtLocal(entry.name)) continue;
        if (MySolitaireHelper::IsAtLocal(entry.name)) {
            // A hash file that cannot be read counts as none.
            auto read = FileHelper::ReadText(HashFilePath(entry.name));
            std::string local = read ? *read : "";
            // Text in the hash file wins over the shipped hash: with "b" in the file and "a" both
            // shipped and remote, the pack is fetched.
            if (const auto it = shipped.find(entry.name); local.empty() && it != shipped.end()) local = it->second;
            if (local == entry.hash) continue;
        }
        fetch.push_back(entry);
    }
    return fetch;
}

std::string PackUpdateCheck::HashFilePath(const std::string& name) {
    // With an empty data folder the joined path would begin at the root of the file system.
    if (!engine::AssetPackManifest::IsPlainPackName(name) || engine::Application::persistentDataPath().empty())
        return "";
    return engine::Application::persistentDataPath() + "/" + Platform::PlatformHelper::GetBundleRootPath() + "/" +
           name + ".txt";
}

}  // namespace Tarnwick::Helpers
