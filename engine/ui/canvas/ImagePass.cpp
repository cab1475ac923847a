/*
 * Copies a picture over the whole output as one white quad, hands that quad to the material's mode
 * and appends the ripple last for a wave material. The texture is set after ApplyMaterialMode
 * because that call may have replaced it.
 */
#include "engine/ui/canvas/ImagePass.h"

#include "engine/ui/canvas/MaterialMode.h"
#include "engine/ui/canvas/WaveMesh.h"

namespace engine::image_pass {

void Append(DrawList& out, TexturePtr picture, const Material* material, const std::string& source) {
    const auto w = static_cast<float>(out.width), h = static_cast<float>(out.height);
    const Vector2 corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    DrawCommand& cmd = out.AddQuad(picture, corners, uvs, Color::white(), source);
    ApplyMaterialMode(cmd, material);
    cmd.texture = std::move(picture);  // a vertex-colour shader has no colours here to show instead
    if (material && material->renderMode() == RenderMode::Wave) wave_mesh::Append(out, *material, {0, 0, w, h}, 1, source);
}

}  // namespace engine::image_pass
