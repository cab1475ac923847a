#pragma once
#include "engine/scene/Component.h"

#include <string>

namespace Tarnwick::UI3d {

// Re-binds the shader of its particle system's shared material by name when
// it starts, for every emitter sharing it.
class UIParticleSystemShader : public engine::Component {
public:
    std::string ShaderName = "Mobile/Particles/Additive";

    void Start() override;
};

}  // namespace Tarnwick::UI3d
