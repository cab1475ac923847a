#pragma once
#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/sdl/PictureOps.h"

#include <cstddef>
#include <optional>

namespace engine {

// A quad of a mesh that a copy of a rectangle of its picture draws (or a
// fill, without one): one colour, texture coordinates on whole pixels of an
// upright rectangle of the picture, corners on a rectangle, upright or
// turned in the plane. SDL's software renderer blends triangles at several
// times the cost of a copy, and finds a rectangle in them for one vertex
// order only.
struct QuadCopy {
    bool upright = true;
    // Upright: the edges. Turned: the rectangle before the turn, about its centre.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    double angle = 0;                   // degrees clockwise on screen (y down), turned ones only
    bool flipX = false, flipY = false;  // the picture mirrored within the rectangle, before the turn
    picture_ops::PixelRect from;        // the picture's pixels, with a texture
    Color color;

    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
};

// How many quads the mesh is made of, as the UI builds them (four vertices
// and six indices each: two triangles over a diagonal); 0 when it is
// anything else.
std::size_t QuadCount(const DrawCommand& mesh);

// Quad q of such a mesh as a copy, positions scaled; nothing when it is none
// (a slanted shape, several colours, a repeating or sub-pixel source).
std::optional<QuadCopy> ReadQuad(const DrawCommand& mesh, std::size_t q, float scaleX, float scaleY);

}  // namespace engine
