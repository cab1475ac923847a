#pragma once
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/VertexHelper.h"

// Mesh building blocks for images: plain, nine-sliced, tiled and filled quads.
namespace engine::image_mesh {

// Texture coordinates of a rectangle's corners; v0 belongs to the bottom edge.
struct UvRect {
    float u0 = 0, v0 = 1, u1 = 1, v1 = 0;
};

UvRect OuterUv(const Sprite& sprite);
UvRect InnerUv(const Sprite& sprite);

void AddQuad(VertexHelper& vh, Rect pos, UvRect uv, Color color);
// Repeats tiles of the given size from the bottom-left, cutting the last
// ones; a size of 0 on an axis stretches instead.
void AddTiled(VertexHelper& vh, Rect pos, UvRect uv, Vector2 tile, Color color);
// Corners keep their size; edges and centre stretch, or tile when tile > 0.
// border: left, bottom, right, top in local units.
void AddNineSlice(VertexHelper& vh, Rect pos, const float border[4], UvRect outer, UvRect inner, Vector2 tile,
                  bool fillCenter, Color color);

enum class FillKind { Horizontal, Vertical, Radial360 };
void AddFilled(VertexHelper& vh, Rect pos, UvRect uv, FillKind kind, int origin, float amount, bool clockwise,
               Color color);

// The largest rectangle of the sprite's aspect inside pos, placed by the pivot.
Rect PreserveAspect(Rect pos, Vector2 spriteSize, Vector2 pivot);

}  // namespace engine::image_mesh
