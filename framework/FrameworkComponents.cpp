#include "framework/FrameworkComponents.h"

#include "framework/EscapeButtonControler.h"

namespace Tarnwick::Helpers {

void RegisterFrameworkComponents(engine::ComponentRegistry& registry) {
    RegisterScene<ScenesManager::BaseScene>("BaseScene", registry);
    registry.Register<EscapeButtonControler>("EscapeButtonControler");
}

}  // namespace Tarnwick::Helpers
