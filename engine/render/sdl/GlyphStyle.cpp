/*
 * Takes a text command's colours, face metrics and glyph axes into one style, then shades points
 * of a glyph by their height on the line.
 */
#include "engine/render/sdl/GlyphStyle.h"

#include "engine/render/sdl/SdlConvert.h"

#include <algorithm>
#include <cmath>

namespace engine {

GlyphStyle GlyphStyle::Of(const DrawCommand& text, const FontFace& face, float scaleX, float scaleY) {
    GlyphStyle st;
    st.top = sdl::ToSdl(text.color);
    st.gradient = text.gradient;
    st.bottom = st.gradient ? sdl::ToSdl(text.gradientBottomColor) : st.top;
    st.ascent = face.Ascent(text.pixelSize);
    st.descent = face.Descent(text.pixelSize);
    st.x = {text.glyphX.x * scaleX, text.glyphX.y * scaleY};
    st.y = {text.glyphY.x * scaleX, text.glyphY.y * scaleY};
    return st;
}

SDL_Color GlyphStyle::At(float dy) const {
    if (!gradient) return top;
    const float h = ascent + descent;
    // With ascent 12 and descent 4 the baseline (dy 0) gives 12 / 16 = 0.75; parts beyond either
    // end keep the end colour.
    const float t = h > 0 ? std::clamp((dy + ascent) / h, 0.0f, 1.0f) : 0.0f;
    auto mix = [t](std::uint8_t a, std::uint8_t b) { return std::uint8_t(std::lround(a + (b - a) * t)); };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)};
}

}  // namespace engine
