/*
 * Moves textures to and from PNG files through SDL surfaces. Both ways use tightly packed RGBA,
 * four bytes a pixel, and release the surfaces they make before returning.
 */
#include "engine/render/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace engine {

Result<> PngFile::Save(const Texture& image, const std::string& path) {
    const std::size_t need = std::size_t(image.width) * std::size_t(image.height) * 4;
    if (image.width <= 0 || image.height <= 0 || image.rgba.size() < need)
        return Error{ErrorCode::Invalid, "no picture to write"};
    // The surface borrows the image's pixels without copying them, so the image must outlive it,
    // and freeing the surface leaves them alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                                        image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return Error{ErrorCode::Failed, SDL_GetError()};
    Result<> written;
    // A failed write is only noted here, so that the surface is freed on both paths.
    if (IMG_SavePNG(s, path.c_str()) != 0) written = Error{ErrorCode::Io, IMG_GetError()};
    SDL_FreeSurface(s);
    return written;
}

std::optional<Texture> PngFile::Load(const std::string& path) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return std::nullopt;
    // The 1 hands the stream over: SDL_image closes it, also when loading fails.
    SDL_Surface* raw = IMG_LoadTyped_RW(rw, 1, "PNG");
    if (!raw) return std::nullopt;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    if (!s) return std::nullopt;
    Texture t;
    t.name = path;
    t.width = s->w;
    t.height = s->h;
    t.rgba.resize(std::size_t(s->w) * std::size_t(s->h) * 4);
    SDL_LockSurface(s);
    // Row by row, because a surface's pitch may be more than width * 4 while the texture's rows
    // have no gaps.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(t.rgba.data() + std::size_t(y) * std::size_t(s->w) * 4,
                    static_cast<const std::uint8_t*>(s->pixels) + std::size_t(y) * std::size_t(s->pitch),
                    std::size_t(s->w) * 4);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return t;
}

}  // namespace engine
