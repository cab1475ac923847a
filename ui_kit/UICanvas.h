#pragma once
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "ui_kit/BackgroundCanvas.h"

namespace Tarnwick::UI::UIs {

// A screen's canvas with its pointer switch and its content root. Its object
// always carries a canvas and a graphic raycaster: created on a bare object,
// it adds them first.
class UICanvas : public BackgroundCanvas {
public:
    engine::Handle<engine::GraphicRaycaster> Raycaster;
    // The first child when it is a rectangle, taken at creation.
    engine::Handle<engine::RectTransform> Root;

    void Initialize() override;

    void SetGraphicRaycaster(bool enable);
    bool GetGraphicRaycaster() const;
};

}  // namespace Tarnwick::UI::UIs
