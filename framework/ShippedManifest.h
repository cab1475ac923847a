#pragma once
#include "engine/assets/AssetPackManifest.h"

#include <optional>
#include <string>

namespace Tarnwick::Helpers {

// The pack manifest that ships with the program, read from the shipped
// manifest pack each time it is asked for (a pack's directory and one entry).
class ShippedManifest {
public:
    // None (logged) when the shipped manifest pack is missing or holds none.
    static std::optional<engine::AssetPackManifest> Read();
    // The shipped hash text of the pack named `fileName`; "" when none.
    static std::string HashOf(const std::string& fileName);
    // "Vospel-GooglePlay/Vospel-GooglePlay.assetbundle": below the shipped
    // and the data folders.
    static std::string PackPath();
};

}  // namespace Tarnwick::Helpers
