#pragma once
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/events/EventHandlers.h"

namespace engine {
class Button;
}

namespace Tarnwick::UI::UIs {

// A press of its interactable button shows `select_image` on the button's
// picture for 0.25 s, then `normal_image` again.
class ImageButton : public engine::Component, public engine::IPointerDownHandler {
public:
    static constexpr float kSelectSeconds = 0.25f;

    engine::Handle<engine::Button> select_button;
    engine::SpritePtr normal_image;
    engine::SpritePtr select_image;

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
};

}  // namespace Tarnwick::UI::UIs
