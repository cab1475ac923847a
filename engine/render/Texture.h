#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded pixels, RGBA 8-bit, rows top to bottom. The id lets renderers cache
// their uploaded copy; a changed picture gets a new Texture, never new pixels.
struct Texture {
    std::uint64_t id = NextId();
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::string name;

    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
