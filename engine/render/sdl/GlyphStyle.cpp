#include "engine/render/sdl/GlyphStyle.h"

#include "engine/render/sdl/SdlConvert.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Lists whose text commands carry shading and turning (the UI layer adds
// those fields) use them; others draw plain text.
template <typename C>
float TextRotation(const C& c) {
    if constexpr (requires { c.rotation; }) return c.rotation;
    else return 0;
}

template <typename C>
bool TextGradient(const C& c, Color& bottom) {
    if constexpr (requires {
                      c.gradient;
                      c.gradientBottomColor;
                  }) {
        bottom = c.gradientBottomColor;
        return c.gradient;
    } else {
        return false;
    }
}

}  // namespace

GlyphStyle GlyphStyle::Of(const DrawCommand& text, const FontFace& face, float scaleY) {
    GlyphStyle st;
    st.top = sdl::ToSdl(text.color);
    Color bottom;
    st.gradient = TextGradient(text, bottom);
    st.bottom = st.gradient ? sdl::ToSdl(bottom) : st.top;
    st.ascent = face.Ascent(text.pixelSize) * scaleY;
    st.descent = face.Descent(text.pixelSize) * scaleY;
    const float degrees = TextRotation(text);
    if (std::isfinite(degrees) && degrees != 0) {
        const float radians = degrees * 3.14159265f / 180.0f;
        st.cosA = std::cos(radians);
        st.sinA = std::sin(radians);
        st.turned = true;
    }
    return st;
}

SDL_Color GlyphStyle::At(float dy) const {
    if (!gradient) return top;
    const float h = ascent + descent;
    const float t = h > 0 ? std::clamp((dy + ascent) / h, 0.0f, 1.0f) : 0.0f;
    auto mix = [t](std::uint8_t a, std::uint8_t b) { return std::uint8_t(std::lround(a + (b - a) * t)); };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), mix(top.a, bottom.a)};
}

}  // namespace engine
