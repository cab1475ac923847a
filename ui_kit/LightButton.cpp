/*
 * Lights a child object briefly on each accepted press; Awake looks the child up once and switches
 * it off, so it starts dark whatever the template holds.
 */
#include "ui_kit/LightButton.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/widgets/Button.h"

namespace Tarnwick::UI::UIs {

void LightButton::Awake() {
    button = GetComponent<engine::Button>();
    if (engine::Transform* light = transform()->Find(kLight)) light_button = light->gameObject()->rectTransform();
    ShowLight(false);
}

void LightButton::OnPointerDown(engine::PointerEventData&) {
    if (engine::Button* b = button.get(); b && !b->interactable()) return;
    ShowLight(true);
    // The callback uses this component half a second later, so it is linked to the component's
    // life.
    engine::DelayedCall(kFlashSeconds, [this] { ShowLight(false); }).LinkTo(this);
}

void LightButton::ShowLight(bool shown) const {
    if (engine::RectTransform* light = light_button.get()) light->gameObject()->SetActive(shown);
}

}  // namespace Tarnwick::UI::UIs
