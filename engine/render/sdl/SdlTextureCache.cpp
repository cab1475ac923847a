/*
 * Keeps one SDL texture per engine texture and colouring in a single map, and makes it on first
 * request. Get sends ordinary pictures through UploadTexture and Upload, and render textures to
 * Target or GreyTarget. Entries hold their source weakly, so the cache keeps no Texture alive; the
 * sweeps free what has expired. Returned pointers point into the map and hold until their entry is
 * dropped or replaced. A grey copy of a render target lasts one frame, counted by BeginFrame.
 */
#include "engine/render/sdl/SdlTextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/sdl/PictureOps.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

namespace {

bool Supports(const SDL_RendererInfo& info, Uint32 format) {
    return std::find(info.texture_formats, info.texture_formats + info.num_texture_formats, format) !=
           info.texture_formats + info.num_texture_formats;
}

}  // namespace

// RGBA32 is the fallback, also without a renderer or its info; Upload then converts nothing. An
// opaque picture uses the format without alpha if the renderer lists it, else the same one as
// other pictures.
SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer)
    : renderer_(renderer), alphaFormat_(SDL_PIXELFORMAT_RGBA32), opaqueFormat_(SDL_PIXELFORMAT_RGBA32) {
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return;
    if (Supports(info, SDL_PIXELFORMAT_ARGB8888)) alphaFormat_ = SDL_PIXELFORMAT_ARGB8888;
    opaqueFormat_ = Supports(info, SDL_PIXELFORMAT_RGB888) ? std::uint32_t(SDL_PIXELFORMAT_RGB888) : alphaFormat_;
}

// SDL textures belong to their renderer, so it must still exist here.
SdlTextureCache::~SdlTextureCache() {
    for (auto& [id, e] : entries_)
        if (e.uploaded.sdl) SDL_DestroyTexture(e.uploaded.sdl);
}

const UploadedTexture* SdlTextureCache::Get(const TexturePtr& texture, bool grayscale) {
    if (!texture) return nullptr;
    if (texture->renderTarget) return grayscale ? GreyTarget(texture) : Target(texture);
    // The low bit tells grey from coloured: id 5 gives key 10 for the coloured picture and 11 for
    // the grey one.
    const std::uint64_t key = (texture->id << 1) | (grayscale ? 1u : 0u);
    auto it = entries_.find(key);
    if (it != entries_.end() && !it->second.source.expired())
        return it->second.uploaded.sdl ? &it->second.uploaded : nullptr;
    // The entry's Texture is gone, so its SDL texture is freed before the assignment below
    // overwrites the only pointer to it.
    if (it != entries_.end() && it->second.uploaded.sdl) SDL_DestroyTexture(it->second.uploaded.sdl);
    // Failures are cached as null too, so a broken picture is reported once.
    Entry& e = entries_[key];
    // Reset before the upload: if that fails, the entry stays with a null SDL texture and a live
    // source, which the lookup above returns as null without another try.
    e = {{}, texture};
    if (!UploadTexture(*texture, grayscale, e.uploaded)) return nullptr;
    // Called only after a successful upload, since the Texture may let its pixels go from then on.
    texture->Uploaded();
    return &e.uploaded;
}

bool SdlTextureCache::UploadTexture(const Texture& t, bool grayscale, UploadedTexture& out) {
    // An earlier upload (the coloured copy) may have let the texture's own pixels go.
    const std::vector<std::uint8_t> rgba = t.Pixels();
    // Negative sizes count as 0 before the cast, which would otherwise turn them into huge
    // numbers. A 64x64 picture needs 64 * 64 * 4 = 16384 bytes; more are accepted and ignored.
    const std::size_t pixels = std::size_t(t.width > 0 ? t.width : 0) * std::size_t(t.height > 0 ? t.height : 0);
    if (t.width <= 0 || t.height <= 0 || rgba.size() < pixels * 4) {
        Log::Error("render: texture '" + t.name + "' has " + std::to_string(rgba.size()) + " bytes for " +
                   std::to_string(t.width) + "x" + std::to_string(t.height) + "; not drawn");
        return false;
    }
    std::vector<std::uint8_t> grey;
    if (grayscale) {
        // Greying works in place, so it gets its own copy, cut to the bytes the picture uses.
        grey.assign(rgba.begin(), rgba.begin() + std::ptrdiff_t(pixels * 4));
        picture_ops::Desaturate(grey);
    }
    return Upload(grayscale ? grey.data() : rgba.data(), t.width, t.height, t.name, out);
}

// Needs a positive size and width * height * 4 bytes of RGBA. The pixels are examined before
// conversion, because the checks read RGBA order and the opacity decides the format.
bool SdlTextureCache::Upload(const std::uint8_t* rgba, int width, int height, const std::string& name,
                             UploadedTexture& out) {
    const std::size_t count = std::size_t(width) * std::size_t(height);
    out.opaque = picture_ops::Opaque(rgba, count);
    std::uint8_t flat[4] = {0, 0, 0, 0};
    out.flat = picture_ops::Flat(rgba, count, flat);
    out.colour = {flat[0], flat[1], flat[2], flat[3]};
    out.width = width;
    out.height = height;
    picture_ops::OpaqueBands(rgba, width, height, out.opaqueRows, out.opaqueColumns);
    const std::uint32_t format = out.opaque ? opaqueFormat_ : alphaFormat_;
    // All the formats used here take 4 bytes a pixel, so one pitch serves source and result: 400
    // bytes for a width of 100.
    const int pitch = width * 4;
    const void* pixels = rgba;
    // Declared outside the branch because pixels may point into it until SDL_UpdateTexture has
    // read it.
    std::vector<std::uint8_t> converted;
    if (format != SDL_PIXELFORMAT_RGBA32) {
        converted.resize(std::size_t(pitch) * std::size_t(height));
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, pitch, format, converted.data(), pitch);
        pixels = converted.data();
    }
    out.sdl = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!out.sdl || SDL_UpdateTexture(out.sdl, nullptr, pixels, pitch) != 0) {
        Log::Error("render: texture '" + name + "' cannot be uploaded: " + SDL_GetError());
        if (out.sdl) SDL_DestroyTexture(out.sdl);
        // Null marks the failure for later lookups and keeps the destructor and Drop from freeing
        // the texture twice.
        out.sdl = nullptr;
        return false;
    }
    ++uploads_;
    return true;
}

const UploadedTexture* SdlTextureCache::Target(const TexturePtr& texture) {
    // An ordinary picture's key holds its uploaded pixels: it never becomes a target.
    if (!texture || !texture->renderTarget) return nullptr;
    // The same key a coloured upload would have. The two cannot meet, as Get sends render textures
    // here before it looks at the map.
    const std::uint64_t key = texture->id << 1;
    auto it = entries_.find(key);
    if (it != entries_.end() && !it->second.source.expired())
        return it->second.uploaded.sdl ? &it->second.uploaded : nullptr;
    if (it != entries_.end() && it->second.uploaded.sdl) SDL_DestroyTexture(it->second.uploaded.sdl);
    Entry& e = entries_[key];
    e = {{}, texture};
    // Listed before the texture is made, so a failed entry is swept too. The search keeps a key
    // from being listed twice when its entry is replaced.
    if (std::find(targets_.begin(), targets_.end(), key) == targets_.end()) targets_.push_back(key);
    if (!MakeTarget(*texture, e.uploaded)) return nullptr;
    return &e.uploaded;
}

// Reads the target back, greys the bytes and uploads them as a new texture. Because the target may
// be redrawn, the copy is replaced on the first request of each frame; later requests in that
// frame share it, even if a pass has drawn since.
const UploadedTexture* SdlTextureCache::GreyTarget(const TexturePtr& texture) {
    const UploadedTexture* source = Target(texture);
    if (!source) return nullptr;
    const std::uint64_t key = (texture->id << 1) | 1u;
    auto made = greyFrames_.find(key);
    auto it = entries_.find(key);
    if (made != greyFrames_.end() && made->second == frame_ && it != entries_.end())
        return it->second.uploaded.sdl ? &it->second.uploaded : nullptr;
    const int w = source->width, h = source->height;
    std::vector<std::uint8_t> rgba(std::size_t(w) * std::size_t(h) * 4);
    // The caller may be in the middle of drawing into another target, so that one is remembered
    // and set again right after the read.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, source->sdl);
    SDL_RenderSetViewport(renderer_, nullptr);
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4) == 0;
    SDL_SetRenderTarget(renderer_, previous);
    // Frees last frame's copy. The iterator is dead after this, so the entry is looked up anew.
    if (it != entries_.end()) Drop(it);
    Entry& e = entries_[key];
    e = {{}, texture};
    // Stamped before the outcome is known: a failure returns null for the rest of this frame and
    // is tried again in the next.
    greyFrames_[key] = frame_;
    if (std::find(targets_.begin(), targets_.end(), key) == targets_.end()) targets_.push_back(key);
    if (!read) {
        Log::Error("render: render texture '" + texture->name + "' cannot be read for a grey copy: " + SDL_GetError());
        return nullptr;
    }
    picture_ops::Desaturate(rgba);
    if (!Upload(rgba.data(), w, h, texture->name, e.uploaded)) return nullptr;
    // Upload leaves this flag alone; it is set because the copy's pixels change between frames
    // like its source's.
    e.uploaded.target = true;
    return &e.uploaded;
}

// Uses the format with alpha, since a pass may leave parts transparent. The opaque and flat flags
// stay false, as later passes can change the pixels. The previous target is set again, but the
// renderer's draw colour stays changed, so callers set their own.
bool SdlTextureCache::MakeTarget(const Texture& t, UploadedTexture& out) {
    out.target = true;
    out.width = t.width;
    out.height = t.height;
    out.sdl = SDL_CreateTexture(renderer_, alphaFormat_, SDL_TEXTUREACCESS_TARGET, t.width, t.height);
    if (!out.sdl) {
        Log::Error("render: render texture '" + t.name + "' (" + std::to_string(t.width) + "x" +
                   std::to_string(t.height) + ") cannot be made: " + SDL_GetError());
        return false;
    }
    // A new picture shows nothing until a pass draws into it.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, out.sdl);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, previous);
    return true;
}

// Pointers handed out for this entry are invalid afterwards. The key's places in targets_ and
// greyFrames_ are left to the caller.
void SdlTextureCache::Drop(std::unordered_map<std::uint64_t, Entry>::iterator it) {
    if (it->second.uploaded.sdl) SDL_DestroyTexture(it->second.uploaded.sdl);
    entries_.erase(it);
}

void SdlTextureCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Taken before Drop, which invalidates only the erased iterator.
        auto next = std::next(it);
        if (it->second.source.expired()) Drop(it);
        it = next;
    }
    // Removes the keys of render targets whose entries the loop just dropped.
    SweepTargets();
}

// Walks only the listed render targets, not the whole map, so it is cheap enough to run on each
// frame.
void SdlTextureCache::SweepTargets() {
    std::erase_if(targets_, [this](std::uint64_t key) {
        auto it = entries_.find(key);
        if (it == entries_.end()) return true;
        if (!it->second.source.expired()) return false;
        Drop(it);
        greyFrames_.erase(key);
        return true;
    });
}

}  // namespace engine
