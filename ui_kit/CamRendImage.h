#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/canvas/MaterialPtr.h"

namespace Tarnwick::UI3d {

// A camera's image filter: what the camera on this object draws reaches its
// output through `m_mat`, copied over the whole output (the camera's image
// material) while the component is enabled. Without a material the image
// goes through unchanged.
class CamRendImage : public engine::Component {
public:
    engine::MaterialPtr m_mat;

    void OnEnable() override;
    // A material changed after the component was enabled takes over.
    void LateUpdate() override { OnEnable(); }
    void OnDisable() override;
};

}  // namespace Tarnwick::UI3d
