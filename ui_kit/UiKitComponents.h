#pragma once
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/template/TemplateFields.h"
#include "ui_kit/BackgroundCanvas.h"

namespace Tarnwick::UI::UIs {

// The template properties of a screen canvas, for its own types and any derived one.
inline void BackgroundCanvasFields(BackgroundCanvas& c, engine::TemplateFields& f) {
    f.Enum("_renderMode", c._renderMode, {"ScreenSpaceOverlay", "ScreenSpaceCamera"});
}

// The interface kit's component types that templates name.
void RegisterUiKitComponents(engine::ComponentRegistry& registry = engine::ComponentRegistry::Global());

}  // namespace Tarnwick::UI::UIs
