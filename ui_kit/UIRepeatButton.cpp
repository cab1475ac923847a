/*
 * A press starts a coroutine that calls Repeating until Cancel stops it, and a click calls
 * Repeating directly.
 */
#include "ui_kit/UIRepeatButton.h"

#include "engine/scene/GameObject.h"
#include "framework/TransformExtension.h"

#include <algorithm>

namespace Tarnwick::UI::UIs {

void UIRepeatButton::SetRepeatButton(bool repeat) {
    Repeat = repeat;
    if (!repeat) Cancel();
}

void UIRepeatButton::OnPointerDown(engine::PointerEventData&) {
    // A second press replaces the running loop, so no two run at once.
    Cancel();
    if (Repeat) repetition_ = StartCoroutine(Repetition());
}

engine::Routine UIRepeatButton::Repetition() {
    for (;;) {
        // The wait comes first, so a tap shorter than the interval raises only its click.
        co_await engine::WaitForSeconds(std::max(interval, 0.0f));
        Repeating();
    }
}

void UIRepeatButton::Repeating() {
    if (!gameObject()->activeInHierarchy()) return;
    Extensions::TransformExtension::DOBreathe(transform()).LinkTo(this);
    onClick.Raise();
}

void UIRepeatButton::Cancel() {
    StopCoroutine(repetition_);
    repetition_ = {};
}

}  // namespace Tarnwick::UI::UIs
