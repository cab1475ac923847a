#pragma once
#include "engine/audio/AudioDevice.h"

#include <cstdint>
#include <memory>

namespace engine {

class World;

// The World's sound device, moved on every frame by the unscaled frame time.
// Until the app sets one, it is the silent device (tests, CI). Starting it
// lets asset packs decode sounds as AudioClips.
class AudioSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem();

    static AudioSystem& Of(World& world);

    // Every voice of the previous device stops.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& device() { return *device_; }
    // Bumped with each SetDevice, so sources notice their voices are gone.
    std::uint32_t deviceGeneration() const { return generation_; }

private:
    World& world_;
    std::uint64_t phaseToken_ = 0;
    std::unique_ptr<AudioDevice> device_;
    std::uint32_t generation_ = 1;
};

}  // namespace engine
