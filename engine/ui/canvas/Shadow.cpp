#include "engine/ui/canvas/Shadow.h"

#include <algorithm>

namespace engine {

void Shadow::SetEffectColor(Color c) {
    effectColor_ = c;
    MarkGraphicDirty();
}

void Shadow::SetEffectDistance(Vector2 d) {
    // Far-off copies only cost fill; keep them within reason.
    effectDistance_ = {std::clamp(d.x, -600.0f, 600.0f), std::clamp(d.y, -600.0f, 600.0f)};
    MarkGraphicDirty();
}

void Shadow::SetUseGraphicAlpha(bool v) {
    useGraphicAlpha_ = v;
    MarkGraphicDirty();
}

void Shadow::AddCopies(VertexHelper& vh, const Vector2* offsets, int copies) const {
    const std::vector<UIVertex> original = vh.vertices();
    const std::vector<std::uint32_t> originalIdx = vh.indices();
    std::vector<UIVertex>& verts = vh.vertices();
    std::vector<std::uint32_t>& idx = vh.indices();
    verts.clear();
    idx.clear();
    // Copies first so they draw underneath; whole-mesh copies keep the text
    // layout's glyph order (quad i of copy k is glyph i).
    for (int k = 0; k <= copies; ++k) {
        bool copy = k < copies;
        auto base = static_cast<std::uint32_t>(verts.size());
        for (UIVertex v : original) {
            if (copy) {
                v.position.x += offsets[k].x;
                v.position.y += offsets[k].y;
                float a = useGraphicAlpha_ ? effectColor_.a * v.color.a : effectColor_.a;
                v.color = effectColor_.WithAlpha(a);
            }
            verts.push_back(v);
        }
        for (std::uint32_t i : originalIdx) idx.push_back(i + base);
    }
}

void Shadow::ModifyMesh(VertexHelper& vh) {
    if (!isActiveAndEnabled() || vh.currentVertCount() == 0) return;
    AddCopies(vh, &effectDistance_, 1);
}

}  // namespace engine
