#pragma once
#include "engine/assets/Asset.h"
#include "engine/assets/AssetData.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Decoded pixels, owned by the engine. The renderer uploads them and keys its
// copy by `Id()`, which no other texture of the run shares.
class Texture : public Asset {
public:
    static constexpr AssetType kType = AssetType::Texture;
    static std::shared_ptr<Texture> Decode(const AssetData& data);

    Texture(std::string path, int width, int height, std::vector<std::uint8_t> rgba);
    AssetType Type() const override { return kType; }

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& Pixels() const { return rgba_; }  // RGBA, rows top to bottom
    std::uint64_t Id() const { return id_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
    std::uint64_t id_;
};

}  // namespace engine
