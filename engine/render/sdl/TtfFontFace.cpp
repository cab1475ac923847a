#include "engine/render/sdl/TtfFontFace.h"

#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>

namespace engine {

namespace {

std::uint32_t NextFaceId() {
    static std::atomic<std::uint32_t> next{1};
    return next++;
}

using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

TTF_Font* OpenFont(const Bytes& bytes, int size) {
    if (!bytes || bytes->empty()) return nullptr;
    // The bytes outlive every TTF_Font made from them (both belong to the face).
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (!rw) return nullptr;
    TTF_Font* font = TTF_OpenFontRW(rw, 1, size);
    if (font) TTF_SetFontKerning(font, 1);
    return font;
}

}  // namespace

struct TtfFontFace::Impl {
    Bytes regular;
    Bytes bold;  // may be null: synthesised
    mutable std::map<std::pair<int, bool>, TTF_Font*> fonts;

    ~Impl() {
        for (auto& [key, font] : fonts) TTF_CloseFont(font);
        TTF_Quit();
    }

    // The font object for a size and weight, opened on first use.
    TTF_Font* At(float pixelSize, bool wantBold) const {
        int size = RasterSize(pixelSize);
        auto key = std::make_pair(size, wantBold);
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        TTF_Font* font = OpenFont(wantBold && bold ? bold : regular, size);
        if (font && wantBold && !bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        fonts[key] = font;  // a failure is remembered too, so it is not retried each glyph
        return font;
    }
    // Metrics follow the requested size smoothly between whole sizes; beyond
    // the largest raster size they stop growing, as the drawn glyphs do.
    static float Scale(float pixelSize) {
        if (!(pixelSize > 0)) return 0;
        return std::min(pixelSize, float(kMaxPixelSize)) / float(RasterSize(pixelSize));
    }
};

int TtfFontFace::RasterSize(float pixelSize) {
    if (!(pixelSize > 0)) return 1;  // also catches NaN
    return std::clamp(static_cast<int>(std::lround(std::min(pixelSize, 1e6f))), 1, kMaxPixelSize);
}

std::unique_ptr<TtfFontFace> TtfFontFace::Create(std::vector<std::uint8_t> regular, std::vector<std::uint8_t> bold) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("font: SDL_ttf does not start: ") + TTF_GetError());
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();  // owns one TTF_Init from here on
    impl->regular = std::make_shared<const std::vector<std::uint8_t>>(std::move(regular));
    if (!bold.empty()) impl->bold = std::make_shared<const std::vector<std::uint8_t>>(std::move(bold));
    // Try both files now, so a broken font is refused at registration.
    if (!impl->At(16, false) || (impl->bold && !impl->At(16, true))) return nullptr;
    return std::unique_ptr<TtfFontFace>(new TtfFontFace(std::move(impl)));
}

TtfFontFace::TtfFontFace(std::unique_ptr<Impl> impl) : impl_(std::move(impl)), id_(NextFaceId()) {}
TtfFontFace::~TtfFontFace() = default;

GlyphMetrics TtfFontFace::Glyph(std::uint32_t codepoint, float pixelSize, bool bold) const {
    TTF_Font* font = impl_->At(pixelSize, bold);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (!font || TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0) return {0, false};
    return {float(advance) * Impl::Scale(pixelSize), TTF_GlyphIsProvided32(font, codepoint) != 0};
}

float TtfFontFace::Kerning(std::uint32_t left, std::uint32_t right, float pixelSize, bool bold) const {
    TTF_Font* font = impl_->At(pixelSize, bold);
    if (!font) return 0;
    int k = TTF_GetFontKerningSizeGlyphs32(font, left, right);
    // -1 is also the error value; it means an error only for a glyph the font lacks.
    if (k == -1 && (!TTF_GlyphIsProvided32(font, left) || !TTF_GlyphIsProvided32(font, right))) return 0;
    return float(k) * Impl::Scale(pixelSize);
}

float TtfFontFace::Ascent(float pixelSize) const {
    TTF_Font* font = impl_->At(pixelSize, false);
    return font ? float(TTF_FontAscent(font)) * Impl::Scale(pixelSize) : 0;
}

float TtfFontFace::Descent(float pixelSize) const {
    TTF_Font* font = impl_->At(pixelSize, false);
    return font ? float(-TTF_FontDescent(font)) * Impl::Scale(pixelSize) : 0;
}

std::optional<GlyphBitmap> TtfFontFace::Rasterize(std::uint32_t codepoint, float pixelSize, bool bold) const {
    TTF_Font* font = impl_->At(pixelSize, bold);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (!font || TTF_GlyphMetrics32(font, codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0) return std::nullopt;
    GlyphBitmap out;
    if (maxx <= minx || maxy <= miny) return out;  // nothing to draw (space)
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    if (!s) return std::nullopt;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb) return std::nullopt;
    // SDL_ttf puts the pen at x = max(0, -minx) and the baseline at the ascent.
    const int penX = std::max(0, -minx);
    const int baseline = TTF_FontAscent(font);
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    SDL_LockSurface(argb);
    auto alphaAt = [argb](int x, int y) {
        const auto* bytes = static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch;
        const auto* row = reinterpret_cast<const std::uint32_t*>(bytes);
        return static_cast<std::uint8_t>(row[x] >> 24);
    };
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            if (alphaAt(x, y)) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 >= x0) {
        out.width = x1 - x0 + 1;
        out.height = y1 - y0 + 1;
        out.left = x0 - penX;
        out.top = y0 - baseline;
        out.alpha.resize(std::size_t(out.width) * std::size_t(out.height));
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) out.alpha[std::size_t(y * out.width + x)] = alphaAt(x0 + x, y0 + y);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return out;
}

}  // namespace engine
