/*
 * Prepares the canvas on its own object and passes sorting orders on to it. Initialize has to come
 * first: until it has found the canvas, UpdateLayer does nothing and GetLayer answers -1.
 */
#include "ui_kit/BackgroundCanvas.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Camera.h"

namespace Tarnwick::UI::UIs {
namespace {

engine::Camera* FindUiCamera() {
    engine::GameObject* object = engine::GameObject::Find(BackgroundCanvas::kCameraName);
    engine::Camera* camera = object ? object->GetComponent<engine::Camera>() : nullptr;
    // Shared by every canvas for the life of the process, so the message appears once.
    static bool told = false;
    if (!camera && !told) {
        told = true;
        engine::Log::Info("no camera object 'UI Camera': screen canvases draw as overlays");
    }
    return camera;
}

}  // namespace

void BackgroundCanvas::Initialize() {
    CanvasScaler = GetComponent<engine::CanvasScaler>();
    Canvas = GetComponent<engine::Canvas>();
    engine::Canvas* canvas = Canvas.get();
    if (!canvas) return;
    canvas->SetRenderMode(_renderMode);
    // The camera is looked up only here and only in camera mode, so one made later is not picked
    // up until Initialize runs again.
    if (_renderMode == engine::Canvas::RenderMode::ScreenSpaceCamera) canvas->SetWorldCamera(FindUiCamera());
}

void BackgroundCanvas::UpdateLayer(int layer) {
    if (engine::Canvas* canvas = Canvas.get()) canvas->SetSortingOrder(layer);
}

int BackgroundCanvas::GetLayer() const {
    engine::Canvas* canvas = Canvas.get();
    return canvas ? canvas->sortingOrder() : -1;
}

}  // namespace Tarnwick::UI::UIs
