/*
 * At start the named shader replaces the material's own; without a particle system or a material
 * nothing happens.
 */
#include "ui_kit/UIParticleSystemShader.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/ParticleSystem.h"

namespace Tarnwick::UI3d {

void UIParticleSystemShader::Start() {
    auto* particles = GetComponent<engine::ParticleSystem>();
    if (!particles || !particles->material()) return;
    particles->material()->SetShader(ShaderName);
}

}  // namespace Tarnwick::UI3d
