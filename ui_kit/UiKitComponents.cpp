#include "ui_kit/UiKitComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui_kit/SafeAreaUI.h"
#include "ui_kit/TarnwickEventTrigger.h"

namespace Tarnwick::Helpers {

void RegisterUiKitComponents() {
    auto& registry = engine::ComponentRegistry::Global();
    registry.Register<SafeAreaUI>("SafeAreaUI");
    registry.Register<ScreenOrientations::TarnwickEventTrigger>("TarnwickEventTrigger");
}

}  // namespace Tarnwick::Helpers
