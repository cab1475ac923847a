#pragma once
#include "engine/assets/Asset.h"
#include "engine/assets/AssetData.h"

#include <memory>

namespace engine {

class Texture;

// Nine-slice borders in pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool operator==(const SpriteBorder&) const = default;
};

// The pivot in fractions of the sprite's size; (0.5, 0.5) is the centre.
struct SpritePivot {
    float x = 0.5f, y = 0.5f;
    bool operator==(const SpritePivot&) const = default;
};

// A picture as the UI draws it: the whole texture, nine-slice borders in
// pixels and a pivot in fractions of the size. Both come from an optional
// sidecar entry "<picture>.meta.json": {"border":[left,bottom,right,top],
// "pivot":[x,y]}; without one the borders are 0 and the pivot is the centre.
class Sprite : public Asset {
public:
    static constexpr AssetType kType = AssetType::Sprite;
    static std::shared_ptr<Sprite> Decode(const AssetData& data);

    using Border = SpriteBorder;
    using Pivot = SpritePivot;

    Sprite(std::string path, std::shared_ptr<Texture> texture, Border border = Border(), Pivot pivot = Pivot());
    AssetType Type() const override { return kType; }

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const Border& border() const { return border_; }
    const Pivot& pivot() const { return pivot_; }
    float width() const;
    float height() const;

private:
    std::shared_ptr<Texture> texture_;
    Border border_;
    Pivot pivot_;
};

}  // namespace engine
