#pragma once
#include "engine/assets/Material.h"
#include "engine/core/Rect.h"
#include "engine/render/DrawList.h"

#include <functional>
#include <string>

// The ripple a wave material ("Effects/Wave": RenderMode::Wave) draws over
// its graphic: rings of the material's "_Color" spreading from "_Point" (draw
// pixels, origin top-left), spaced by a tenth of "_Radius", around a soft disc,
// fainter outwards, cut to the graphic's bounds and shape. A radius of 0 draws nothing.
namespace engine::wave_mesh {

constexpr const char* kColor = "_Color";
constexpr const char* kRadius = "_Radius";
constexpr const char* kPoint = "_Point";
// Rings drawn at most; the last ones are the faintest.
constexpr int kRings = 6;

// Where a ripple's vertex (draw pixels) samples the graphic's picture, so the
// picture's alpha cuts the ripple to its shape (round corners, an icon's outline).
using PictureUv = std::function<Vector2(Vector2 drawPoint)>;

// Appends the ripple over `bounds` (draw pixels): a clip, the mesh, the
// clip's end. With a picture, each vertex samples it at `uv` (its colour
// tints the ripple, its alpha masks it). `alpha` scales it (canvas groups).
// Nothing when it would not show.
void Append(DrawList& list, const Material& material, Rect bounds, float alpha, const std::string& source,
            TexturePtr picture = nullptr, const PictureUv& uv = {});

}  // namespace engine::wave_mesh
