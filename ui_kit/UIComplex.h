#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "ui_kit/BoolEvent.h"

namespace engine {
class GameObject;
}

namespace Tarnwick::UI::UIs {

// A two-state widget: DefaultObject shows in the default state, LightObject
// in the other. onChanged reports a change with the new state.
class UIComplex : public engine::Component {
public:
    Types::BoolEvent onChanged;
    engine::Handle<engine::GameObject> DefaultObject;
    engine::Handle<engine::GameObject> LightObject;
    bool IsDefault = true;

    void Awake() override { Show(IsDefault); }
    // Always shows the state's object; raises onChanged only on a change.
    void SetState(bool isDefault);

private:
    void Show(bool isDefault) const;
};

}  // namespace Tarnwick::UI::UIs
