#include "ui_kit/UiKitComponents.h"

#include "ui_kit/SafeAreaUI.h"
#include "ui_kit/SceneSound.h"
#include "ui_kit/TarnwickEventTrigger.h"
#include "ui_kit/UICanvas.h"
#include "ui_kit/UIGrayLabel.h"
#include "ui_kit/UILabel.h"

namespace Tarnwick::UI::UIs {

void RegisterUiKitComponents(engine::ComponentRegistry& registry) {
    registry.Register<BackgroundCanvas>("BackgroundCanvas", BackgroundCanvasFields);
    registry.Register<UICanvas>("UICanvas", [](UICanvas& c, engine::TemplateFields& f) { BackgroundCanvasFields(c, f); });
    UILabel::Register();
    UIGrayLabel::Register();
    registry.Register<Helpers::SafeAreaUI>("SafeAreaUI");
    registry.Register<::SceneSound>("SceneSound");
    registry.Register<ScreenOrientations::TarnwickEventTrigger>("TarnwickEventTrigger");
}

}  // namespace Tarnwick::UI::UIs
