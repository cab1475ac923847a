#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/canvas/BaseMeshEffect.h"

namespace engine {

// A copy of the mesh drawn under it, offset and in one colour.
class Shadow : public BaseMeshEffect {
public:
    Color effectColor() const { return effectColor_; }
    void SetEffectColor(Color c);
    Vector2 effectDistance() const { return effectDistance_; }
    void SetEffectDistance(Vector2 d);
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool v);

    void ModifyMesh(VertexHelper& vh) override;

protected:
    // Puts one recoloured copy of the whole mesh per offset before the original.
    void AddCopies(VertexHelper& vh, const Vector2* offsets, int copies) const;

private:
    Color effectColor_{0, 0, 0, 0.5f};
    Vector2 effectDistance_{1, -1};
    bool useGraphicAlpha_ = true;
};

}  // namespace engine
