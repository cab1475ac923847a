/*
 * Ties the names used in templates to the framework's component classes in the given registry.
 * BaseScene goes through RegisterScene, which adds its canvas references as template fields; the
 * others register a name alone.
 */
#include "framework/FrameworkComponents.h"

#include "framework/EscapeButtonControler.h"
#include "framework/SolitaireApp.h"
#include "framework/SolitaireSplash.h"
#include "framework/SystemScript.h"

namespace Tarnwick::Helpers {

void RegisterFrameworkComponents(engine::ComponentRegistry& registry) {
    RegisterScene<ScenesManager::BaseScene>("BaseScene", registry);
    registry.Register<EscapeButtonControler>("EscapeButtonControler");
    registry.Register<SolitaireSplash>("SolitaireSplash");
    registry.Register<SolitaireApp>("SolitaireApp");
    registry.Register<Spider::SystemScript>("SystemScript");
}

}  // namespace Tarnwick::Helpers
