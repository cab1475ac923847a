#include "engine/assets/Font.h"

#include "engine/core/Log.h"

#include <cstring>

namespace engine {
namespace {

bool LooksLikeFont(const std::vector<std::uint8_t>& b) {
    if (b.size() < 4) return false;
    for (const char* magic : {"\x00\x01\x00\x00", "OTTO", "true", "ttcf"}) {
        if (std::memcmp(b.data(), magic, 4) == 0) return true;
    }
    return false;
}

}  // namespace

// Checked at load so a wrong file is named in the log, not inside the font engine.
std::shared_ptr<Font> Font::Decode(const AssetData& data) {
    if (!LooksLikeFont(data.bytes)) {
        Log::Warning("font " + data.path + " is not a TrueType or OpenType font");
        return nullptr;
    }
    return std::make_shared<Font>(data.path, data.bytes);
}

}  // namespace engine
