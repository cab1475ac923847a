/*
 * Decodes sound bytes into an AudioClip: the mixer is opened if need be, SDL_mixer converts the
 * sound to its output format, and the samples are copied out before the chunk is freed. Each
 * failure returns null.
 */
#include "engine/audio/AudioClipDecoder.h"

#include "engine/audio/MixerSession.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

namespace engine {

std::shared_ptr<AudioClip> AudioClipDecoder::Decode(std::string path, std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > std::size_t(INT32_MAX)) {
        Log::Warning("audio: '" + path + "' has no sound data");
        return nullptr;
    }
    // Must come before loading, since SDL_mixer converts to the format of the open mixer.
    if (!MixerSession::EnsureOpen()) return nullptr;
    // The stream is closed here: SDL_mixer, asked to, leaves it open on some failures.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!chunk) {
        Log::Warning("audio: '" + path + "' is not a WAV, OGG or MP3 sound that can be decoded: " + Mix_GetError());
        return nullptr;
    }
    const std::size_t frameBytes = sizeof(std::int16_t) * AudioClip::kChannels;
    const std::size_t frames = chunk->alen / frameBytes;
    // Sized in samples, not bytes: 88200 bytes are 22050 frames, so 44100 samples and half a
    // second.
    std::vector<std::int16_t> pcm(frames * AudioClip::kChannels);
    std::memcpy(pcm.data(), chunk->abuf, frames * frameBytes);
    Mix_FreeChunk(chunk);
    return AudioClip::FromSamples(std::move(path), std::move(pcm));
}

}  // namespace engine
