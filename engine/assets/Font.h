#pragma once
#include "engine/assets/Asset.h"
#include "engine/assets/AssetData.h"

#include <memory>
#include <vector>

namespace engine {

// The bytes of a TrueType or OpenType font; the text renderer opens them.
class Font : public Asset {
public:
    static constexpr AssetType kType = AssetType::Font;
    static std::shared_ptr<Font> Decode(const AssetData& data);

    Font(std::string path, std::vector<std::uint8_t> bytes) : Asset(std::move(path)), bytes_(std::move(bytes)) {}
    AssetType Type() const override { return kType; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
