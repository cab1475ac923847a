#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/canvas/MaterialPtr.h"

namespace Tarnwick::UI3d {

// A camera's image filter through `m_mat`. The renderer has no full-screen
// pass after a camera, so it keeps its material and draws nothing of its own.
class CamRendImage : public engine::Component {
public:
    engine::MaterialPtr m_mat;
};

}  // namespace Tarnwick::UI3d
