/*
 * Outlines a mesh by adding shifted copies of it around a box's edge. The setters keep the sample
 * counts legal and mark the graphic dirty, and ModifyMesh turns the counts into offsets for
 * AddCopies.
 */
#include "engine/ui/canvas/BoxOutline.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace engine {

void BoxOutline::SetHalfSampleX(int n) {
    halfSampleX_ = std::clamp(n, 1, kMaxHalfSample);
    MarkGraphicDirty();
}

void BoxOutline::SetHalfSampleY(int n) {
    halfSampleY_ = std::clamp(n, 1, kMaxHalfSample);
    MarkGraphicDirty();
}

// Dividing by nx and ny relies on the setters' minimum of 1. Counts of 1 and 1 give 8 offsets, 3
// and 3 give 24.
void BoxOutline::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled() || vh.currentVertCount() == 0) return;
    const Vector2 d = effectDistance();
    const int nx = halfSampleX_, ny = halfSampleY_;
    std::vector<Vector2> offsets;
    // Only the box's edge: the inside is covered by the edge copies and the mesh.
    for (int x = -nx; x <= nx; ++x)
        for (int y = -ny; y <= ny; ++y)
            if (std::abs(x) == nx || std::abs(y) == ny)
                offsets.push_back({d.x * static_cast<float>(x) / static_cast<float>(nx),
                                   d.y * static_cast<float>(y) / static_cast<float>(ny)});
    AddCopies(vh, offsets.data(), static_cast<int>(offsets.size()));
}

}  // namespace engine
