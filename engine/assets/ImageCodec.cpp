#include "engine/assets/ImageCodec.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include <string>
#include <mutex>

namespace engine {
namespace {

// Pictures larger than this are refused before decoding: a tiny file can
// claim a size whose pixels would not fit in memory.
constexpr long long kMaxSide = 16384;
constexpr long long kMaxPixels = 64ll * 1024 * 1024;

std::uint32_t BigEndian(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

// The size a PNG or JPEG header claims; false when it cannot tell.
bool ClaimedSize(const std::vector<std::uint8_t>& b, long long& w, long long& h) {
    static const std::uint8_t png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (b.size() >= 24 && std::memcmp(b.data(), png, 8) == 0) {
        w = BigEndian(b, 16, 4);
        h = BigEndian(b, 20, 4);
        return true;
    }
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return false;
    for (std::size_t at = 2; at + 9 < b.size();) {
        if (b[at] != 0xFF) return false;
        const std::uint8_t marker = b[at + 1];
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const std::size_t length = BigEndian(b, at + 2, 2);
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            h = BigEndian(b, at + 5, 2);
            w = BigEndian(b, at + 7, 2);
            return true;
        }
        if (length < 2) return false;
        at += 2 + length;
    }
    return false;
}

void InitOnce() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// A surface over the caller's pixels; SDL does not copy them.
SDL_Surface* WrapPixels(const DecodedImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        return nullptr;
    }
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width, image.height,
                                              32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
}

std::optional<std::vector<std::uint8_t>> Encode(const DecodedImage& image, bool png, int quality) {
    InitOnce();
    SDL_Surface* surface = WrapPixels(image);
    if (!surface) return std::nullopt;
    std::vector<std::uint8_t> out;
    // A growing memory stream: SDL has none, so encode into a dynamic buffer.
    std::size_t capacity = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 5 + 4096;
    std::vector<std::uint8_t> buffer(capacity);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    int rc = rw ? (png ? IMG_SavePNG_RW(surface, rw, 0) : IMG_SaveJPG_RW(surface, rw, 0, quality)) : -1;
    Sint64 size = rw ? SDL_RWtell(rw) : -1;
    if (rw) SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    if (rc != 0 || size <= 0) {
        Log::Error(std::string("image encoding failed: ") + SDL_GetError());
        return std::nullopt;
    }
    buffer.resize(static_cast<std::size_t>(size));
    return buffer;
}

}  // namespace

std::optional<DecodedImage> ImageCodec::Decode(const std::vector<std::uint8_t>& bytes, const std::string& what) {
    InitOnce();
    if (bytes.empty() || bytes.size() > 0x7fffffffu) {
        Log::Warning("picture " + what + " is empty or too large");
        return std::nullopt;
    }
    long long w = 0, h = 0;
    if (ClaimedSize(bytes, w, h) && (w > kMaxSide || h > kMaxSide || w * h > kMaxPixels)) {
        Log::Warning("picture " + what + " refused: it claims " + std::to_string(w) + " x " + std::to_string(h) + " pixels");
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) {
        Log::Warning("picture " + what + " cannot be decoded: " + IMG_GetError());
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Warning("picture " + what + " cannot be converted: " + SDL_GetError());
        return std::nullopt;
    }
    DecodedImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

std::optional<std::vector<std::uint8_t>> ImageCodec::EncodePng(const DecodedImage& image) { return Encode(image, true, 0); }

std::optional<std::vector<std::uint8_t>> ImageCodec::EncodeJpeg(const DecodedImage& image, int quality) {
    return Encode(image, false, quality);
}

}  // namespace engine
