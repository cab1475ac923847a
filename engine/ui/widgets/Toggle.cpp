/*
 * Switches a boolean on clicks or calls, fades a graphic to match and keeps an optional group
 * informed. Set carries out the changes: the group may veto switching off, then the state is
 * stored, the group told, the graphic updated and listeners called. Group membership follows the
 * enabled state, with registration on enable and removal on disable.
 */
#include "engine/ui/widgets/Toggle.h"

#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/widgets/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    // Ends repeated requests early, so neither the group nor listeners hear of a state that did
    // not change.
    if (on == isOn_) return;
    ToggleGroup* g = group_.get();
    // A group that must keep one on refuses to let its last one go.
    if (!on && g && isActiveAndEnabled() && !g->CanTurnOff(this)) return;
    isOn_ = on;
    if (on && g && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    ShowGraphic(toggleTransition_ == ToggleTransition::None);
    if (notify) onValueChanged.Raise(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = group;
    // An inactive toggle only remembers its group; OnEnable registers it later.
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        if (isOn_) group->NotifyToggleOn(this);
    }
}

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowGraphic(true);
}

void Toggle::ShowGraphic(bool instant) {
    if (Graphic* g = graphic_.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0.0f : 0.1f, true);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(this);
        // The on state survives being disabled, so the group must be told of it again on return.
        if (isOn_) g->NotifyToggleOn(this);
    }
    ShowGraphic(true);
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

}  // namespace engine
