/*
 * Adds four copies of the graphic, offset by plus and minus each component of the effect distance.
 */
#include "engine/ui/canvas/Outline.h"

namespace engine {

void Outline::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled() || vh.currentVertCount() == 0) return;
    Vector2 d = effectDistance();
    Vector2 offsets[4] = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    AddCopies(vh, offsets, 4);
}

}  // namespace engine
