#pragma once
#include "engine/assets/Asset.h"
#include "engine/assets/AssetData.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A text or binary entry: csv, json, txt, bytes and friends.
class TextAsset : public Asset {
public:
    static constexpr AssetType kType = AssetType::TextAsset;
    static std::shared_ptr<TextAsset> Decode(const AssetData& data);

    TextAsset(std::string path, std::vector<std::uint8_t> bytes);
    AssetType Type() const override { return kType; }

    // The bytes as text, without a leading UTF-8 byte-order mark.
    const std::string& text() const { return text_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
    std::string text_;
};

}  // namespace engine
