#pragma once
#include "engine/audio/AudioDevice.h"

namespace engine {

// Plays nothing, keeps every timeline: used without a sound device (CI) and
// with --mute-device, and in tests.
class SilentDevice final : public AudioDevice {
public:
    const char* name() const override { return "silent"; }
};

}  // namespace engine
