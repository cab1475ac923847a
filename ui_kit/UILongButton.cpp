/*
 * Runs a press as a coroutine that counts timed steps and ends itself after the last; release or
 * leaving stops it early.
 */
#include "ui_kit/UILongButton.h"

namespace Tarnwick::UI::UIs {

void UILongButton::OnPointerDown(engine::PointerEventData&) {
    // Ends a hold still running, so two never count at once.
    StopAllCoroutines();
    if (!interactable) return;
    isRunning = true;
    onClickStart.Raise();
    StartCoroutine(Hold());
}

engine::Routine UILongButton::Hold() {
    for (int step = 1;; ++step) {
        co_await engine::WaitForSeconds(kStepSeconds);
        onClickUpdate.Raise(step);
        if (step >= kSteps) {
            onClick.Raise();
            co_return;
        }
    }
}

void UILongButton::End() {
    StopAllCoroutines();
    if (!interactable) return;
    isRunning = false;
    onClickCancel.Raise();
}

}  // namespace Tarnwick::UI::UIs
