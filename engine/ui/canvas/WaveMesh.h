#pragma once
#include "engine/assets/Material.h"
#include "engine/core/Rect.h"
#include "engine/render/DrawList.h"

#include <string>

// The ripple a wave material ("Effects/Wave": RenderMode::Wave) draws over
// its graphic: rings of the material's "_Color" spreading from "_Point" (draw
// pixels, origin top-left), spaced by a tenth of "_Radius", around a soft disc,
// fainter outwards, cut to the graphic's bounds. A radius of 0 draws nothing.
namespace engine::wave_mesh {

constexpr const char* kColor = "_Color";
constexpr const char* kRadius = "_Radius";
constexpr const char* kPoint = "_Point";
// Rings drawn at most; the last ones are the faintest.
constexpr int kRings = 6;

// Appends the ripple (a clip, one mesh, the clip's end) over `bounds` (draw
// pixels); `alpha` scales it (canvas groups). Nothing when it would not show.
void Append(DrawList& list, const Material& material, Rect bounds, float alpha, const std::string& source);

}  // namespace engine::wave_mesh
