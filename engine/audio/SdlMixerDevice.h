#pragma once
#include "engine/audio/AudioDevice.h"

#include <memory>
#include <string>
#include <unordered_map>

struct Mix_Chunk;

namespace engine {

// The sound card through SDL_mixer: each voice on a mixer channel.
class SdlMixerDevice final : public AudioDevice {
public:
    // Null (and the reason in error) when no sound device opens.
    static std::unique_ptr<SdlMixerDevice> Open(std::string* error = nullptr);
    ~SdlMixerDevice() override;

    const char* name() const override { return "sdl-mixer"; }

protected:
    void OnStart(Voice voice, const AudioClip& clip, bool loop, float volume) override;
    void OnStop(Voice voice) override;
    void OnPause(Voice voice, bool paused) override;
    void OnVolume(Voice voice, float volume) override;

private:
    SdlMixerDevice() = default;
    int FreeChannel();

    struct Output {
        int channel = -1;
        Mix_Chunk* chunk = nullptr;
    };
    std::unordered_map<Voice, Output> outputs_;
    int channels_ = 0;
};

}  // namespace engine
