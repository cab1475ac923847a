#pragma once
#include "engine/platform/phone/AdTypes.h"

#include <functional>
#include <string>

namespace engine {

// What the house ads show: a panel covering the window, a close button that
// appears later, a countdown for rewarded videos. The UI layer implements it
// with a real panel; the headless one only keeps the state.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    // `onClosePressed` is what the close button does.
    virtual void ShowPanel(AdFormat format, std::function<void()> onClosePressed) = 0;
    virtual void ShowCloseButton() = 0;
    virtual void SetCountdown(const std::string& text) = 0;  // "" hides it
    virtual void Hide() = 0;
};

class HeadlessAdPresenter : public AdPresenter {
public:
    // With autoClose the close button is pressed as soon as it appears, so an
    // unattended run never stays behind an ad.
    explicit HeadlessAdPresenter(bool autoClose = false) : autoClose_(autoClose) {}

    void ShowPanel(AdFormat format, std::function<void()> onClosePressed) override;
    void ShowCloseButton() override;
    void SetCountdown(const std::string& text) override;
    void Hide() override;

    // Presses the close button; false when it is not showing.
    bool PressClose();
    // Something that shows the panel on screen (the app's UI), told of every
    // change; this object still keeps the state and the close action.
    void SetView(AdPresenter* view) { view_ = view; }

    bool panelVisible() const { return panelVisible_; }
    bool closeButtonVisible() const { return closeVisible_; }
    const std::string& countdown() const { return countdown_; }
    AdFormat format() const { return format_; }

private:
    bool autoClose_;
    bool panelVisible_ = false;
    bool closeVisible_ = false;
    std::string countdown_;
    AdFormat format_ = AdFormat::Interstitial;
    std::function<void()> onClose_;
    AdPresenter* view_ = nullptr;
};

}  // namespace engine
