#include "engine/render/sdl/SdlTextureCache.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <vector>

namespace engine {

SdlTextureCache::~SdlTextureCache() {
    for (auto& [id, e] : entries_)
        if (e.sdl) SDL_DestroyTexture(e.sdl);
}

namespace {

// Rec. 601 luma, as the grey UI material shows it.
std::vector<std::uint8_t> Desaturated(const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> out(rgba);
    for (std::size_t i = 0; i + 3 < out.size(); i += 4) {
        const int y = (299 * out[i] + 587 * out[i + 1] + 114 * out[i + 2] + 500) / 1000;
        out[i] = out[i + 1] = out[i + 2] = static_cast<std::uint8_t>(y);
    }
    return out;
}

}  // namespace

SDL_Texture* SdlTextureCache::Get(const TexturePtr& texture, bool grayscale) {
    if (!texture) return nullptr;
    const std::uint64_t key = (texture->id << 1) | (grayscale ? 1u : 0u);
    auto it = entries_.find(key);
    if (it != entries_.end() && !it->second.source.expired()) return it->second.sdl;
    if (it != entries_.end() && it->second.sdl) SDL_DestroyTexture(it->second.sdl);
    // Failures are cached as null too, so a broken picture is reported once.
    SDL_Texture* sdl = Upload(*texture, grayscale);
    entries_[key] = {sdl, texture};
    if (sdl) texture->Uploaded();
    return sdl;
}

SDL_Texture* SdlTextureCache::Upload(const Texture& t, bool grayscale) {
    // An earlier upload (the coloured copy) may have let the texture's own pixels go.
    const std::vector<std::uint8_t> rgba = t.Pixels();
    const std::size_t need = std::size_t(t.width > 0 ? t.width : 0) * std::size_t(t.height > 0 ? t.height : 0) * 4;
    if (t.width <= 0 || t.height <= 0 || rgba.size() < need) {
        Log::Error("render: texture '" + t.name + "' has " + std::to_string(rgba.size()) + " bytes for " +
                   std::to_string(t.width) + "x" + std::to_string(t.height) + "; not drawn");
        return nullptr;
    }
    SDL_Texture* sdl =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width, t.height);
    const std::vector<std::uint8_t> grey = grayscale ? Desaturated(rgba) : std::vector<std::uint8_t>();
    const std::uint8_t* pixels = grayscale ? grey.data() : rgba.data();
    if (!sdl || SDL_UpdateTexture(sdl, nullptr, pixels, t.width * 4) != 0) {
        Log::Error("render: texture '" + t.name + "' cannot be uploaded: " + SDL_GetError());
        if (sdl) SDL_DestroyTexture(sdl);
        return nullptr;
    }
    ++uploads_;
    return sdl;
}

void SdlTextureCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            if (it->second.sdl) SDL_DestroyTexture(it->second.sdl);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
