#pragma once
#include "engine/render/Texture.h"
#include "engine/render/sdl/PictureOps.h"

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>

namespace engine {

class SdlTextureCache;
struct UploadedTexture;

// Pictures copied once at the size they are drawn at, for a renderer that
// scales pixel by pixel (SDL's software one): an unscaled blit of the copy
// costs a third to a fifth of a scaled one, and the copy is area-averaged,
// which looks better than the renderer's nearest pixel. A size is copied
// when it is drawn on a second frame: cards keep their size at rest and in
// flight, while a picture that grows frame by frame makes no copies. Copies
// beyond the budget go, least recently drawn first, and with their Texture.
class ScaledCopyCache {
public:
    ScaledCopyCache(SdlTextureCache& uploads, std::size_t budgetBytes);
    ~ScaledCopyCache();
    ScaledCopyCache(const ScaledCopyCache&) = delete;
    ScaledCopyCache& operator=(const ScaledCopyCache&) = delete;

    // The `from` pixels of the texture at width x height, or null: not asked
    // for on an earlier frame yet, or its pixels are gone.
    const UploadedTexture* Find(const TexturePtr& texture, bool grayscale, const picture_ops::PixelRect& from, int width,
                      int height, long frame);
    // Drops copies whose Texture is gone and sizes not asked for again lately.
    void Sweep(long frame);

    std::size_t size() const { return copies_.size(); }
    std::size_t bytes() const { return bytes_; }
    int made() const { return made_; }

private:
    struct Key {
        std::uint64_t texture;
        bool grayscale;
        int x, y, w, h, width, height;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Copy {
        Key key;
        std::unique_ptr<UploadedTexture> uploaded;
        std::size_t bytes;
        std::weak_ptr<const Texture> source;
    };
    using Order = std::list<Copy>;  // most recently drawn first

    std::unique_ptr<UploadedTexture> Make(const Texture& texture, const Key& key);
    void Drop(Order::iterator it);

    SdlTextureCache& uploads_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    Order order_;
    std::unordered_map<Key, Order::iterator, KeyHash> copies_;
    std::unordered_map<Key, long, KeyHash> asked_;  // sizes not copied yet: the frame last asked for
    int made_ = 0;
};

}  // namespace engine
