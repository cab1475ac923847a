#pragma once
#include "engine/scene/Component.h"

#include <string>

namespace Tarnwick::UI3d {

// Re-binds the shader of its picture's own material by name when created:
// the picture gets a copy of its material (a new one when it had none), so
// others sharing the original keep theirs. Pictures are the UI graphics.
class SpriteRendererShader : public engine::Component {
public:
    std::string ShaderName = "Custom/GradualColor";

    void Awake() override;
};

}  // namespace Tarnwick::UI3d
