/*
 * Chooses the mesh for a picture from its type, sprite and material, and tells layout how large
 * the picture would like to be. Setters store a value and mark the vertices dirty, and
 * OnPopulateMesh later turns the stored state into quads, a fan or a holed shade. While building,
 * it records the material, its version and, for a hole, the canvas mapping; MeshStale compares
 * these with the present ones to catch changes that pass through no setter. PictureUvAt repeats
 * the geometry of the simple and sliced cases, so a change to how those are drawn has to be made
 * there too.
 */
#include "engine/ui/canvas/Image.h"

#include "engine/core/Mathf.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/HoleMesh.h"
#include "engine/ui/canvas/ImageMesh.h"

#include <algorithm>

namespace engine {

using namespace image_mesh;

namespace {

FillKind FillKindOf(Image::FillMethod m) {
    return m == Image::FillMethod::Horizontal ? FillKind::Horizontal
           : m == Image::FillMethod::Vertical ? FillKind::Vertical
                                              : FillKind::Radial360;
}

// Exact comparison of all sixteen floats, so even the smallest movement counts as a change.
bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) { return std::equal(&a.m[0][0], &a.m[0][0] + 16, &b.m[0][0]); }

}  // namespace

// `layout` is true for the sprite and the type, the two settings here that the preferred size
// depends on.
void Image::Changed(bool layout) {
    SetVerticesDirty();
    if (layout) SetLayoutDirty();
}

void Image::SetSprite(SpritePtr s) {
    if (s == sprite_) return;
    sprite_ = std::move(s);
    Changed(true);
}

void Image::SetType(Type t) {
    type_ = t;
    Changed(true);
}

void Image::SetPreserveAspect(bool v) {
    preserveAspect_ = v;
    Changed(false);
}

void Image::SetFillCenter(bool v) {
    fillCenter_ = v;
    Changed(false);
}

void Image::SetFillMethod(FillMethod m) {
    fillMethod_ = m;
    Changed(false);
}

// Clamped before the comparison, so 1.2 on an image that is already full equals the stored 1 and
// causes no rebuild.
void Image::SetFillAmount(float a) {
    a = Mathf::Clamp01(a);
    if (a == fillAmount_) return;
    fillAmount_ = a;
    Changed(false);
}

void Image::SetFillClockwise(bool v) {
    fillClockwise_ = v;
    Changed(false);
}

// Stored unchecked: AddFilled clamps it to 0..3 for radial fills, and for straight fills anything
// but 1 means the left or bottom side.
void Image::SetFillOrigin(int o) {
    fillOrigin_ = o;
    Changed(false);
}

// A density of 200 on a canvas with reference 100 gives 2, so 64 sprite pixels span 32 local
// units. A missing or non-positive sprite density counts as 100, as does the reference when there
// is no canvas.
float Image::pixelsPerUnit() const {
    float spritePpu = sprite_ && sprite_->pixelsPerUnit > 0 ? sprite_->pixelsPerUnit : 100.0f;
    Canvas* c = canvas();
    float ref = c ? c->referencePixelsPerUnit() : 100.0f;
    return spritePpu / ref;
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite_ || !rt) return;
    float ppu = pixelsPerUnit();
    // With both anchors at one point the size delta is the whole size, not an addition to a
    // stretched parent span.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(sprite_->size() / ppu);
    SetAllDirty();
}

namespace {

// Along one axis: a position in [lo, hi] to a texture coordinate, the ends
// `border` long at their own coordinates, the middle stretched (the nine-slice's spans).
float SliceCoordinate(float x, float lo, float hi, float borderLo, float borderHi, float outerLo, float innerLo,
                      float innerHi, float outerHi) {
    x = std::clamp(x, lo, hi);
    // A border of 0 skips its branch and so never divides by zero. With lo 0, a border of 10 and
    // coordinates 0 to 0.25, x = 5 gives 0.125.
    if (borderLo > 0 && x < lo + borderLo) return outerLo + (x - lo) / borderLo * (innerLo - outerLo);
    if (borderHi > 0 && x > hi - borderHi) return innerHi + (x - (hi - borderHi)) / borderHi * (outerHi - innerHi);
    // When the borders use up the whole length there is no middle to stretch, and innerLo stands
    // in for it.
    const float span = hi - lo - borderLo - borderHi;
    return span > 0 ? innerLo + (x - lo - borderLo) / span * (innerHi - innerLo) : innerLo;
}

}  // namespace

bool Image::PictureUvAt(Vector2 local, Vector2& uv) const {
    if (!sprite_) return false;
    Rect r = localRect();
    const UvRect outer = OuterUv(*sprite_);
    // A sliced sprite without borders is drawn as a plain quad, so it is looked up as one; the
    // aspect is kept for Simple only, as in OnPopulateMesh.
    if (type_ == Type::Simple || (type_ == Type::Sliced && !sprite_->HasBorder())) {
        if (type_ == Type::Simple && preserveAspect_) {
            RectTransform* rt = rectTransform();
            r = PreserveAspect(r, sprite_->size(), rt ? rt->pivot() : Vector2{0.5f, 0.5f});
        }
        uv = {SliceCoordinate(local.x, r.xMin(), r.xMax(), 0, 0, outer.u0, outer.u0, outer.u1, outer.u1),
              SliceCoordinate(local.y, r.yMin(), r.yMax(), 0, 0, outer.v0, outer.v0, outer.v1, outer.v1)};
        return true;
    }
    // Tiled and filled images leave `uv` untouched.
    if (type_ != Type::Sliced) return false;
    const UvRect inner = InnerUv(*sprite_);
    const float ppu = pixelsPerUnit();
    const float* b = sprite_->border;
    // Borders are stored left, bottom, right, top: 0 and 2 serve x, 1 and 3 serve y.
    uv = {SliceCoordinate(local.x, r.xMin(), r.xMax(), b[0] / ppu, b[2] / ppu, outer.u0, inner.u0, inner.u1, outer.u1),
          SliceCoordinate(local.y, r.yMin(), r.yMax(), b[1] / ppu, b[3] / ppu, outer.v0, inner.v0, inner.v1, outer.v1)};
    return true;
}

TexturePtr Image::mainTexture() const { return sprite_ ? sprite_->texture : nullptr; }

// Sliced and tiled pictures ask just for their borders, since the middle can take any length:
// borders of 12 and 20 pixels at 2 pixels per unit give 16.
float Image::preferredWidth() const {
    if (!sprite_) return 0;
    if (type_ == Type::Sliced || type_ == Type::Tiled)
        return (sprite_->border[0] + sprite_->border[2]) / pixelsPerUnit();
    return sprite_->size().x / pixelsPerUnit();
}

float Image::preferredHeight() const {
    if (!sprite_) return 0;
    if (type_ == Type::Sliced || type_ == Type::Tiled)
        return (sprite_->border[1] + sprite_->border[3]) / pixelsPerUnit();
    return sprite_->size().y / pixelsPerUnit();
}

bool Image::MeshStale() const {
    if (Graphic::MeshStale() || material() != builtMaterial_) return true;
    // The materials are equal by now, so a null here means there is no material at all and nothing
    // more to compare.
    if (!builtMaterial_) return false;
    if (builtMaterial_->version() != builtVersion_) return true;
    // The hole is placed in canvas coordinates, so moving the image under its canvas shifts the
    // hole in the mesh even when the rectangle keeps its size.
    return builtMaterial_->holeShape() != HoleShape::None && !SameMatrix(CanvasToLocal(), builtMapping_);
}

Matrix4x4 Image::CanvasToLocal() const {
    Canvas* c = canvas();
    if (!c || c->transform() == transform()) return Matrix4x4::identity();
    // Read from the right: canvas to world, then world to this image.
    return transform()->worldToLocalMatrix() * c->transform()->localToWorldMatrix();
}

// Needs builtMaterial_ set by OnPopulateMesh, and stores the mapping that MeshStale checks later.
void Image::PopulateShade(VertexHelper& vh) {
    builtMapping_ = CanvasToLocal();
    MaterialHole hole = builtMaterial_->hole();
    Vector3 center = builtMapping_.MultiplyPoint({hole.center.x, hole.center.y, 0});
    // The length of a mapped unit axis is the scale along it: an image at twice the canvas's scale
    // gives 0.5, so a radius of 100 becomes 50 in local units.
    float sx = builtMapping_.MultiplyVector({1, 0, 0}).magnitude();
    float sy = builtMapping_.MultiplyVector({0, 1, 0}).magnitude();
    hole.center = {center.x, center.y};
    hole.width *= sx;
    hole.height *= sy;
    hole.radius *= sx;
    hole_mesh::AddShade(vh, localRect(), hole, sprite_ ? OuterUv(*sprite_) : UvRect{}, color());
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    // Recorded before any early return, or MeshStale would go on comparing with an older material.
    builtMaterial_ = material();
    builtVersion_ = builtMaterial_ ? builtMaterial_->version() : 0;
    if (builtMaterial_ && builtMaterial_->holeShape() != HoleShape::None) {
        PopulateShade(vh);
        return;
    }
    Rect r = localRect();
    if (!sprite_) {
        // A bare colour still fills (progress bars and dials often have no picture).
        if (type_ == Type::Filled)
            AddFilled(vh, r, {}, FillKindOf(fillMethod_), fillOrigin_, fillAmount_, fillClockwise_, color());
        else
            Graphic::OnPopulateMesh(vh);
        return;
    }
    RectTransform* rt = rectTransform();
    Vector2 pivot = rt ? rt->pivot() : Vector2{0.5f, 0.5f};
    const Sprite& s = *sprite_;
    float ppu = pixelsPerUnit();
    float border[4] = {s.border[0] / ppu, s.border[1] / ppu, s.border[2] / ppu, s.border[3] / ppu};
    // The sprite's centre without its borders, used as the tile size: 100 pixels wide with borders
    // of 20 each side at 2 pixels per unit makes tiles 30 units wide.
    Vector2 inner{(s.rect.width - s.border[0] - s.border[2]) / ppu, (s.rect.height - s.border[1] - s.border[3]) / ppu};
    switch (type_) {
        case Type::Simple:
            AddQuad(vh, preserveAspect_ ? PreserveAspect(r, s.size(), pivot) : r, OuterUv(s), color());
            break;
        case Type::Sliced:
            // Without borders there is no separate centre, so fillCenter_ has no effect.
            if (!s.HasBorder())
                AddQuad(vh, r, OuterUv(s), color());
            else
                AddNineSlice(vh, r, border, OuterUv(s), InnerUv(s), {}, fillCenter_, color());
            break;
        case Type::Tiled:
            if (!s.HasBorder())
                AddTiled(vh, r, OuterUv(s), s.size() / ppu, color());
            else
                AddNineSlice(vh, r, border, OuterUv(s), InnerUv(s), inner, fillCenter_, color());
            break;
        case Type::Filled: {
            // The fill runs over the fitted rectangle, so half an amount shows half the picture
            // even when empty margins surround it.
            Rect fr = preserveAspect_ ? PreserveAspect(r, s.size(), pivot) : r;
            AddFilled(vh, fr, OuterUv(s), FillKindOf(fillMethod_), fillOrigin_, fillAmount_, fillClockwise_, color());
            break;
        }
    }
}

}  // namespace engine
