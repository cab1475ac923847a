#pragma once
#include "engine/assets/Material.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/ui/canvas/ImageMesh.h"
#include "engine/ui/canvas/VertexHelper.h"

// The shade of a highlight layer: the layer's rectangle less a hole.
namespace engine::hole_mesh {

// Triangles over `layer` outside `hole` (both in the same local space),
// textured by `uv` spread over the layer. A hole of no size leaves the layer
// whole; one that covers the layer leaves nothing. A circle becomes a polygon
// just outside it, so no shade reaches into the hole.
void AddShade(VertexHelper& vh, Rect layer, const MaterialHole& hole, image_mesh::UvRect uv, Color color);

// Sides of the polygon for a circle of this radius: its corners stand out at
// most half a unit (a pixel or less at the reference size).
int CircleSegments(float radius);

}  // namespace engine::hole_mesh
