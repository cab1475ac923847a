#pragma once
#include "engine/assets/AudioClip.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

// Where sounds play. The device keeps each voice's timeline itself, in the
// game's unscaled time: a voice plays for its clip's length (or loops) and
// then reports completion, whether or not anything is heard. So sound timing
// is the same on a real device, the silent one and in tests; a real device
// only adds the output, through the protected hooks.
class AudioDevice {
public:
    using Voice = std::uint32_t;  // 0 is no voice

    virtual ~AudioDevice() = default;
    virtual const char* name() const = 0;

    Voice Play(const AudioClipPtr& clip, bool loop, float volume);
    void Stop(Voice voice);
    void Pause(Voice voice);
    void Resume(Voice voice);
    void SetVolume(Voice voice, float volume);
    void SetLoop(Voice voice, bool loop);
    void StopAll();

    // Started and neither paused, stopped nor finished.
    bool IsPlaying(Voice voice) const;
    bool IsPaused(Voice voice) const;
    // Seconds into the clip (within the current loop).
    double Position(Voice voice) const;
    std::size_t activeVoices() const { return voices_.size(); }

    // Moves every running voice on by dt seconds; returns the voices that
    // finished during this step, in the order they started.
    std::vector<Voice> Update(double dt);

protected:
    virtual void OnStart(Voice voice, const AudioClip& clip, bool loop, float volume) {}
    virtual void OnStop(Voice voice) {}
    virtual void OnPause(Voice voice, bool paused) {}
    virtual void OnVolume(Voice voice, float volume) {}

private:
    struct State {
        AudioClipPtr clip;
        double position = 0;
        float volume = 1;
        bool loop = false;
        bool paused = false;
    };
    State* Find(Voice voice);
    const State* Find(Voice voice) const;

    std::unordered_map<Voice, State> voices_;
    Voice next_ = 1;
};

}  // namespace engine
