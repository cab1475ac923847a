#pragma once
#include "engine/core/VisualChanges.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

// An orthographic 2D camera looking down +z. By default one world unit is 100
// reference pixels (1080 x 1920, smaller factor) and the camera's position is
// the screen centre, so camera canvases and world positions agree at any
// window size. Setting an orthographic size fixes the view height instead.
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
    bool orthographic() const { return true; }

    float depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color c) { backgroundColor_ = c; }
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }

    int pixelWidth() const;
    int pixelHeight() const;
    float pixelsPerUnit() const;

    // Screen: pixels, origin bottom-left. z: distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // Viewport: 0..1 over the screen, origin bottom-left; z as for screen points.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;

    // The first enabled camera tagged "MainCamera", else null.
    static Camera* main();

private:
    float orthographicSize_ = 0;  // 0: follow the screen
    float depth_ = 0;
    Color backgroundColor_{0.19215687f, 0.3019608f, 0.4745098f, 0};
    int cullingMask_ = -1;
};

}  // namespace engine
