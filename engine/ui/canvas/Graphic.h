#pragma once
#include "engine/core/VisualChanges.h"
#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/ui/canvas/MaterialPtr.h"
#include "engine/ui/canvas/UiDrawContext.h"
#include "engine/ui/canvas/VertexHelper.h"

namespace engine {

class Camera;
class Canvas;

// Something the UI draws and the pointer can hit. A graphic builds a mesh in
// its local space (cached until something marks it dirty or its rectangle
// changes); mesh effects on the object then edit that mesh. The tint is a
// second colour multiplied over the first, which transitions cross-fade
// without touching the colour the game sets.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    virtual void SetColor(Color c);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }
    const MaterialPtr& material() const { return material_; }
    void SetMaterial(MaterialPtr m);
    virtual TexturePtr mainTexture() const { return nullptr; }
    // Under this local-to-world matrix the graphic shows its back (its
    // rectangle winds the other way on screen) and its material culls back
    // faces: it is not drawn. Turns of every parent count, and so do mirroring scales.
    bool CulledAsBackFace(const Matrix4x4& localToWorld) const;

    Canvas* canvas() const;
    // Place in the last frame's draw order within all UI, -1 when not drawn.
    int depth() const { return depth_; }

    // The filters at and above this object (masks, groups, game filters) allow
    // the point. The raycaster has already checked the rectangle.
    virtual bool Raycast(Vector2 screenPoint, Camera* eventCamera);

    void SetVerticesDirty() {
        meshDirty_ = true;
        VisualChanges::Mark();
    }
    void SetLayoutDirty();
    void SetMaterialDirty() {}
    void SetAllDirty();

    Color tint() const { return tint_; }
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    // Advances a running cross-fade; false once it has finished.
    bool TickFade(float scaledDt, float unscaledDt);

    // The local mesh with mesh effects applied.
    const VertexHelper& GetMesh();
    // Appends this graphic's commands; the default draws its mesh.
    virtual void AppendDrawCommands(UiDrawContext& ctx);

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;

protected:
    // Builds the unmodified mesh; the default is a quad over the rectangle.
    virtual void OnPopulateMesh(VertexHelper& vh);
    // True when the cached mesh no longer fits (subclasses add their own reasons).
    virtual bool MeshStale() const;
    Rect localRect() const;
    void AppendMesh(UiDrawContext& ctx, const VertexHelper& vh, TexturePtr texture) const;
    // Blend, grey and texture use as the material's shader asks.
    void ApplyMaterial(DrawCommand& cmd) const;
    // A wave material's ripple over the graphic's bounds on screen.
    void AppendWave(UiDrawContext& ctx) const;
    // Where a local point samples the graphic's picture (for a ripple cut to
    // its shape); false (the default) when the graphic cannot say.
    virtual bool PictureUvAt(Vector2 local, Vector2& uv) const { return false; }

private:
    friend class UiRenderService;

    Color color_ = Color::white();
    bool raycastTarget_ = true;
    MaterialPtr material_;
    VertexHelper mesh_;
    Rect meshRect_{};
    bool meshDirty_ = true;
    int depth_ = -1;

    Color tint_ = Color::white();
    Color fadeFrom_ = Color::white();
    Color fadeTo_ = Color::white();
    float fadeDuration_ = 0;
    float fadeElapsed_ = 0;
    bool fadeUnscaled_ = true;
};

}  // namespace engine
