#pragma once
#include "engine/render/Texture.h"
#include "engine/render/sdl/PictureOps.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// A picture as the renderer holds it, with what its pixels allow: an opaque
// one is copied without blending, a flat one (a white for shades) is a fill.
struct UploadedTexture {
    SDL_Texture* sdl = nullptr;
    bool opaque = false;  // every pixel's alpha is 255
    bool flat = false;    // every pixel is `colour` (RGBA)
    std::array<std::uint8_t, 4> colour{};
    int width = 0, height = 0;
    // A render target: its pixels change from frame to frame.
    bool target = false;
    // Rows opaque all across and columns opaque all down (OpaqueBands).
    picture_ops::PixelRect opaqueRows, opaqueColumns;
};

// GPU (or software) copies of engine textures, keyed by Texture::id (and grey or not), and
// the render targets of render textures (drawn coloured under a grey material too). An
// entry goes when its Texture is gone; a picture that cannot be uploaded
// (bad pixel buffer, too large) is reported once and drawn as nothing.
// Pixels go up in the renderer's own formats, so its blits convert nothing:
// for SDL's software renderer, ARGB8888 and, for opaque pictures, XRGB8888.
class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Null when the texture cannot be drawn. A grey copy (for grey
    // materials) is cached beside the coloured one.
    const UploadedTexture* Get(const TexturePtr& texture, bool grayscale = false);
    // These RGBA pixels as a texture in the renderer's format, with what
    // they allow; false (reported) when SDL refuses them.
    bool Upload(const std::uint8_t* rgba, int width, int height, const std::string& name, UploadedTexture& out);
    // The picture a render texture's passes draw into (made clear when new);
    // null (reported) when SDL cannot make it, and for a texture not of a RenderTexture.
    const UploadedTexture* Target(const TexturePtr& texture);
    // A grey copy of a render target's pixels as they are now, made at most
    // once a frame (read back, so it costs a copy of the picture each frame).
    // May switch the renderer's target: it is set back to what it was.
    const UploadedTexture* GreyTarget(const TexturePtr& texture);
    // A new frame: grey copies of render targets are out of date.
    void BeginFrame() { ++frame_; }
    // Drops entries whose Texture no longer exists.
    void Sweep();
    // Drops only render targets whose Texture is gone: they are large and may come and go often.
    void SweepTargets();
    std::size_t size() const { return entries_.size(); }
    int uploads() const { return uploads_; }

private:
    struct Entry {
        UploadedTexture uploaded;
        std::weak_ptr<const Texture> source;
    };
    bool UploadTexture(const Texture& texture, bool grayscale, UploadedTexture& out);

    bool MakeTarget(const Texture& texture, UploadedTexture& out);
    void Drop(std::unordered_map<std::uint64_t, Entry>::iterator it);

    SDL_Renderer* renderer_;
    std::vector<std::uint64_t> targets_;  // keys of render targets and their grey copies
    std::unordered_map<std::uint64_t, long> greyFrames_;  // the frame each grey copy was made in
    long frame_ = 0;
    std::uint32_t alphaFormat_ = 0;  // SDL pixel formats
    std::uint32_t opaqueFormat_ = 0;
    std::unordered_map<std::uint64_t, Entry> entries_;
    int uploads_ = 0;
};

}  // namespace engine
