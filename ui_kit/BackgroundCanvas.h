#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"

namespace Tarnwick::UI::UIs {

// A screen canvas: drawn by the camera object "UI Camera" at the sorting
// order the scene stacks give it. Without that camera when it is created
// (a test world, or a start-up that has not made the root yet) it keeps the
// camera mode with no camera, which the engine draws and hit-tests as an
// overlay canvas at the same reference scale; the first such canvas logs it.
class BackgroundCanvas : public engine::Component {
public:
    static constexpr const char* kCameraName = "UI Camera";

    engine::Canvas::RenderMode _renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
    engine::Handle<engine::CanvasScaler> CanvasScaler;
    engine::Handle<engine::Canvas> Canvas;

    void Awake() override { Initialize(); }
    // The creation step: finds the scaler and canvas on the object and sets
    // the canvas's render mode and camera.
    virtual void Initialize();

    // No canvas: nothing, and -1 as the layer.
    void UpdateLayer(int layer);
    int GetLayer() const;
};

}  // namespace Tarnwick::UI::UIs
