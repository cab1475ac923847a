#pragma once
#include "engine/render/FontFace.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

// A glyph's coverage, ready for an atlas: alpha 0..255, rows top to bottom.
// left/top place the bitmap's top-left corner relative to the pen origin on
// the baseline (top is negative above the baseline).
struct GlyphBitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;
    std::vector<std::uint8_t> alpha;
};

// One TrueType font (with an optional bold file) measured and rasterised by
// SDL_ttf at any pixel size. Without a bold file, bold is synthesised.
// Layout and drawing both go through this face, so text is drawn exactly
// where the layout placed it.
class TtfFontFace final : public FontFace {
public:
    static constexpr int kMaxPixelSize = 400;

    // Null when the bytes are not a font SDL_ttf can open.
    static std::unique_ptr<TtfFontFace> Create(std::vector<std::uint8_t> regular,
                                               std::vector<std::uint8_t> bold = {});
    ~TtfFontFace() override;

    GlyphMetrics Glyph(std::uint32_t codepoint, float pixelSize, bool bold) const override;
    float Kerning(std::uint32_t left, std::uint32_t right, float pixelSize, bool bold) const override;
    float Ascent(float pixelSize) const override;
    float Descent(float pixelSize) const override;

    // Rasterised at the whole pixel size nearest pixelSize; empty glyphs
    // (space) give a bitmap of size 0.
    std::optional<GlyphBitmap> Rasterize(std::uint32_t codepoint, float pixelSize, bool bold) const;
    // The whole pixel size a request is rasterised at.
    static int RasterSize(float pixelSize);

    std::uint32_t id() const { return id_; }

private:
    struct Impl;
    explicit TtfFontFace(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
    std::uint32_t id_;
};

}  // namespace engine
