#include "framework/FrameworkComponents.h"

namespace Tarnwick::Helpers {

void RegisterFrameworkComponents(engine::ComponentRegistry& registry) {
    RegisterScene<ScenesManager::BaseScene>("BaseScene", registry);
}

}  // namespace Tarnwick::Helpers
