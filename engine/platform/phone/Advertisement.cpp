/*
 * Passes load, show and destroy requests to the SDK that made the ad, and ignores them once the ad
 * is destroyed. Load and Show leave the state to the SDK; only Destroy sets it here.
 */
#include "engine/platform/phone/Advertisement.h"

#include "engine/platform/phone/AdsSdk.h"

namespace engine {

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial: return "interstitial";
        case AdFormat::Rewarded: return "rewarded";
        case AdFormat::AppOpen: return "app-open";
        case AdFormat::Banner: return "banner";
    }
    return "?";
}

Advertisement::Advertisement(AdsSdk& sdk, std::weak_ptr<bool> sdkAlive, AdFormat format, std::string unitId)
    : sdk_(&sdk), sdkAlive_(std::move(sdkAlive)), format_(format), unitId_(std::move(unitId)) {}

void Advertisement::Load() {
    // The token must be tested before sdk_ is used, since the raw pointer dangles after the SDK is
    // gone.
    if (state_ == State::Destroyed || sdkAlive_.expired()) return;
    sdk_->OnLoad(*this);
}

void Advertisement::Show() {
    if (state_ == State::Destroyed || sdkAlive_.expired()) return;
    sdk_->OnShow(*this);
}

void Advertisement::Destroy() {
    if (state_ == State::Destroyed) return;
    // OnDestroy runs before the state changes, so the SDK can still tell whether the ad was
    // showing.
    if (!sdkAlive_.expired()) sdk_->OnDestroy(*this);
    state_ = State::Destroyed;
}

}  // namespace engine
