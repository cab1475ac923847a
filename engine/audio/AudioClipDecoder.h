#pragma once
#include "engine/assets/AssetData.h"
#include "engine/assets/AudioClip.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

// Sounds from bytes: WAV, OGG or MP3 through SDL_mixer, into clips in the
// mixer's format. The audio system registers it with AssetDecoders when it
// starts, so packs load their sounds.
class AudioClipDecoder {
public:
    // Null (and a log line naming path) when the bytes are none of those.
    static std::shared_ptr<AudioClip> Decode(std::string path, std::span<const std::uint8_t> bytes);
    static std::shared_ptr<AudioClip> Decode(const AssetData& data) { return Decode(data.path, data.bytes); }
};

}  // namespace engine
