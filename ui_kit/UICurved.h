#pragma once
#include "engine/core/AnimationCurve.h"
#include "engine/scene/Object.h"
#include "engine/ui/canvas/BaseMeshEffect.h"

namespace engine {
class RectTransform;
}

namespace Tarnwick::UI::UIs {

// Bends the graphic on its object: each vertex rises by the curve's value at
// its place across the rectangle (0 at the left edge, 1 at the right) times
// the rectangle's height. Made for labels, whose glyphs then follow an arc.
class UICurved : public engine::BaseMeshEffect {
public:
    engine::AnimationCurve curveForText;  // no keys: the graphic stays as it is
    engine::Handle<engine::RectTransform> rectTrans;

    void Awake() override;
    void OnEnable() override;
    void ModifyMesh(engine::VertexHelper& vh) override;
};

}  // namespace Tarnwick::UI::UIs
