#pragma once
#include "engine/ui/canvas/BaseMeshEffect.h"

namespace Tarnwick::UI::UIs {

// Mirrors the graphic on its object about its rectangle's centre: left to
// right, top to bottom, or both (a half turn).
class UIFlippable : public engine::BaseMeshEffect {
public:
    bool horizontal() const { return _horizontal; }
    void SetHorizontal(bool value);
    bool vertical() const { return _veritical; }
    void SetVertical(bool value);

    void ModifyMesh(engine::VertexHelper& vh) override;

private:
    bool _horizontal = false;
    bool _veritical = false;
};

}  // namespace Tarnwick::UI::UIs
