#pragma once
#include "engine/assets/Asset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound, decoded once into 16-bit stereo samples at the mixer's rate, so
// any device can play it without converting. Also the asset type packs load
// sounds as, once the audio layer has registered its decoder
// (AudioClipDecoder); name() is the file name without its extension.
class AudioClip final : public Asset {
public:
    static constexpr AssetType kType = AssetType::AudioClip;
    static constexpr int kFrequency = 44100;
    static constexpr int kChannels = 2;

    // A clip of silence with a length (tests, stand-ins): lengthSamples
    // sample frames at frequency.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels, int frequency);
    // Decoded samples, interleaved kChannels x S16 at kFrequency; the length
    // follows from them.
    static std::shared_ptr<AudioClip> FromSamples(std::string path, std::vector<std::int16_t> pcm);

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

}  // namespace engine
