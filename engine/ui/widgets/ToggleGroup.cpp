/*
 * Holds a group of toggles and applies the one-on rule to them. NotifyToggleOn switches the others
 * off, CanTurnOff says whether a toggle may go off, and Start brings the initial state into line
 * with the rule. The list holds raw pointers that the queries dereference, so a toggle has to be
 * unregistered before it is destroyed.
 */
#include "engine/ui/widgets/ToggleGroup.h"

#include "engine/ui/widgets/Toggle.h"

#include <algorithm>

namespace engine {
namespace {

// Callbacks may destroy toggles of the group at once; walk handles.
std::vector<Handle<Toggle>> Snapshot(const std::vector<Toggle*>& toggles) {
    return {toggles.begin(), toggles.end()};
}

}  // namespace

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) { std::erase(toggles_, toggle); }

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    for (const Handle<Toggle>& h : Snapshot(toggles_)) {
        Toggle* t = h.get();
        if (!t || t == toggle || !t->isOn_) continue;
        // Cleared before the callback is raised, so a listener already finds this toggle off.
        t->isOn_ = false;
        t->ShowGraphic(t->toggleTransition_ == Toggle::ToggleTransition::None);
        if (sendCallback) t->onValueChanged.Raise(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : toggles_)
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool keep = allowSwitchOff_;
    // Lifted for the loop so that CanTurnOff also agrees to the last toggle going off; the saved
    // value is put back afterwards.
    allowSwitchOff_ = true;
    for (const Handle<Toggle>& h : Snapshot(toggles_)) {
        Toggle* t = h.get();
        if (!t) continue;
        if (sendCallback)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff_ = keep;
}

bool ToggleGroup::CanTurnOff(const Toggle* toggle) const {
    if (allowSwitchOff_) return true;
    // With only A on, turning A off is refused, while B, already off, gets true because A stays
    // on.
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [toggle](const Toggle* t) { return t != toggle && t->isOn(); });
}

void ToggleGroup::Start() {
    // More than one on (set in a template): keep the first.
    auto on = ActiveToggles();
    if (on.size() > 1) NotifyToggleOn(on.front(), false);
    if (on.empty() && !allowSwitchOff_ && !toggles_.empty()) toggles_.front()->SetIsOnWithoutNotify(true);
}

}  // namespace engine
