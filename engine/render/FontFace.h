#pragma once
#include <cstdint>

namespace engine {

struct GlyphMetrics {
    float advance = 0;  // pixels at the requested size
    bool present = true;  // false: the face lacks it and would draw its missing-glyph box
};

// Font metrics as the text layout needs them. The SDL back-end measures real
// TTF files; tests use FixedFontFace so layouts do not drift with library versions.
class FontFace {
public:
    virtual ~FontFace() = default;
    virtual GlyphMetrics Glyph(std::uint32_t codepoint, float pixelSize, bool bold) const = 0;
    virtual float Kerning(std::uint32_t left, std::uint32_t right, float pixelSize, bool bold) const { return 0; }
    virtual float Ascent(float pixelSize) const = 0;   // above the baseline, positive
    virtual float Descent(float pixelSize) const = 0;  // below the baseline, positive
    virtual float LineHeight(float pixelSize) const { return Ascent(pixelSize) + Descent(pixelSize); }
};

// Every glyph is 0.5 em wide (space too); ascent 0.8 em, descent 0.2 em.
class FixedFontFace final : public FontFace {
public:
    GlyphMetrics Glyph(std::uint32_t, float pixelSize, bool bold) const override {
        return {pixelSize * (bold ? 0.55f : 0.5f), true};
    }
    float Ascent(float pixelSize) const override { return pixelSize * 0.8f; }
    float Descent(float pixelSize) const override { return pixelSize * 0.2f; }
};

}  // namespace engine
