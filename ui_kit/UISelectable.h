#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {
class Button;
}

namespace Tarnwick::UI::UIs {

// A press pulses the object's scale (y alone with BreatheY), unless a button
// on it is not interactable.
class UISelectable : public engine::Component, public engine::IPointerDownHandler {
public:
    bool BreatheY = false;
    engine::Handle<engine::Button> button;

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
};

}  // namespace Tarnwick::UI::UIs
