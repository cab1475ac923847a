#pragma once
#include "engine/assets/Material.h"
#include "engine/render/DrawList.h"

#include <string>

// The full-screen pass: a camera's picture copied over a whole output through a material.
namespace engine::image_pass {

// The picture stretched over all of `out` (its width and height), drawn with
// the material's blend and grey, and its ripple when it is a wave material.
// No material copies it as it is.
void Append(DrawList& out, TexturePtr picture, const Material* material, const std::string& source);

}  // namespace engine::image_pass
