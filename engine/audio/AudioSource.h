#pragma once
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSystem;

// Plays one clip at a time on the World's sound device. The volume is kept
// within 0..1. A source that is disabled or destroyed stops.
class AudioSource : public Component {
public:
    const AudioClipPtr& clip() const { return clip_; }
    // A new clip takes effect at the next Play.
    void SetClip(AudioClipPtr clip) { clip_ = std::move(clip); }
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    float volume() const { return volume_; }
    void SetVolume(float volume);

    // From the start, also when playing or paused. Nothing without a clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Playing and not paused.
    bool isPlaying() const;
    // Seconds into the clip; 0 when stopped.
    float time() const;

    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    AudioDevice* Device() const;

    AudioClipPtr clip_;
    bool loop_ = false;
    float volume_ = 1;
    AudioDevice::Voice voice_ = 0;
    std::uint32_t deviceGeneration_ = 0;
};

}  // namespace engine
