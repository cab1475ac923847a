#pragma once
#include "engine/assets/AssetData.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

#include <memory>

namespace engine {

// Makes the renderer's Texture and Sprite from picture entries (PNG, JPEG).
// A sprite covers its whole texture; its nine-slice borders (pixels) and
// pivot (fractions) come from an optional sidecar entry "<picture>.meta.json":
// {"border":[left,bottom,right,top],"pivot":[x,y]}. Without one the borders
// are 0 and the pivot is the centre; a damaged one is reported and ignored.
// A texture keeps its entry's bytes to decode its pixels again after it let
// them go (see Texture::Uploaded).
class PictureAssets {
public:
    static std::shared_ptr<Texture> DecodeTexture(const AssetData& data);
    static std::shared_ptr<Sprite> DecodeSprite(const AssetData& data);
};

}  // namespace engine
