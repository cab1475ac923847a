#pragma once
#include "engine/core/VisualChanges.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/ui/canvas/MaterialPtr.h"

namespace engine {

// What a camera clears before it draws. The frame is cleared once, in the
// draw list's colour; the flags say what a camera would add to that. A camera
// drawing into a target texture clears it: to its background colour
// (Skybox: made opaque; SolidColor: as it is), or not at all (Depth, Nothing:
// it draws over what the picture holds, as a second camera on one picture does).
// With an image material the clear is part of the camera's image.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A camera looking down +z, orthographic unless switched to perspective. By
// default one world unit is 100 reference pixels (1080 x 1920, smaller
// factor) and the camera's position is the screen centre, so camera canvases
// and world positions agree at any window size. Setting an orthographic size
// fixes the view height instead. Canvases drawn through a camera always use
// its orthographic mapping; meshes (MeshRenderer) and the screen-point
// conversions follow the projection.
//
// A camera with a target texture draws its view (its meshes and canvases)
// into that picture instead of the screen, at the picture's size: its pixel
// size, mapping and canvases follow the picture, and pointers do not reach its
// canvases. A camera with an image material draws its view into a picture of
// its output's size and copies that over the whole output through the
// material (a full-screen pass).
class Camera : public Component {
public:
    // Half the view height in world units.
    float orthographicSize() const;
    void SetOrthographicSize(float size);
    // Back to following the screen (the default).
    void ResetOrthographicSize() {
        orthographicSize_ = 0;
        VisualChanges::Mark();
    }
    bool hasFixedOrthographicSize() const { return orthographicSize_ > 0; }
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool v);
    // Perspective: the vertical field of view in degrees, kept in [1, 179].
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    // Perspective: nearer points than this are not drawn.
    static constexpr float kNearClip = 0.01f;
    CameraClearFlags clearFlags() const { return clearFlags_; }
    // A target camera's picture starts with what these say: a change is a new frame.
    void SetClearFlags(CameraClearFlags flags) {
        clearFlags_ = flags;
        VisualChanges::Mark();
    }

    float depth() const { return depth_; }
    void SetDepth(float d) {
        depth_ = d;
        VisualChanges::Mark();
    }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) {
        backgroundColor_ = c;
        VisualChanges::Mark();
    }
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) {
        cullingMask_ = mask;
        VisualChanges::Mark();
    }

    // Null: the screen.
    const RenderTexturePtr& targetTexture() const { return targetTexture_; }
    void SetTargetTexture(RenderTexturePtr texture) {
        targetTexture_ = std::move(texture);
        VisualChanges::Mark();
    }
    // Null: the view goes to the output as it is.
    const MaterialPtr& imageMaterial() const { return imageMaterial_; }
    void SetImageMaterial(MaterialPtr material) {
        imageMaterial_ = std::move(material);
        VisualChanges::Mark();
    }

    // The target texture's size, else the screen's.
    int pixelWidth() const;
    int pixelHeight() const;
    float pixelsPerUnit() const;

    // Screen: pixels, origin bottom-left. z: distance in front of the camera.
    // A perspective camera maps a point at distance z by its field of view;
    // ScreenToWorldPoint takes that distance in screen.z.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // Viewport: 0..1 over the screen, origin bottom-left; z as for screen points.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;

    // The first enabled camera tagged "MainCamera", else null.
    static Camera* main();

private:
    float PerspectiveScale(float z) const;

    float orthographicSize_ = 0;  // 0: follow the screen
    float depth_ = 0;
    Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 0};
    int cullingMask_ = -1;
    bool orthographic_ = true;
    float fieldOfView_ = 60;
    CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
    RenderTexturePtr targetTexture_;
    MaterialPtr imageMaterial_;
};

}  // namespace engine
