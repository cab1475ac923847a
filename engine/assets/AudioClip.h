#pragma once
#include "engine/assets/Asset.h"
#include "engine/assets/AssetData.h"

#include <memory>
#include <vector>

namespace engine {

// The encoded bytes of a sound (WAV, OGG or MP3); the audio device decodes them.
class AudioClip : public Asset {
public:
    static constexpr AssetType kType = AssetType::AudioClip;
    static std::shared_ptr<AudioClip> Decode(const AssetData& data);

    AudioClip(std::string path, std::vector<std::uint8_t> bytes) : Asset(std::move(path)), bytes_(std::move(bytes)) {}
    AssetType Type() const override { return kType; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
