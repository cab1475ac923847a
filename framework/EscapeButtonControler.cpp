#include "framework/EscapeButtonControler.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "framework/BaseScene.h"

namespace Tarnwick::Helpers {

void EscapeButtonControler::Awake() {
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    auto* scene = GetComponentInParent<Tarnwick::ScenesManager::BaseScene>(true);
    if (!scene) return;
    // A hidden or disabled button makes the back key do nothing on its screen.
    engine::Handle<engine::Button> pressed(button);
    scene->OnEscClick = [pressed] {
        engine::Button* b = pressed.get();
        if (b && b->gameObject()->activeSelf() && b->interactable()) b->onClick.Raise();
    };
}

}  // namespace Tarnwick::Helpers
