#pragma once
#include "engine/assets/AssetPackManifest.h"

#include <map>
#include <string>
#include <vector>

namespace Tarnwick::Helpers {

// The update check's comparison of a server manifest with the device.
class PackUpdateCheck {
public:
    using Hashes = std::map<std::string, std::string>;  // pack name -> hash text

    static Hashes HashesOf(const engine::AssetPackManifest& manifest);
    // In the manifest's order, the packs to fetch: not shipped-only, and not
    // on the device with the server's hash text, which is the text of its
    // hash file or, without one, its shipped hash.
    static std::vector<engine::AssetPackManifest::Entry> PacksToFetch(const engine::AssetPackManifest& remote,
                                                                       const Hashes& shipped);
    // {data folder}/{pack root}/{name}.txt; "" for a name that is no plain pack name.
    static std::string HashFilePath(const std::string& name);
};

}  // namespace Tarnwick::Helpers
