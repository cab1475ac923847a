/*
 * Turns glyphs into rectangles on shared textures, rasterising each at its first request and
 * keeping the result. Find answers from the map; on a miss it has the face draw a bitmap, and
 * Place packs that into the newest page's shelves and uploads it. Once the last allowed page has
 * no room, all pages and entries are dropped and the generation goes up, so whoever holds entries
 * across calls must compare generations and look them up again.
 */
#include "engine/render/sdl/GlyphAtlas.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {

namespace {
constexpr int kPadding = 1;  // keeps neighbours out of linear sampling
}

GlyphAtlas::~GlyphAtlas() { Reset(); }

void GlyphAtlas::Reset() {
    for (auto& p : pages_) SDL_DestroyTexture(p.texture);
    pages_.clear();
    entries_.clear();
    ++generation_;
}

bool GlyphAtlas::AddPage() {
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (!t) {
        Log::Error(std::string("render: glyph page cannot be made: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    std::vector<std::uint8_t> clear(std::size_t(kPageSize) * kPageSize * 4, 0);
    SDL_UpdateTexture(t, nullptr, clear.data(), kPageSize * 4);
    pages_.push_back({t, kPadding, kPadding, 0});
    return true;
}

bool GlyphAtlas::Reserve(PageState& page, int w, int h, int& x, int& y) {
    // With shelfX at 1000, a glyph 30 wide needs 1031 of 1024 pixels, so it starts the next shelf,
    // below the tallest glyph of this one.
    if (page.shelfX + w + kPadding > kPageSize) {  // next shelf
        page.shelfY += page.shelfHeight + kPadding;
        page.shelfX = kPadding;
        page.shelfHeight = 0;
    }
    if (page.shelfY + h + kPadding > kPageSize || w + 2 * kPadding > kPageSize) return false;
    x = page.shelfX;
    y = page.shelfY;
    page.shelfX += w + kPadding;
    if (h > page.shelfHeight) page.shelfHeight = h;
    return true;
}

GlyphAtlas::Entry GlyphAtlas::Place(const GlyphBitmap& b) {
    Entry e;
    e.width = b.width;
    e.height = b.height;
    e.left = b.left;
    e.top = b.top;
    if (b.width <= 0 || b.height <= 0) return e;
    int x = 0, y = 0;
    if (pages_.empty() || !Reserve(pages_.back(), b.width, b.height, x, y)) {
        // Only the newest page is ever tried, so space left on earlier ones stays unused.
        if (pages_.size() >= std::size_t(kMaxPages)) Reset();
        if (!AddPage() || !Reserve(pages_.back(), b.width, b.height, x, y)) return e;
    }
    scratch_.resize(std::size_t(b.width) * std::size_t(b.height) * 4);
    for (std::size_t i = 0; i < b.alpha.size(); ++i) {
        // White, so that the vertex colour alone decides the tint.
        scratch_[i * 4 + 0] = scratch_[i * 4 + 1] = scratch_[i * 4 + 2] = 255;
        scratch_[i * 4 + 3] = b.alpha[i];
    }
    SDL_Rect dst{x, y, b.width, b.height};
    SDL_UpdateTexture(pages_.back().texture, &dst, scratch_.data(), b.width * 4);
    e.page = int(pages_.size()) - 1;
    e.x = x;
    e.y = y;
    return e;
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const TtfFontFace& face, std::uint32_t codepoint, float pixelSize,
                                          bool bold) {
    Key key{face.id(), codepoint, static_cast<std::uint16_t>(TtfFontFace::RasterSize(pixelSize)), bold};
    if (auto it = entries_.find(key); it != entries_.end()) return it->second;
    auto bitmap = face.Rasterize(codepoint, pixelSize, bold);
    Entry e = bitmap ? Place(*bitmap) : Entry{};
    // Stored only after Place, whose Reset may empty the map. Blank and failed glyphs are stored
    // too, with page -1, and are not rasterised again until the atlas starts over.
    return entries_[key] = e;
}

}  // namespace engine
