/*
 * Links a component to one voice on the World's sound device. Play records the voice with the
 * device's generation, and later calls reach the device only while that generation is current.
 * Loop and volume are kept here too, so they apply to the next Play when no voice is running.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/World.h"

namespace engine {

AudioDevice* AudioSource::Device() const {
    // FindService may give null, which is handled here; only Play goes through AudioSystem::Of.
    // Before the first Play the stored generation is 0, which does not match the system's initial
    // 1.
    AudioSystem* system = world().FindService<AudioSystem>();
    // A voice belongs to the device it was started on.
    if (!system || system->deviceGeneration() != deviceGeneration_) return nullptr;
    return &system->device();
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (AudioDevice* d = Device()) d->SetLoop(voice_, loop);
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume > 0 ? (volume < 1 ? volume : 1) : 0;  // NaN gives 0
    if (AudioDevice* d = Device()) d->SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    // Comes before the checks, so a Play that cannot start still ends the old sound, and before
    // the new generation overwrites the one the old voice needs.
    Stop();
    if (!clip_ || !gameObject() || !isActiveAndEnabled()) return;
    AudioSystem& system = AudioSystem::Of(world());
    deviceGeneration_ = system.deviceGeneration();
    voice_ = system.device().Play(clip_, loop_, volume_);
}

void AudioSource::Stop() {
    if (AudioDevice* d = Device()) d->Stop(voice_);
    voice_ = 0;
}

void AudioSource::Pause() {
    if (AudioDevice* d = Device()) d->Pause(voice_);
}

void AudioSource::UnPause() {
    if (AudioDevice* d = Device()) d->Resume(voice_);
}

bool AudioSource::isPlaying() const {
    AudioDevice* d = voice_ ? Device() : nullptr;
    return d && d->IsPlaying(voice_);
}

float AudioSource::time() const {
    AudioDevice* d = voice_ ? Device() : nullptr;
    return d ? static_cast<float>(d->Position(voice_)) : 0.0f;
}

}  // namespace engine
