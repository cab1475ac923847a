#pragma once
#include "engine/core/Color.h"
#include "engine/ui/canvas/BaseMeshEffect.h"

namespace engine {

// Shades the mesh from bottomColor at its lowest vertex to topColor at its highest.
class Gradient : public BaseMeshEffect {
public:
    Color topColor() const { return topColor_; }
    void SetTopColor(Color c);
    Color bottomColor() const { return bottomColor_; }
    void SetBottomColor(Color c);

    void ModifyMesh(VertexHelper& vh) override;

private:
    Color topColor_ = Color::white();
    Color bottomColor_ = Color::black();
};

}  // namespace engine
