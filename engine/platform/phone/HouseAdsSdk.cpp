/*
 * Runs house ads on the time handed to Update, drawing through the presenter. A load waits in
 * loading_ until its time is used up, then reports success or no fill. A shown ad other than a
 * banner occupies showing_, a weak reference that admits one ad at a time, until it is closed or
 * destroyed. State changes come before the matching report, so a listener sees the new state.
 */
#include "engine/platform/phone/HouseAdsSdk.h"

#include "engine/core/Log.h"
#include "engine/platform/phone/AdPresenter.h"

#include <cmath>

namespace engine {

HouseAdsSdk::HouseAdsSdk(MainThreadQueue& queue, AdPresenter& presenter, Fill fill)
    : AdsSdk(queue), presenter_(presenter), fill_(fill) {}

HouseAdsSdk::HouseAdsSdk(ReportSink sink, AdPresenter& presenter, Fill fill)
    : AdsSdk(std::move(sink)), presenter_(presenter), fill_(fill) {}

// The panel's close button calls into this object; it must not outlive it.
HouseAdsSdk::~HouseAdsSdk() { presenter_.Hide(); }

void HouseAdsSdk::OnLoad(Advertisement& ad) {
    // A pending ad must not be queued twice, and a showing one must keep its state until it
    // closes.
    if (ad.state() == Advertisement::State::Loading || ad.state() == Advertisement::State::Showing) return;
    SetState(ad, Advertisement::State::Loading);
    loading_.push_back({ad.weak_from_this(), kLoadSeconds});
}

void HouseAdsSdk::OnShow(Advertisement& ad) {
    if (!ad.IsLoaded() || !showing_.expired()) {
        ReportFailedToPresent(ad, {1, ad.IsLoaded() ? "another ad is showing" : "the ad is not loaded"});
        return;
    }
    SetState(ad, Advertisement::State::Showing);
    ReportPresented(ad);
    // Returning here leaves showing_ free, so a banner does not block a later full-screen ad.
    if (ad.format() == AdFormat::Banner) return;  // the desktop banner has no height and draws nothing
    showing_ = ad.weak_from_this();
    shownFor_ = 0;
    closable_ = false;
    rewarded_ = false;
    presenter_.ShowPanel(ad.format(), [this] { PressClose(); });
    if (ad.format() == AdFormat::Rewarded) presenter_.SetCountdown("5");
}

void HouseAdsSdk::OnDestroy(Advertisement& ad) {
    // Destroying an ad that does not hold the panel leaves the panel up.
    if (showing_.lock().get() == &ad) {
        presenter_.Hide();
        showing_.reset();
    }
}

void HouseAdsSdk::Update(double deltaSeconds) {
    if (deltaSeconds < 0) deltaSeconds = 0;
    AdvanceLoads(deltaSeconds);
    AdvanceShowing(deltaSeconds);
}

void HouseAdsSdk::AdvanceLoads(double dt) {
    std::vector<Loading> still;
    std::vector<std::shared_ptr<Advertisement>> done;
    for (auto& l : loading_) {
        auto ad = l.ad.lock();
        if (!ad || ad->state() != Advertisement::State::Loading) continue;
        l.left -= dt;
        // Repeated subtraction can leave a tiny remainder; the tolerance saves it from costing
        // another update.
        if (l.left <= 1e-9) done.push_back(ad);
        else still.push_back(l);
    }
    // The list is settled before anything is reported, so a load started from a report joins the
    // new list without disturbing a loop.
    loading_.swap(still);
    for (auto& ad : done) {
        if (fill_ == Fill::None) {
            SetState(*ad, Advertisement::State::Idle);
            ReportFailedToLoad(*ad, {3, "No fill."});
        } else {
            SetState(*ad, Advertisement::State::Loaded);
            ReportLoaded(*ad);
        }
    }
}

void HouseAdsSdk::AdvanceShowing(double dt) {
    auto ad = showing_.lock();
    if (!ad || ad->state() != Advertisement::State::Showing) return;
    shownFor_ += dt;
    if (!closable_ && shownFor_ >= kCloseButtonSeconds - 1e-9) {
        closable_ = true;
        presenter_.ShowCloseButton();  // may press close at once (headless auto-close)
        // Closing has already hidden the panel, so neither countdown nor reward may follow.
        if (showing_.expired()) return;
    }
    if (ad->format() != AdFormat::Rewarded || rewarded_) return;
    if (shownFor_ >= kRewardSeconds - 1e-9) {
        rewarded_ = true;
        presenter_.SetCountdown("");
        ReportEarned(*ad, {"reward", 1});
    } else {
        // After 1.2 s, 3.8 s remain and 4 is shown; the tolerance stops a hair over 4 from showing
        // as 5.
        presenter_.SetCountdown(std::to_string(static_cast<int>(std::ceil(kRewardSeconds - shownFor_ - 1e-9))));
    }
}

void HouseAdsSdk::PressClose() {
    if (!closable_ || showing_.expired()) return;
    CloseShowing();
}

void HouseAdsSdk::CloseShowing() {
    auto ad = showing_.lock();
    // Freed before the report, so a listener may show the next ad from it.
    showing_.reset();
    presenter_.Hide();
    if (!ad) return;
    if (ad->format() == AdFormat::Rewarded && !rewarded_) Log::Info("house ads: rewarded video closed early, no reward");
    SetState(*ad, Advertisement::State::Idle);
    ReportClosed(*ad);
}

}  // namespace engine
