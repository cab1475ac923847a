#pragma once
#include "engine/assets/Asset.h"
#include "engine/assets/AssetData.h"
#include "engine/assets/AssetTypeOf.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A sound, decoded once into 16-bit stereo samples at the mixer's rate, so
// any device can play it without converting. Also the asset type packs load
// sounds as; name() is the file name without its extension.
class AudioClip final : public Asset {
public:
    static constexpr AssetType kType = AssetType::AudioClip;
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;

    // A clip of silence with a length (tests, stand-ins): lengthSamples
    // sample frames at frequency.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
    // WAV, OGG or MP3 bytes through SDL_mixer; null (and a log line naming
    // path) when the bytes are none of those.
    static std::shared_ptr<AudioClip> Decode(std::string path, std::span<const std::uint8_t> bytes);
    // The asset decoder; the audio system registers it with AssetDecoders.
    static std::shared_ptr<AudioClip> Decode(const AssetData& data) { return Decode(data.path, data.bytes); }

    explicit AudioClip(std::string path) : Asset(std::move(path)) {}
    AssetType Type() const override { return kType; }

    float length() const { return static_cast<float>(lengthSeconds_); }
    double lengthAsDouble() const { return lengthSeconds_; }
    int samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Interleaved kChannels x S16 at kFrequency; empty for a Create'd clip.
    const std::vector<std::int16_t>& pcm() const { return pcm_; }

private:
    double lengthSeconds_ = 0;
    int samples_ = 0;
    int channels_ = kChannels;
    int frequency_ = kFrequency;
    std::vector<std::int16_t> pcm_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

template <>
struct AssetTypeOf<AudioClip> {
    static constexpr AssetType kType = AudioClip::kType;
};

}  // namespace engine
