#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui_kit/BoolEvent.h"

namespace engine {
class GameObject;
}

namespace Tarnwick::UI::UIs {

// A two-state widget: shows DefaultObject in the default state and
// LightObject in the other, and reports a change of state.
class UIComplex : public engine::Component {
public:
    Types::BoolEvent onChanged;
    engine::Handle<engine::GameObject> DefaultObject;
    engine::Handle<engine::GameObject> LightObject;
    bool IsDefault = true;

    void Awake() override { Show(); }
    // Shows the state's object (always) and raises onChanged when the state changed.
    void SetState(bool isDefault);

private:
    void Show();
};

}  // namespace Tarnwick::UI::UIs
