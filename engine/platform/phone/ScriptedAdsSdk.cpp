/*
 * Lets the caller play the ad network's part: a load request is logged and left pending until a
 * Complete call settles it, while a show request is answered at once. The ad's own state decides
 * what is accepted, and a step that does not fit it changes nothing. Where a step moves the state,
 * it does so before reporting, so a listener that looks at the ad finds the new state.
 */
#include "engine/platform/phone/ScriptedAdsSdk.h"

namespace engine {

void ScriptedAdsSdk::OnLoad(Advertisement& ad) {
    log_.push_back(std::string("load ") + AdFormatName(ad.format()) + " " + ad.unitId());
    // A load asked for while the ad is on screen is only logged: leaving Showing here would make
    // Close and FailToPresent ignore the ad.
    if (ad.state() != Advertisement::State::Showing) SetState(ad, Advertisement::State::Loading);
}

void ScriptedAdsSdk::OnShow(Advertisement& ad) {
    log_.push_back(std::string("show ") + AdFormatName(ad.format()) + " " + ad.unitId());
    if (!ad.IsLoaded()) {
        ReportFailedToPresent(ad, {1, "the ad is not loaded"});
        return;
    }
    SetState(ad, Advertisement::State::Showing);
    ReportPresented(ad);
}

void ScriptedAdsSdk::CompleteLoad(Advertisement& ad, bool filled) {
    if (ad.state() != Advertisement::State::Loading) return;
    SetState(ad, filled ? Advertisement::State::Loaded : Advertisement::State::Idle);
    if (filled) ReportLoaded(ad);
    else ReportFailedToLoad(ad, {3, "No fill."});
}

void ScriptedAdsSdk::CompleteLoads(AdFormat format, bool filled) {
    for (auto& ad : LiveAds()) {
        if (ad->format() == format) CompleteLoad(*ad, filled);
    }
}

void ScriptedAdsSdk::FailToPresent(Advertisement& ad, const std::string& message) {
    if (ad.state() != Advertisement::State::Showing) return;
    SetState(ad, Advertisement::State::Idle);
    ReportFailedToPresent(ad, {2, message});
}

void ScriptedAdsSdk::EarnReward(Advertisement& ad, AdReward reward) {
    if (ad.IsShowing()) ReportEarned(ad, std::move(reward));
}

void ScriptedAdsSdk::Close(Advertisement& ad) {
    if (ad.state() != Advertisement::State::Showing) return;
    SetState(ad, Advertisement::State::Idle);
    ReportClosed(ad);
}

}  // namespace engine
