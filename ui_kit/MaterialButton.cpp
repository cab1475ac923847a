/*
 * Animates a wave material from pointer events. A press resets the radius, point and colour and
 * starts Grow; a release or an exit starts Fast, which widens the wave and turns it from red to
 * white for a second, then sets the radius to zero. The routines work on the same radius and isUp,
 * which is also how one ends the other.
 */
#include "ui_kit/MaterialButton.h"

#include "engine/core/Time.h"
#include "engine/platform/window/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/events/PointerEventData.h"

#include <algorithm>
#include <memory>

namespace Tarnwick::UI::UIs {

void MaterialButton::Awake() {
    mat = std::make_shared<engine::Material>(kShader, kShader);
    if (auto* image = GetComponent<engine::Image>()) image->SetMaterial(mat);
}

void MaterialButton::OnPointerDown(engine::PointerEventData& eventData) {
    // A Fast left from the previous wave would otherwise set the new wave's radius to zero.
    StopAllCoroutines();
    isUp = false;
    radius = 500;
    // Flips y against the screen height: at height 1080, a press at y 200 gives 880.
    point = {eventData.position.x, static_cast<float>(engine::Screen::height()) - eventData.position.y};
    if (mat) mat->SetVector("_Color", {1, 0, 0, 1});
    StartCoroutine(Grow());
}

void MaterialButton::OnPointerUp(engine::PointerEventData&) {
    isUp = true;
    StartCoroutine(Fast());
}

void MaterialButton::OnPointerExit(engine::PointerEventData&) { StartCoroutine(Fast()); }

engine::Routine MaterialButton::Grow() {
    for (;;) {
        co_await engine::NextFrame();
        if (isUp) co_return;
        // Growth is per frame: 500, 525, 551.25 and so on, reaching the cap after 109 frames.
        SetRadius(radius * 1.05f);
        if (mat) mat->SetVector("_Point", {point.x, point.y, 0, 0});
        // An exit leaves isUp false, so Grow runs beside Fast and ends here once Fast has zeroed
        // the radius.
        if (radius == 0) co_return;
    }
}

engine::Routine MaterialButton::Fast() {
    float t = 0;
    for (;;) {
        co_await engine::NextFrame();
        t += engine::Time::deltaTime();
        SetRadius(radius * 1.5f);
        if (mat) mat->SetVector("_Color", {1, t, t, 1});
        if (t >= 1) {
            isUp = false;
            SetRadius(0);
            co_return;
        }
    }
}

void MaterialButton::SetRadius(float r) {
    radius = std::min(r, kMaxRadius);
    if (mat) mat->SetFloat("_Radius", radius);
}

}  // namespace Tarnwick::UI::UIs
