/*
 * Tints a mesh vertically by each vertex's height between its lowest and highest vertex.
 */
#include "engine/ui/canvas/Gradient.h"

#include <algorithm>

namespace engine {

void Gradient::SetTopColor(Color c) {
    topColor_ = c;
    MarkGraphicDirty();
}

void Gradient::SetBottomColor(Color c) {
    bottomColor_ = c;
    MarkGraphicDirty();
}

void Gradient::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled() || vh.currentVertCount() == 0) return;
    auto& verts = vh.vertices();
    float lo = verts[0].position.y, hi = lo;
    for (const UIVertex& v : verts) {
        lo = std::min(lo, v.position.y);
        hi = std::max(hi, v.position.y);
    }
    float span = hi - lo;
    for (UIVertex& v : verts) {
        // Heights 10 to 30 put a vertex at 15 at t = 0.25; a flat mesh takes the top colour
        // instead of dividing by zero.
        float t = span > 0 ? (v.position.y - lo) / span : 1.0f;
        v.color = v.color * Color::LerpUnclamped(bottomColor_, topColor_, t);
    }
}

}  // namespace engine
