#include "ui_kit/UiKitComponents.h"

#include "ui_kit/UICanvas.h"
#include "ui_kit/UIGrayLabel.h"
#include "ui_kit/UILabel.h"

namespace Tarnwick::UI::UIs {

void RegisterUiKitComponents(engine::ComponentRegistry& registry) {
    registry.Register<BackgroundCanvas>("BackgroundCanvas", BackgroundCanvasFields);
    registry.Register<UICanvas>("UICanvas", [](UICanvas& c, engine::TemplateFields& f) { BackgroundCanvasFields(c, f); });
    UILabel::Register();
    UIGrayLabel::Register();
}

}  // namespace Tarnwick::UI::UIs
