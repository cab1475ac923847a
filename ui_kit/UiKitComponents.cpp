#include "ui_kit/UiKitComponents.h"

#include "ui_kit/UICanvas.h"

namespace Tarnwick::UI::UIs {

void RegisterUiKitComponents(engine::ComponentRegistry& registry) {
    registry.Register<BackgroundCanvas>("BackgroundCanvas", BackgroundCanvasFields);
    registry.Register<UICanvas>("UICanvas", [](UICanvas& c, engine::TemplateFields& f) { BackgroundCanvasFields(c, f); });
}

}  // namespace Tarnwick::UI::UIs
