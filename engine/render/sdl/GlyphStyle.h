#pragma once
#include "engine/render/DrawList.h"
#include "engine/render/FontFace.h"

#include <SDL.h>

namespace engine {

// How one text run's glyph quads are coloured and placed around their
// origins: one colour or a top-to-bottom shade, and the run's glyph mapping
// (scaled, turned or mirrored) into output pixels.
struct GlyphStyle {
    SDL_Color top{255, 255, 255, 255}, bottom{255, 255, 255, 255};
    bool gradient = false;
    float ascent = 0, descent = 0;  // glyph pixels
    SDL_FPoint x{1, 0}, y{0, 1};    // output pixels per glyph pixel right and down

    // scaleX, scaleY: output pixels per list pixel.
    static GlyphStyle Of(const DrawCommand& text, const FontFace& face, float scaleX, float scaleY);

    // The colour at dy glyph pixels below the baseline.
    SDL_Color At(float dy) const;
    // A corner dx, dy glyph pixels from the origin ox, oy (output pixels).
    SDL_FPoint Place(float ox, float oy, float dx, float dy) const {
        return {ox + dx * x.x + dy * y.x, oy + dx * x.y + dy * y.y};
    }
};

}  // namespace engine
