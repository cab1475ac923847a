#include "ui_kit/UiKitComponents.h"

#include "ui_kit/SafeAreaUI.h"
#include "ui_kit/TarnwickEventTrigger.h"
#include "ui_kit/UICanvas.h"

namespace Tarnwick::UI::UIs {

void RegisterUiKitComponents(engine::ComponentRegistry& registry) {
    registry.Register<BackgroundCanvas>("BackgroundCanvas", BackgroundCanvasFields);
    registry.Register<UICanvas>("UICanvas", [](UICanvas& c, engine::TemplateFields& f) { BackgroundCanvasFields(c, f); });
    registry.Register<Helpers::SafeAreaUI>("SafeAreaUI");
    registry.Register<ScreenOrientations::TarnwickEventTrigger>("TarnwickEventTrigger");
}

}  // namespace Tarnwick::UI::UIs
