#pragma once
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// An unrotated quad of one colour drawn as a rectangle copy: SDL's software
// renderer finds that itself for one vertex order only, and the UI's order
// costs four times as much as triangles. False (nothing drawn) when the
// mesh is not such a quad; the caller draws it as triangles then.
bool DrawQuadAsCopy(SDL_Renderer* renderer, const DrawCommand& mesh, SDL_Texture* texture, float scaleX,
                    float scaleY);

}  // namespace engine
