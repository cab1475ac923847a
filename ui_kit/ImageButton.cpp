/*
 * Swaps the button's sprite on pointer down and swaps it back by a delayed call; releasing the
 * pointer plays no part.
 */
#include "ui_kit/ImageButton.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/widgets/Button.h"

namespace Tarnwick::UI::UIs {

void ImageButton::Awake() { select_button = GetComponent<engine::Button>(); }

void ImageButton::OnPointerDown(engine::PointerEventData&) {
    engine::Button* button = select_button.get();
    if (!button || !button->interactable()) return;
    engine::Image* picture = button->image();
    if (!picture) return;
    picture->SetSprite(select_image);
    // The picture may be destroyed during the delay, so the callback holds a handle and checks it.
    engine::Handle<engine::Image> shown(picture);
    engine::DelayedCall(kSelectSeconds, [this, shown] {
        // `normal_image` is read when the delay ends; the sprite shown before the press is not
        // remembered.
        if (engine::Image* p = shown.get()) p->SetSprite(normal_image);
    }).LinkTo(this);
}

}  // namespace Tarnwick::UI::UIs
