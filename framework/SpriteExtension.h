#pragma once
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace Tarnwick::Extensions {

// Pictures made from bytes and files, and reduced or fitted copies of them.
// Pixel (0, 0) is the bottom-left one. Textures never change once made: every
// operation gives a new one. Main thread only.
class SpriteExtension {
public:
    // Personal pictures are the player's own files: anything larger is refused
    // before it is read or decoded.
    static constexpr std::uintmax_t kMaxFileBytes = 32u * 1024 * 1024;
    static constexpr int kMaxSide = 8192;
    static constexpr long long kMaxPixels = 32ll * 1024 * 1024;

    // The picture file (PNG or JPEG) as a sprite over the whole picture; null
    // (with a log line) when the file is missing, too large or no picture.
    static engine::SpritePtr GetSpriteByPath(const std::string& path);
    // Null when the bytes are no PNG or JPEG, or claim or hold more pixels than the caps.
    static engine::TexturePtr ToTexture(const std::vector<std::uint8_t>& bytes, const std::string& what = "picture");
    static engine::SpritePtr ToSprite(const std::vector<std::uint8_t>& bytes);
    // A sprite over the whole texture, pivot at the centre; null for none.
    static engine::SpritePtr ToSprite(const engine::TexturePtr& texture);
    // A new UI object "Renderer" showing the sprite at its own size.
    static engine::GameObject* ToRenderer(const engine::SpritePtr& sprite);

    // The destination with the source copied into its middle, fully opaque.
    static engine::TexturePtr WriteTo(const engine::TexturePtr& source, const engine::TexturePtr& destination);
    // A copy reduced by taking every n-th pixel, at most the source's size;
    // null for a size (or scale) below 1.
    static engine::TexturePtr GetThumbnails(const engine::TexturePtr& texture, int width, int height);
    static engine::TexturePtr GetThumbnails(const engine::TexturePtr& texture, int scale);
    static engine::SpritePtr GetThumbnails(const engine::SpritePtr& sprite, int width, int height);
    static engine::SpritePtr GetThumbnails(const engine::SpritePtr& sprite, int scale);
    // The whole picture fitted into width x height by a whole-number step,
    // centred, with white bands where the shapes differ; a picture smaller
    // than the target keeps its size. Null for a size below 1.
    static engine::TexturePtr GetCut(const engine::TexturePtr& texture, int width, int height);
    static engine::SpritePtr GetCut(const engine::SpritePtr& sprite, int width, int height);
};

}  // namespace Tarnwick::Extensions
