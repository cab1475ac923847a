/*
 * Keeps the state of the ad panel and its close action, and repeats each change to a view when one
 * is set. Showing a panel starts with the close button hidden; pressing works only after
 * ShowCloseButton.
 */
#include "engine/platform/phone/AdPresenter.h"

namespace engine {

void HeadlessAdPresenter::ShowPanel(AdFormat format, std::function<void()> onClosePressed) {
    panelVisible_ = true;
    closeVisible_ = false;
    countdown_.clear();
    format_ = format;
    onClose_ = std::move(onClosePressed);
    // The view gets PressClose instead of the raw handler, so its button obeys the same visibility
    // checks. The callback holds `this`, so the presenter must outlive its use.
    if (view_) view_->ShowPanel(format, [this] { PressClose(); });
}

void HeadlessAdPresenter::ShowCloseButton() {
    if (!panelVisible_) return;
    closeVisible_ = true;
    if (view_) view_->ShowCloseButton();
    // The close handler runs inside this call, so the panel may already be hidden on return.
    if (autoClose_) PressClose();
}

void HeadlessAdPresenter::SetCountdown(const std::string& text) {
    countdown_ = text;
    if (view_) view_->SetCountdown(text);
}

void HeadlessAdPresenter::Hide() {
    panelVisible_ = false;
    closeVisible_ = false;
    countdown_.clear();
    onClose_ = nullptr;
    if (view_) view_->Hide();
}

bool HeadlessAdPresenter::PressClose() {
    if (!panelVisible_ || !closeVisible_ || !onClose_) return false;
    auto close = onClose_;  // the handler hides the panel, which clears onClose_
    close();
    return true;
}

}  // namespace engine
