/*
 * Turns PNG and JPEG bytes into RGBA pixels and back, using SDL2_image. Decoding reads the header
 * first, checks the claimed size, runs the loader for that format, checks the size again and
 * converts to four bytes a pixel before copying the pixels out. Encoding wraps the caller's pixels
 * in a surface without copying them and saves into a buffer in memory. Both directions call
 * InitOnce before they use the library.
 */
#include "engine/assets/ImageCodec.h"

#include "engine/assets/PictureHeader.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>
#include <string>
#include <mutex>

namespace engine {
namespace {

// Pictures larger than this are refused: a tiny file can claim a size whose
// pixels would not fit in memory.
constexpr long long kMaxSide = 16384;
// 67108864 pixels, or 256 MiB at four bytes each: 16384 x 4096 just fits, 16384 x 16384 does not.
constexpr long long kMaxPixels = 64ll * 1024 * 1024;

bool WithinLimits(long long w, long long h) {
    // The sides are tested before the product, which is then at most 2^28 and cannot overflow.
    return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide && w * h <= kMaxPixels;
}

std::string Claims(long long w, long long h) {
    return "it claims " + std::to_string(w) + " x " + std::to_string(h) + " pixels";
}

void InitOnce() {
    static std::once_flag once;
    // call_once lets several threads arrive here together without initialising twice.
    std::call_once(once, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
}

// Only the loader of the format the header named: the loader that guesses
// takes a dozen formats, each with its own ways to fail.
SDL_Surface* Load(const std::vector<std::uint8_t>& bytes, PictureHeader::Format format) {
    // The stream reads the vector in place. The cast holds because Decode refuses more than
    // 0x7fffffff bytes.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* loaded = format == PictureHeader::Format::Png ? IMG_LoadPNG_RW(rw) : IMG_LoadJPG_RW(rw);
    SDL_RWclose(rw);
    return loaded;
}

DecodedImage CopyPixels(SDL_Surface& rgba) {
    DecodedImage image;
    image.width = rgba.w;
    image.height = rgba.h;
    const std::size_t row = static_cast<std::size_t>(rgba.w) * 4;
    image.rgba.resize(row * static_cast<std::size_t>(rgba.h));
    SDL_LockSurface(&rgba);
    // Copied row by row because a surface's pitch may be larger than width * 4, while the result
    // has no padding.
    for (int y = 0; y < rgba.h; ++y) {
        std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * row,
                    static_cast<const std::uint8_t*>(rgba.pixels) + static_cast<std::size_t>(y) * rgba.pitch, row);
    }
    SDL_UnlockSurface(&rgba);
    return image;
}

// A surface over the caller's pixels; SDL does not copy them.
SDL_Surface* WrapPixels(const DecodedImage& image) {
    // SDL gets no buffer length and goes by width and height, so a pixel buffer of another size is
    // refused here.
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
    // The size is fixed before encoding starts: 100 x 100 pixels get 54096 bytes, and a write past
    // the end falls short.
    std::vector<std::uint8_t> buffer(capacity);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 leaves the stream open, so its position, taken as the encoded size, can still be read
    // on the next line.
    int rc = rw ? (png ? IMG_SavePNG_RW(surface, rw, 0) : IMG_SaveJPG_RW(surface, rw, 0, quality)) : -1;
    Sint64 size = rw ? SDL_RWtell(rw) : -1;
    if (rw) SDL_RWclose(rw);
    // Frees the surface but not the pixels, which the caller owns.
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
    auto refuse = [&what](const std::string& why) {
        Log::Warning("picture " + what + " refused: " + why);
        return std::nullopt;
    };
    if (bytes.size() > 0x7fffffffu) return refuse("it is too large");
    std::string why;
    auto header = PictureHeader::Read(bytes, &why);
    if (!header) return refuse(why);
    if (!WithinLimits(header->width, header->height)) return refuse(Claims(header->width, header->height));
    SDL_Surface* loaded = Load(bytes, header->format);
    if (!loaded) {
        Log::Warning("picture " + what + " cannot be decoded: " + IMG_GetError());
        return std::nullopt;
    }
    if (!WithinLimits(loaded->w, loaded->h)) {  // the decoder's own idea of the size
        // Built before the surface is freed, as it reads the surface's size.
        const std::string claims = Claims(loaded->w, loaded->h);
        SDL_FreeSurface(loaded);
        return refuse(claims);
    }
    // The loader may return another layout, such as 24-bit RGB; CopyPixels counts on four bytes a
    // pixel.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Warning("picture " + what + " cannot be converted: " + SDL_GetError());
        return std::nullopt;
    }
    DecodedImage image = CopyPixels(*rgba);
    SDL_FreeSurface(rgba);
    return image;
}

std::optional<std::vector<std::uint8_t>> ImageCodec::EncodePng(const DecodedImage& image) { return Encode(image, true, 0); }

std::optional<std::vector<std::uint8_t>> ImageCodec::EncodeJpeg(const DecodedImage& image, int quality) {
    return Encode(image, false, quality);
}

}  // namespace engine
