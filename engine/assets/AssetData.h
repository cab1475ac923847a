#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct Texture;

// What a decoder gets: the entry's path and bytes, and access to the rest of
// its container for assets made of more than one entry (a sprite and its
// sidecar, a sprite and its texture).
struct AssetData {
    std::string path;
    std::vector<std::uint8_t> bytes;
    std::function<std::optional<std::vector<std::uint8_t>>(const std::string& entryPath)> readEntry;
    std::function<std::shared_ptr<Texture>()> texture;
};

}  // namespace engine
