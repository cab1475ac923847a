#include "engine/render/sdl/SdlTextureCache.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {

SdlTextureCache::~SdlTextureCache() {
    for (auto& [id, e] : entries_)
        if (e.sdl) SDL_DestroyTexture(e.sdl);
}

SDL_Texture* SdlTextureCache::Get(const TexturePtr& texture) {
    if (!texture) return nullptr;
    auto it = entries_.find(texture->id);
    if (it != entries_.end() && !it->second.source.expired()) return it->second.sdl;
    if (it != entries_.end() && it->second.sdl) SDL_DestroyTexture(it->second.sdl);
    // Failures are cached as null too, so a broken picture is reported once.
    SDL_Texture* sdl = Upload(*texture);
    entries_[texture->id] = {sdl, texture};
    return sdl;
}

SDL_Texture* SdlTextureCache::Upload(const Texture& t) {
    const std::size_t need = std::size_t(t.width > 0 ? t.width : 0) * std::size_t(t.height > 0 ? t.height : 0) * 4;
    if (t.width <= 0 || t.height <= 0 || t.rgba.size() < need) {
        Log::Error("render: texture '" + t.name + "' has " + std::to_string(t.rgba.size()) + " bytes for " +
                   std::to_string(t.width) + "x" + std::to_string(t.height) + "; not drawn");
        return nullptr;
    }
    SDL_Texture* sdl =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.width, t.height);
    if (!sdl || SDL_UpdateTexture(sdl, nullptr, t.rgba.data(), t.width * 4) != 0) {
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
