/*
 * Builds clips in two ways: Create makes one with a length but no samples, Decode has SDL_mixer
 * convert bytes to the mixer's format and copies the result into the clip. Decode needs an open
 * mixer, and opens one itself if there is none.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/MixerSession.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels, int frequency) {
    auto clip = std::make_shared<AudioClip>(std::move(name));
    clip->samples_ = lengthSamples > 0 ? lengthSamples : 0;
    clip->channels_ = channels > 0 ? channels : 1;
    clip->frequency_ = frequency > 0 ? frequency : kFrequency;
    // Channels do not affect the length: 22050 samples at 44100 give 0.5 s.
    clip->lengthSeconds_ = double(clip->samples_) / double(clip->frequency_);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string path, std::span<const std::uint8_t> bytes) {
    // SDL takes the size as an int, so larger input is refused before the cast.
    if (bytes.empty() || bytes.size() > std::size_t(INT32_MAX)) {
        Log::Warning("audio: '" + path + "' has no sound data");
        return nullptr;
    }
    if (!MixerSession::EnsureOpen()) return nullptr;
    // The stream is closed here: SDL_mixer, asked to, leaves it open on some failures.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!chunk) {
        Log::Warning("audio: '" + path + "' is not a WAV, OGG or MP3 sound that can be decoded: " + Mix_GetError());
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(std::move(path));
    const std::size_t frameBytes = sizeof(std::int16_t) * kChannels;
    // A frame is 4 bytes (two 16-bit samples); 10 bytes give 2 frames and the odd 2 bytes are
    // dropped.
    const std::size_t frames = chunk->alen / frameBytes;
    clip->pcm_.resize(frames * kChannels);
    std::memcpy(clip->pcm_.data(), chunk->abuf, frames * frameBytes);
    Mix_FreeChunk(chunk);
    clip->samples_ = int(frames);
    clip->lengthSeconds_ = double(frames) / double(kFrequency);
    return clip;
}

}  // namespace engine
