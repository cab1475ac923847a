/*
 * Clicks, SetState and UpdateState all end in the UIComplex, which holds the state; the toggle
 * keeps no copy of its own.
 */
#include "ui_kit/UIToggle.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "ui_kit/UIComplex.h"

namespace Tarnwick::UI::UIs {

void UIToggle::SetState(bool isDefault, std::function<void(bool)> callAction) {
    Initialized();
    UIComplex* complex = Complex();
    if (!complex) return;
    complex->SetState(isDefault);
    // The action is added after the state is set, so it is not yet listening to that change.
    if (callAction) complex->onChanged.Add(this, std::move(callAction));
}

void UIToggle::UpdateState(bool isDefault) {
    if (UIComplex* complex = Complex()) complex->SetState(isDefault);
}

void UIToggle::Disable() {
    Initialized();
    if (engine::Button* b = button.get()) b->SetInteractable(false);
    UpdateState(true);
}

void UIToggle::Initialized() {
    // A second click listener would flip the state straight back: true, false, true.
    if (wired_) return;
    wired_ = true;
    if (!button) button = GetComponent<engine::Button>();
    Complex();
    if (engine::Button* b = button.get())
        b->onClick.Add(this, [this] {
            if (UIComplex* complex = Complex()) complex->SetState(!complex->IsDefault);
        });
}

UIComplex* UIToggle::Complex() {
    if (!uIComplex) uIComplex = GetComponent<UIComplex>();
    return uIComplex.get();
}

}  // namespace Tarnwick::UI::UIs
