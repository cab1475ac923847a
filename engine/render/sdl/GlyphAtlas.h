#pragma once
#include "engine/render/sdl/TtfFontFace.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Rasterised glyphs packed into a few large textures (white, alpha =
// coverage), so a text run draws with one call per page and its colour
// comes from the vertices. When every page is full the atlas starts over.
class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kMaxPages = 8;

    struct Key {
        std::uint32_t face;
        std::uint32_t codepoint;
        std::uint16_t size;
        bool bold;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        int page = -1;  // -1: nothing to draw (space, or no glyph)
        int x = 0, y = 0, width = 0, height = 0;
        int left = 0, top = 0;
    };

    explicit GlyphAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Rasterises on first use. The reference lives until the next Find.
    const Entry& Find(const TtfFontFace& face, std::uint32_t codepoint, float pixelSize, bool bold);
    SDL_Texture* Page(int index) const { return pages_[std::size_t(index)].texture; }
    std::size_t pageCount() const { return pages_.size(); }
    std::size_t glyphCount() const { return entries_.size(); }
    // Bumped each time the atlas starts over; entries found before are stale.
    int generation() const { return generation_; }

private:
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::uint64_t>()((std::uint64_t(k.face) << 40) ^ (std::uint64_t(k.size) << 33) ^
                                              (std::uint64_t(k.bold) << 32) ^ k.codepoint);
        }
    };
    struct PageState {
        SDL_Texture* texture = nullptr;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };
    Entry Place(const GlyphBitmap& bitmap);
    bool Reserve(PageState& page, int w, int h, int& x, int& y);
    bool AddPage();
    void Reset();

    SDL_Renderer* renderer_;
    std::vector<PageState> pages_;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::vector<std::uint8_t> scratch_;
    int generation_ = 0;
};

}  // namespace engine
