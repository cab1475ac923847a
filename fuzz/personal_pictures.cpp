// A personal picture from the data folder (`SpriteExtension`): it becomes a
// texture within the size caps whose pixels fill it, or is refused; its
// thumbnail and cut have the sizes asked for.
#include "FuzzSupport.h"
#include "framework/SpriteExtension.h"

using Tarnwick::Extensions::SpriteExtension;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    const auto texture = SpriteExtension::ToTexture({data, data + size}, "fuzz.png");
    if (!texture) return 0;
    FUZZ_CHECK(texture->width > 0 && texture->height > 0);
    FUZZ_CHECK(texture->width <= SpriteExtension::kMaxSide && texture->height <= SpriteExtension::kMaxSide);
    FUZZ_CHECK(static_cast<long long>(texture->width) * texture->height <= SpriteExtension::kMaxPixels);
    FUZZ_CHECK(texture->rgba.size() == std::size_t(texture->width) * std::size_t(texture->height) * 4);
    const auto thumb = SpriteExtension::GetThumbnails(texture, 8, 8);
    FUZZ_CHECK(thumb && thumb->width == std::min(8, texture->width) && thumb->height == std::min(8, texture->height));
    const auto cut = SpriteExtension::GetCut(texture, 16, 12);
    FUZZ_CHECK(cut && cut->width == 16 && cut->height == 12 && cut->rgba.size() == 16 * 12 * 4);
    const auto sprite = SpriteExtension::ToSprite(texture);
    FUZZ_CHECK(sprite && sprite->size().x == static_cast<float>(texture->width));
    return 0;
}
