#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace Tarnwick::UI::UIs {

// A press flashes the child "light_button" for 0.5 s, unless a button on the
// object is not interactable (without a button it always flashes).
class LightButton : public engine::Component, public engine::IPointerDownHandler {
public:
    static constexpr const char* kLight = "light_button";
    static constexpr float kFlashSeconds = 0.5f;

    engine::Handle<engine::Button> button;
    engine::Handle<engine::RectTransform> light_button;

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

private:
    void ShowLight(bool shown) const;
};

}  // namespace Tarnwick::UI::UIs
