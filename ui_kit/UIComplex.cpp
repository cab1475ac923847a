/*
 * Sets two objects to opposite active states and tells listeners when the state flips.
 */
#include "ui_kit/UIComplex.h"

#include "engine/scene/GameObject.h"

namespace Tarnwick::UI::UIs {

void UIComplex::SetState(bool isDefault) {
    Show(isDefault);
    if (isDefault == IsDefault) return;
    // Stored before the event, so a listener that reads IsDefault sees the new state.
    IsDefault = isDefault;
    onChanged.Raise(isDefault);
}

void UIComplex::Show(bool isDefault) const {
    if (engine::GameObject* shown = DefaultObject.get()) shown->SetActive(isDefault);
    if (engine::GameObject* shown = LightObject.get()) shown->SetActive(!isDefault);
}

}  // namespace Tarnwick::UI::UIs
