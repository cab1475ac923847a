#include "engine/assets/AudioClip.h"

#include "engine/core/Log.h"

#include <cstring>

namespace engine {
namespace {

bool At(const std::vector<std::uint8_t>& b, std::size_t at, const char* magic, std::size_t n) {
    return b.size() >= at + n && std::memcmp(b.data() + at, magic, n) == 0;
}

bool LooksLikeSound(const std::vector<std::uint8_t>& b) {
    if (At(b, 0, "RIFF", 4) && At(b, 8, "WAVE", 4)) return true;
    if (At(b, 0, "OggS", 4) || At(b, 0, "ID3", 3)) return true;
    return b.size() >= 2 && b[0] == 0xFF && (b[1] & 0xE0) == 0xE0;  // an MPEG frame
}

}  // namespace

// Only the container is checked: a wrong file is caught at load, where the
// log can name it, instead of deep inside the mixer.
std::shared_ptr<AudioClip> AudioClip::Decode(const AssetData& data) {
    if (!LooksLikeSound(data.bytes)) {
        Log::Warning("sound " + data.path + " is not WAV, OGG or MP3");
        return nullptr;
    }
    return std::make_shared<AudioClip>(data.path, data.bytes);
}

}  // namespace engine
