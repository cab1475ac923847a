#pragma once
#include "framework/SingletonBehaviour.h"

#include "engine/scene/routine/Routine.h"

#include <string>
#include <vector>

namespace engine {
class AssetContainer;
}

// Registers the pictures of a card-front style's pack with the theme picture
// cache, one every 0.1 s, before they are needed.
class PreLoadHelper : public Tarnwick::Helpers::SingletonBehaviour<PreLoadHelper> {
public:
    static constexpr double kPause = 0.1;

    // For each style of the default catalogue after its first whose name (in
    // lower case) the pack name holds: a load of all the pack's pictures.
    void PreSprite(const std::string& str, const engine::AssetContainer& asset);
    engine::Routine LoadSprite(std::vector<std::string> paths);

    // The cache name of an asset path: its folder, every "s" made "S", "/",
    // its file name; the path itself when it has no folder.
    static std::string SpriteName(const std::string& path);
};
