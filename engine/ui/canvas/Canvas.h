#pragma once
#include "engine/core/VisualChanges.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/canvas/Camera.h"

#include <cstdint>

namespace engine {

class Camera;
class CanvasScaler;

// The root of a drawn UI tree. A root canvas fills the screen: its rectangle
// is the screen divided by the scale factor. Overlay canvases live in screen
// pixels; camera canvases sit in front of their camera in world units, so a
// card's world position maps to the screen through that camera. A nested
// canvas draws inline with its parent unless it overrides sorting.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d);

    // 16-bit, as the game's engine stored it; larger values are clamped.
    int sortingOrder() const;
    void SetSortingOrder(int order);
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) {
        overrideSorting_ = value;
        VisualChanges::Mark();
    }
    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id) {
        sortingLayerID_ = id;
        VisualChanges::Mark();
    }
    // The overlay pass draws after every other canvas, whatever their sorting
    // orders, and is hit-tested before them; within it sorting goes on as
    // usual. It counts for canvases that draw their own batch (roots, and
    // nested ones that override sorting), like the sorting order.
    bool overlayPass() const { return overlayPass_; }
    void SetOverlayPass(bool value) {
        overlayPass_ = value;
        VisualChanges::Mark();
    }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The nearest enabled canvas at or above the node, or null.
    static Canvas* Of(const Transform* node);
    // This canvas if it draws its own batch, else the canvas whose batch holds it.
    Canvas* drawCanvas() const;

    // Reference pixels to screen pixels (the root canvas's scaler; 1 without one).
    float scaleFactor() const;
    float referencePixelsPerUnit() const;
    // The camera that maps this canvas to the screen; null for overlay.
    Camera* eventCamera() const;
    // What the root canvas fills, in pixels: its camera's (a target texture's
    // size when it has one), else the screen.
    Vector2 pixelSize() const;
    // Position in the last frame's draw order (bottom first), -1 when not drawn.
    int renderOrder() const { return renderOrder_; }

    // Sizes root canvases and rebuilds every pending layout now.
    static void ForceUpdateCanvases();
    // Fits a root canvas to the screen; called each frame and when enabled.
    void UpdateRootRect();

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    friend class UiRenderService;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    std::int16_t sortingOrder_ = 0;
    bool overrideSorting_ = false;
    int sortingLayerID_ = 0;
    bool overlayPass_ = false;
    int renderOrder_ = -1;
};

}  // namespace engine
