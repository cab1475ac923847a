/*
 * Plays a sound on pointer down, without waiting for a click, and asks the button found in Awake
 * whether to stay silent.
 */
#include "ui_kit/ButtonSound.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "ui_kit/MyAudioHelper.h"

namespace Tarnwick::UI::UIs {

void ButtonSound::Awake() { button = GetComponent<engine::Button>(); }

void ButtonSound::OnPointerDown(engine::PointerEventData&) {
    // An object without a button still plays the sound.
    if (engine::Button* b = button.get(); b && !b->interactable()) return;
    MyAudioHelper::PlaySound(kSound);
}

}  // namespace Tarnwick::UI::UIs
