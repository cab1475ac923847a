/*
 * Builds clips either as a bare length without samples or from decoded PCM, working out the length
 * in seconds from the sample frames.
 */
#include "engine/assets/AudioClip.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    auto clip = std::make_shared<AudioClip>(std::move(name));
    clip->samples_ = lengthSamples > 0 ? lengthSamples : 0;
    clip->channels_ = channels > 0 ? channels : 1;
    // Also keeps the division below from a zero divisor.
    clip->frequency_ = frequency > 0 ? frequency : kFrequency;
    clip->lengthSeconds_ = double(clip->samples_) / double(clip->frequency_);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string path, std::vector<std::int16_t> pcm) {
    auto clip = std::make_shared<AudioClip>(std::move(path));
    // Frames, not values: 88200 values in stereo are 44100 frames, one second.
    clip->samples_ = int(pcm.size() / kChannels);
    clip->lengthSeconds_ = double(clip->samples_) / double(kFrequency);
    clip->pcm_ = std::move(pcm);
    return clip;
}

}  // namespace engine
