#pragma once
#include "engine/assets/Material.h"
#include "engine/render/DrawList.h"

namespace engine {

// Blend, grey and texture use of a command as the material's shader asks
// (no material: drawn normally). A vertex-colour shader drops the texture.
inline void ApplyMaterialMode(DrawCommand& cmd, const Material* material) {
    const RenderMode mode = material ? material->renderMode() : RenderMode::Normal;
    cmd.blend = mode == RenderMode::Additive   ? BlendMode::Additive
                : mode == RenderMode::Multiply ? BlendMode::Multiply
                                               : BlendMode::Alpha;
    cmd.grayscale = mode == RenderMode::Grayscale;
    if (mode == RenderMode::VertexColor) cmd.texture = nullptr;
}

}  // namespace engine
