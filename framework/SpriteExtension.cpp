/*
 * Turns bytes and files into textures and sprites, and builds overlays, thumbnails and cuts by
 * copying single pixels. A file passes a size check, then the header check in ToTexture, then the
 * decoder, and ends in ToSprite. The pixel operations work on a Pixels value with bottom-left
 * coordinates and move the result into a new texture, leaving the source as it was. ToSprite
 * answers a null texture with null, so a failed step can be passed straight on to it.
 */
#include "framework/SpriteExtension.h"

#include "engine/assets/ImageCodec.h"
#include "engine/assets/PictureHeader.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Files.h"
#include "engine/ui/canvas/Image.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <system_error>

namespace Tarnwick::Extensions {
namespace {

using Rgba = std::array<std::uint8_t, 4>;
constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kWhite{255, 255, 255, 255};

// Pixels addressed from the bottom-left, over a texture's rows kept top to bottom.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;

    static Pixels Of(const engine::Texture& t) { return {t.width, t.height, t.Pixels()}; }
    static Pixels Blank(int w, int h, Rgba fill) {
        Pixels p{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4)};
        for (std::size_t i = 0; i < p.rgba.size(); i += 4) std::copy(fill.begin(), fill.end(), p.rgba.begin() + i);
        return p;
    }
    bool Inside(long long x, long long y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Byte offset of a pixel, with the row flipped because storage begins at the top: in a 4 x 3
    // picture, (1, 0) lies in stored row 2, at (2 * 4 + 1) * 4 = 36. The coordinates must be
    // Inside; a negative one would wrap in the unsigned arithmetic.
    std::size_t At(long long x, long long y) const {
        const auto row = static_cast<std::size_t>(height - 1 - y), w = static_cast<std::size_t>(width);
        return (row * w + static_cast<std::size_t>(x)) * 4;
    }
    Rgba Get(long long x, long long y) const {
        // Inside has to be tested first, as At relies on it. The size test covers a texture that
        // holds fewer bytes than its width and height call for.
        if (!Inside(x, y) || rgba.size() < At(x, y) + 4) return kClear;
        const std::size_t i = At(x, y);
        return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
    }
    void Set(long long x, long long y, Rgba c) {
        if (!Inside(x, y) || rgba.size() < At(x, y) + 4) return;
        std::copy(c.begin(), c.end(), rgba.begin() + static_cast<std::ptrdiff_t>(At(x, y)));
    }
    // Callable on an rvalue only, because the pixel bytes are moved out and the Pixels value is
    // spent afterwards.
    engine::TexturePtr ToTexture(std::string name) && {
        auto t = std::make_shared<engine::Texture>();
        t->width = width;
        t->height = height;
        t->rgba = std::move(rgba);
        t->name = std::move(name);
        return t;
    }
};

// Both the sides and the area are limited: 8192 x 8192 passes the side test but has 67,108,864
// pixels, twice kMaxPixels, while 8192 x 4096 just fits. The arguments are long long so that the
// product cannot overflow once the sides have passed.
bool WithinCaps(long long w, long long h) {
    return w > 0 && h > 0 && w <= SpriteExtension::kMaxSide && h <= SpriteExtension::kMaxSide &&
           w * h <= SpriteExtension::kMaxPixels;
}

// A whole-number division cut toward zero, as the picture operations count.
long long Half(long long v) { return v / 2; }

}  // namespace

engine::SpritePtr SpriteExtension::GetSpriteByPath(const std::string& path) {
    std::error_code ec;
    // With the error_code overload a missing file is reported through `ec` instead of an
    // exception.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        engine::Log::Warning("personal picture " + path + ": " + ec.message());
        return nullptr;
    }
    if (size > kMaxFileBytes) {
        engine::Log::Warning("personal picture " + path + " is " + std::to_string(size) + " bytes, more than " +
                             std::to_string(kMaxFileBytes) + ": not read");
        return nullptr;
    }
    auto bytes = engine::Files::ReadBytes(path);
    if (!bytes) {
        engine::Log::Warning("personal picture " + path + " cannot be read");
        return nullptr;
    }
    return ToSprite(ToTexture(*bytes, path));
}

engine::TexturePtr SpriteExtension::ToTexture(const std::vector<std::uint8_t>& bytes, const std::string& what) {
    std::string why;
    auto header = engine::PictureHeader::Read(bytes, &why);
    if (!header) {
        engine::Log::Warning(what + " is no picture: " + why);
        return nullptr;
    }
    // Judged from the header alone, so a small file that claims huge dimensions is refused before
    // any decoding work.
    if (!WithinCaps(header->width, header->height)) {
        engine::Log::Warning(what + " claims " + std::to_string(header->width) + " x " +
                             std::to_string(header->height) + " pixels, more than a picture may have: not decoded");
        return nullptr;
    }
    auto decoded = engine::ImageCodec::Decode(bytes, what);
    // The limits are applied again to the decoded size, so the result does not depend on the
    // header having told the truth.
    if (!decoded || !WithinCaps(decoded->width, decoded->height)) return nullptr;
    return Pixels{decoded->width, decoded->height, std::move(decoded->rgba)}.ToTexture(what);
}

engine::SpritePtr SpriteExtension::ToSprite(const std::vector<std::uint8_t>& bytes) {
    return ToSprite(ToTexture(bytes));
}

engine::SpritePtr SpriteExtension::ToSprite(const engine::TexturePtr& texture) {
    if (!texture) return nullptr;
    return engine::Sprite::Create(texture->name, texture);
}

engine::GameObject* SpriteExtension::ToRenderer(const engine::SpritePtr& sprite) {
    engine::GameObject* go = engine::GameObject::CreateUI("Renderer");
    auto* image = go->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetNativeSize();
    return go;
}

engine::TexturePtr SpriteExtension::WriteTo(const engine::TexturePtr& source, const engine::TexturePtr& destination) {
    // Without a source the destination itself is returned, not a copy of it; a null destination
    // gives null.
    if (!source || !destination) return destination;
    const Pixels from = Pixels::Of(*source);
    Pixels to = Pixels::Of(*destination);
    // The offsets are negative where the source is larger, and Set then drops what falls outside.
    // A source 100 wide on a destination 60 wide gives ox = -20, so source columns 20 to 79
    // remain.
    const long long ox = Half(to.width - from.width), oy = Half(to.height - from.height);
    for (long long j = 0; j < from.height; ++j)
        for (long long i = 0; i < from.width; ++i) {
            Rgba c = from.Get(i, j);
            // The source replaces what lies below it without blending, so even its transparent
            // pixels cover the destination with their stored colour.
            c[3] = 255;
            to.Set(ox + i, oy + j, c);
        }
    return std::move(to).ToTexture(destination->name);
}

engine::TexturePtr SpriteExtension::GetThumbnails(const engine::TexturePtr& texture, int width, int height) {
    if (!texture || width < 1 || height < 1) return nullptr;
    // Limiting the target to the source keeps both steps below at 1 or more; a step of 0 would
    // repeat a single row or column.
    width = std::min(width, texture->width);
    height = std::min(height, texture->height);
    if (width < 1 || height < 1) return nullptr;
    const Pixels from = Pixels::Of(*texture);
    // Each axis has its own step, so the proportions may change. The division drops the remainder:
    // 100 pixels reduced to 30 give a step of 3, the last sample is at 29 * 3 = 87, and the pixels
    // after it are not used.
    const long long sx = from.width / width, sy = from.height / height;
    Pixels to = Pixels::Blank(width, height, kClear);
    for (long long j = 0; j < height; ++j)
        for (long long i = 0; i < width; ++i) to.Set(i, j, from.Get(i * sx, j * sy));
    return std::move(to).ToTexture(texture->name);
}

engine::TexturePtr SpriteExtension::GetThumbnails(const engine::TexturePtr& texture, int scale) {
    if (!texture || scale < 1) return nullptr;
    // A scale larger than a side makes that side 0, which the sized overload answers with null.
    return GetThumbnails(texture, texture->width / scale, texture->height / scale);
}

engine::SpritePtr SpriteExtension::GetThumbnails(const engine::SpritePtr& sprite, int width, int height) {
    return sprite ? ToSprite(GetThumbnails(sprite->texture, width, height)) : nullptr;
}

engine::SpritePtr SpriteExtension::GetThumbnails(const engine::SpritePtr& sprite, int scale) {
    return sprite ? ToSprite(GetThumbnails(sprite->texture, scale)) : nullptr;
}

engine::TexturePtr SpriteExtension::GetCut(const engine::TexturePtr& texture, int width, int height) {
    if (!texture || width < 1 || height < 1) return nullptr;
    const Pixels from = Pixels::Of(*texture);
    // A picture smaller than the target would give a step of 0 (one flat colour): it keeps its size.
    const long long f = std::max<long long>({from.width / width, from.height / height, 1});
    // Centres the sampled area on the picture. For 400 x 200 into 100 x 100, f = max(4, 2, 1) = 4,
    // ox = 0 and oy = (200 - 400) / 2 = -100, so target rows 0 to 24 and 75 to 99 sample outside
    // the picture and stay white.
    const long long ox = Half(from.width - width * f), oy = Half(from.height - height * f);
    Pixels to = Pixels::Blank(width, height, kWhite);
    for (long long j = 0; j < height; ++j)
        for (long long i = 0; i < width; ++i) {
            const long long x = f * i + ox, y = f * j + oy;
            if (from.Inside(x, y)) to.Set(i, j, from.Get(x, y));
        }
    return std::move(to).ToTexture(texture->name);
}

engine::SpritePtr SpriteExtension::GetCut(const engine::SpritePtr& sprite, int width, int height) {
    return sprite ? ToSprite(GetCut(sprite->texture, width, height)) : nullptr;
}

}  // namespace Tarnwick::Extensions
