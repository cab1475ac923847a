/*
 * Keeps pictures already resampled to the size they are drawn at, within a budget of bytes. Find
 * returns a stored copy or makes one, but only for a size asked for in more than one frame. The
 * list holds the copies from latest to longest unused, and the map points into it, so both must
 * change together. Sweep clears out copies whose source texture is gone and requests that were not
 * repeated.
 */
#include "engine/render/sdl/ScaledCopyCache.h"

#include "engine/render/sdl/SdlTextureCache.h"

#include <SDL.h>

#include <functional>

namespace engine {

namespace {

// A size asked for once and not again within this many frames is forgotten.
constexpr long kAskedFrames = 120;

}  // namespace

std::size_t ScaledCopyCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<std::uint64_t>()(k.texture * 2 + (k.grayscale ? 1 : 0));
    for (int v : {k.x, k.y, k.w, k.h, k.width, k.height}) h = h * 1000003u ^ std::hash<int>()(v);
    return h;
}

ScaledCopyCache::ScaledCopyCache(SdlTextureCache& uploads, std::size_t budgetBytes)
    : uploads_(uploads), budget_(budgetBytes) {}

ScaledCopyCache::~ScaledCopyCache() {
    for (Copy& c : order_) SDL_DestroyTexture(c.uploaded->sdl);
}

// Null means there is no copy to use this time. A returned pointer lasts until its copy is
// dropped, which a later Find or Sweep may do.
const UploadedTexture* ScaledCopyCache::Find(const TexturePtr& texture, bool grayscale, const picture_ops::PixelRect& from,
                                   int width, int height, long frame) {
    const Key key{texture->id, grayscale, from.x, from.y, from.width, from.height, width, height};
    if (auto it = copies_.find(key); it != copies_.end()) {
        // Splicing moves the node itself, so the iterator in the map stays valid.
        order_.splice(order_.begin(), order_, it->second);
        return it->second->uploaded.get();
    }
    const std::size_t bytes = std::size_t(width) * std::size_t(height) * 4;
    if (bytes > budget_ / 2) return nullptr;  // it would push out everything else
    auto [asked, first] = asked_.try_emplace(key, frame);
    // Asking twice in one frame is not enough. A size that changes every frame, as in a zoom,
    // never gets a copy made.
    if (first || asked->second == frame) return nullptr;
    // Forgotten before the attempt, so after a failure the size has to be asked for in two frames
    // again.
    asked_.erase(asked);
    std::unique_ptr<UploadedTexture> uploaded = Make(*texture, key);
    if (!uploaded) return nullptr;
    const UploadedTexture* result = uploaded.get();
    order_.push_front({key, std::move(uploaded), bytes, texture});
    copies_[key] = order_.begin();
    // The new copy is at the front and the last one left is never dropped, so the result survives
    // the trimming that follows.
    bytes_ += bytes;
    while (bytes_ > budget_ && order_.size() > 1) Drop(std::prev(order_.end()));
    return result;
}

std::unique_ptr<UploadedTexture> ScaledCopyCache::Make(const Texture& t, const Key& key) {
    const picture_ops::PixelRect from{key.x, key.y, key.w, key.h};
    // The texture may have let its pixels go once uploaded: Pixels() decodes them anew.
    const std::vector<std::uint8_t> source = t.Pixels();
    if (source.size() < std::size_t(t.width) * std::size_t(t.height) * 4) return nullptr;
    std::vector<std::uint8_t> pixels = picture_ops::AreaScale(source.data(), t.width, from, key.width, key.height);
    if (key.grayscale) picture_ops::Desaturate(pixels);
    auto out = std::make_unique<UploadedTexture>();
    if (!uploads_.Upload(pixels.data(), key.width, key.height, t.name, *out)) return nullptr;
    ++made_;
    return out;
}

void ScaledCopyCache::Drop(Order::iterator it) {
    SDL_DestroyTexture(it->uploaded->sdl);
    bytes_ -= it->bytes;
    // The key lives in the list node, so the map entry has to go first.
    copies_.erase(it->key);
    order_.erase(it);
}

void ScaledCopyCache::Sweep(long frame) {
    for (auto it = order_.begin(); it != order_.end();) {
        // Taken before Drop, which invalidates `it`.
        auto next = std::next(it);
        if (it->source.expired()) Drop(it);
        it = next;
    }
    // Ages count from the first request, as later ones do not renew the stored frame.
    std::erase_if(asked_, [frame](const auto& a) { return frame - a.second > kAskedFrames; });
}

}  // namespace engine
