#pragma once
#include "engine/render/DrawList.h"
#include "engine/render/FontFace.h"

#include <SDL.h>

namespace engine {

// How one text run's glyph quads are coloured and placed around their
// origins: one colour or a top-to-bottom shade, upright or turned.
struct GlyphStyle {
    SDL_Color top{255, 255, 255, 255}, bottom{255, 255, 255, 255};
    bool gradient = false;
    float ascent = 0, descent = 0;  // output pixels
    float cosA = 1, sinA = 0;       // clockwise on screen (y down)
    bool turned = false;

    // scaleY: output pixels per list pixel.
    static GlyphStyle Of(const DrawCommand& text, const FontFace& face, float scaleY);

    // The colour at dy output pixels below the baseline.
    SDL_Color At(float dy) const;
    // A corner dx, dy from the origin ox, oy, turned with the run.
    SDL_FPoint Place(float ox, float oy, float dx, float dy) const {
        if (!turned) return {ox + dx, oy + dy};
        return {ox + dx * cosA - dy * sinA, oy + dx * sinA + dy * cosA};
    }
};

}  // namespace engine
