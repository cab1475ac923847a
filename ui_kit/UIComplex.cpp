#include "ui_kit/UIComplex.h"

#include "engine/scene/GameObject.h"

namespace Tarnwick::UI::UIs {

void UIComplex::SetState(bool isDefault) {
    const bool changed = isDefault != IsDefault;
    IsDefault = isDefault;
    Show();
    if (changed) onChanged.Raise(isDefault);
}

void UIComplex::Show() {
    if (engine::GameObject* d = DefaultObject.get()) d->SetActive(IsDefault);
    if (engine::GameObject* l = LightObject.get()) l->SetActive(!IsDefault);
}

}  // namespace Tarnwick::UI::UIs
