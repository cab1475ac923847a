/*
 * Gives the picture a material of its own before changing the shader, since setting it on the
 * shared one would alter every other picture that uses it.
 */
#include "ui_kit/SpriteRendererShader.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Graphic.h"

#include <memory>

namespace Tarnwick::UI3d {

void SpriteRendererShader::Awake() {
    auto* picture = GetComponent<engine::Graphic>();
    if (!picture) return;
    const engine::MaterialPtr& shared = picture->material();
    auto own = shared ? std::make_shared<engine::Material>(*shared)
                      : std::make_shared<engine::Material>(ShaderName, ShaderName);
    own->SetShader(ShaderName);
    picture->SetMaterial(own);
}

}  // namespace Tarnwick::UI3d
