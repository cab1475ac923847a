/*
 * Gives a mesh an outline by handing evenly spaced offsets on an ellipse to the inherited
 * AddCopies.
 */
#include "engine/ui/canvas/CircleOutline.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

void CircleOutline::SetCircleCount(int count) {
    circleCount_ = std::clamp(count, 1, kMaxCopies);
    MarkGraphicDirty();
}

void CircleOutline::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled() || vh.currentVertCount() == 0) return;
    const Vector2 d = effectDistance();
    std::vector<Vector2> offsets;
    for (int i = 0; i < circleCount_; ++i) {
        // Dividing by the full count keeps the last copy off the first: 8 copies stand 45 degrees
        // apart, ending at 315.
        const float angle = 2 * Mathf::PI * static_cast<float>(i) / static_cast<float>(circleCount_);
        offsets.push_back({d.x * std::cos(angle), d.y * std::sin(angle)});
    }
    AddCopies(vh, offsets.data(), circleCount_);
}

}  // namespace engine
