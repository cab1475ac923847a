#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <functional>

namespace engine {
class Button;
}

namespace Tarnwick::UI::UIs {

class UIComplex;

// An on/off switch: a click of the button on its object flips the
// UIComplex on its object. Which state means "on" is the caller's choice.
class UIToggle : public engine::Component {
public:
    engine::Handle<engine::Button> button;
    engine::Handle<UIComplex> uIComplex;

    // Wires the toggle (once), sets the state, then adds the action as one
    // more listener of the state's changes.
    void SetState(bool isDefault, std::function<void(bool)> callAction);
    // Sets the state only, without wiring clicks.
    void UpdateState(bool isDefault);
    // Wires, makes the button non-interactable and shows the default state.
    void Disable();
    // Finds the parts and makes a click flip the state; once.
    void Initialized();

private:
    UIComplex* Complex();
    bool wired_ = false;
};

}  // namespace Tarnwick::UI::UIs
