/*
 * Turns a left click into an onClick event; other buttons are ignored, and Press checks the state
 * before raising.
 */
#include "engine/ui/widgets/Button.h"

#include "engine/ui/events/PointerEventData.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::Press() {
    if (!IsActive() || !IsInteractable()) return;
    onClick.Raise();
}

}  // namespace engine
