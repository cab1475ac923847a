/*
 * Awake looks up the button once, and a press then starts one of two scale tweens linked to this
 * component.
 */
#include "ui_kit/UISelectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "framework/TransformExtension.h"

namespace Tarnwick::UI::UIs {

using Extensions::TransformExtension;

void UISelectable::Awake() { button = GetComponent<engine::Button>(); }

void UISelectable::OnPointerDown(engine::PointerEventData&) {
    // An object without a button pulses on every press.
    if (engine::Button* b = button.get(); b && !b->interactable()) return;
    if (BreatheY)
        TransformExtension::DOBreatheY(transform()).LinkTo(this);
    else
        TransformExtension::DOBreathe(transform()).LinkTo(this);
}

}  // namespace Tarnwick::UI::UIs
