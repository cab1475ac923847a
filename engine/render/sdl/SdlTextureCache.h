#pragma once
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// GPU (or software) copies of engine textures, keyed by Texture::id (and grey or not). An
// entry goes when its Texture is gone; a picture that cannot be uploaded
// (bad pixel buffer, too large) is reported once and drawn as nothing.
class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Null when the texture cannot be drawn. A grey copy (for grey
    // materials) is cached beside the coloured one.
    SDL_Texture* Get(const TexturePtr& texture, bool grayscale = false);
    // Drops entries whose Texture no longer exists.
    void Sweep();
    std::size_t size() const { return entries_.size(); }
    int uploads() const { return uploads_; }

private:
    struct Entry {
        SDL_Texture* sdl = nullptr;
        std::weak_ptr<const Texture> source;
    };
    SDL_Texture* Upload(const Texture& texture, bool grayscale);

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    int uploads_ = 0;
};

}  // namespace engine
