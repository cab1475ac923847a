#pragma once
#include "engine/core/Matrix4x4.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace engine {

// A sprite drawn into the rectangle: stretched, nine-sliced by the sprite's
// borders, tiled, or filled (horizontal, vertical, radial over 360 degrees).
// Without a sprite it is a solid rectangle of its colour (filled still applies).
// With a highlight material (Material::holeShape) it is a layer of its colour
// with the material's hole cut out, whatever its type; the hole's centre is in
// the canvas's local coordinates and follows the material from frame to frame.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial360 0 bottom, 1 right, 2 top, 3 left.

    const SpritePtr& sprite() const { return sprite_; }
    void SetSprite(SpritePtr s);
    Type type() const { return type_; }
    void SetType(Type t);
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v);
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool v);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float a);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o);

    // Sprite pixels per local unit (the sprite's density over the canvas reference).
    float pixelsPerUnit() const;
    // Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

    TexturePtr mainTexture() const override;

    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float minHeight() const override { return 0; }
    float preferredHeight() const override;

protected:
    void OnPopulateMesh(VertexHelper& vh) override;
    bool MeshStale() const override;
    // Plain and sliced pictures (filled and tiled ones cannot say).
    bool PictureUvAt(Vector2 local, Vector2& uv) const override;

private:
    void Changed(bool layout);
    void PopulateShade(VertexHelper& vh);
    // Canvas-local coordinates to this image's local ones.
    Matrix4x4 CanvasToLocal() const;

    SpritePtr sprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;

    // What the cached mesh was built from, beyond the rectangle.
    MaterialPtr builtMaterial_;
    std::uint64_t builtVersion_ = 0;
    Matrix4x4 builtMapping_;
};

}  // namespace engine
