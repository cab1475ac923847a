#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Decoded pixels, RGBA 8-bit, rows top to bottom. The id lets renderers cache
// their uploaded copy; a changed picture gets a new Texture, never new pixels.
//
// A picture that can be decoded again (one from a pack) lets its pixels go once
// the renderer holds its own copy, so it is not kept twice; code that reads
// pixels after that (thumbnails, cuts) asks Pixels(), which decodes anew.
struct Texture {
    std::uint64_t id = NextId();
    int width = 0;
    int height = 0;
    // Whoever makes the texture fills these; once shared, read them through
    // Pixels(), since Uploaded() may have let them go.
    mutable std::vector<std::uint8_t> rgba;
    std::string name;
    // Drawn into by the renderer (RenderTexture): no pixels here, the renderer holds them.
    bool renderTarget = false;
    // Decodes the pixels again (empty when it cannot); without it they are never let go.
    std::function<std::vector<std::uint8_t>()> redecode;

    // The pixels: the ones held, or decoded again.
    std::vector<std::uint8_t> Pixels() const {
        {
            std::lock_guard lock(pixelLock_.mutex);
            if (!released_) return rgba;
        }
        return redecode();
    }
    // The renderer has its own copy now: lets the pixels go when they can be made again.
    void Uploaded() const {
        if (!redecode) return;
        std::lock_guard lock(pixelLock_.mutex);
        std::vector<std::uint8_t>().swap(rgba);
        released_ = true;
    }

    static std::uint64_t NextId() {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }

private:
    // Copies of a texture (a frame read back, a test's picture) take no lock along.
    struct Lock {
        Lock() = default;
        Lock(const Lock&) {}
        Lock& operator=(const Lock&) { return *this; }
        std::mutex mutex;
    };
    mutable Lock pixelLock_;
    mutable bool released_ = false;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
