#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {
class Button;
}

namespace Tarnwick::UI::UIs {

// A press plays the "button" sound, unless a button on the object is not
// interactable.
class ButtonSound : public engine::Component, public engine::IPointerDownHandler {
public:
    static constexpr const char* kSound = "button";

    engine::Handle<engine::Button> button;

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
};

}  // namespace Tarnwick::UI::UIs
