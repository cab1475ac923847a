/*
 * Owns the interstitial and the rewarded video and carries each through request, showing and the
 * report that it has gone. A show call stores the caller's callback and raises a flag; the
 * matching "gone" handler lowers the flag, prepares the next ad and then runs the callback. The
 * flags let a second show request be refused and a stray report be ignored. Initialize comes
 * first, because it requests the ads that the show calls rely on.
 */
#include "services/GoogleAdHelper.h"

#include "framework/GameData.h"
#include "framework/MySystemHelper.h"
#include "services/AppOpenAdManager.h"
#include "ui_kit/AudioHelper.h"
#include "ui_kit/PlatformStringHelper.h"

#include "engine/core/DateTimeFormat.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/phone/AdsSdk.h"
#include "engine/platform/phone/Advertisement.h"
#include "engine/platform/window/Screen.h"

#include <cstdint>
#include <utility>

namespace {

engine::AdsSdk& Sdk() { return engine::Platform::Current().ads(); }

// Destroys the ad before letting go of it, and leaves the pointer empty; an empty pointer is
// accepted.
void Drop(std::shared_ptr<engine::Advertisement>& ad) {
    if (ad) ad->Destroy();
    ad.reset();
}

}  // namespace

void GoogleAdHelper::Initialize(std::function<void()> callAction) {
    open_ad_time = MySystemHelper::Now();
    // Stored before any ad is requested, so the first impression already finds it.
    ad_did_record_impression = std::move(callAction);
    Sdk().Initialize([](const std::map<std::string, std::string>& states) {
        for (const auto& [adapter, state] : states) engine::Log::Info("ads: adapter " + adapter + " " + state);
    });
    // The mute state is passed on before the first ads are requested.
    IsMuteVolume();
    GameData& data = GameData::Get();
    // The first day advertisements ran here; it never changes afterwards.
    if (data.open_ad_time.empty()) data.open_ad_time = engine::ToStoredText(open_ad_time);
    AppOpenAdManager::Instance().LoadAd(true);
    RequestInterstitial();
    RequestRewarded();
}

void GoogleAdHelper::IsMuteVolume() {
    auto* sound = Tarnwick::Helpers::AudioHelper::GetSound();
    // With no sound helper the ads are not muted.
    Sdk().SetApplicationMuted(sound && sound->IsMuteVolume());
}

void GoogleAdHelper::RequestInterstitial() {
    Drop(interstitial);
    interstitial = Sdk().CreateAd(engine::AdFormat::Interstitial,
                                  Tarnwick::Platform::PlatformStringHelper::GetString("interstitial"));
    // The handlers hold a handle, so a report arriving after this object is destroyed does
    // nothing.
    engine::Handle<GoogleAdHelper> self(this);
    interstitial->events.OnAdClosed = [self] {
        if (self) self->OnInterstitialGone(true);
    };
    interstitial->events.OnAdFailedToPresent = [self](const engine::AdError& error) {
        engine::Log::Warning("ads: interstitial not shown: " + error.message);
        if (self) self->OnInterstitialGone(false);
    };
    interstitial->events.OnAdFailedToLoad = [](const engine::AdError& error) {
        engine::Log::Warning("ads: no interstitial: " + error.message);
    };
    interstitial->events.OnAdImpressionRecorded = [self] {
        if (self && self->ad_did_record_impression) self->ad_did_record_impression();
    };
    interstitial->Load();
}

bool GoogleAdHelper::ShowInterstitialAd(std::function<void()> callAction, bool /*is_return_game*/) {
    if (is_Interstitial || !interstitial || !interstitial->IsLoaded()) return false;
    // The callback and the flag are set before Show, so a report that comes straight back from it
    // finds both in place.
    interstitial_close = std::move(callAction);
    is_Interstitial = true;
    interstitial->Show();
    return true;
}

void GoogleAdHelper::OnInterstitialGone(bool shown) {
    // The first report lowers the flag, so a second one for the same showing cannot run the
    // callback again.
    if (!is_Interstitial) return;
    // A failed showing leaves the last closing time as it was.
    if (shown) close_ad_time = MySystemHelper::Now();
    // Lowered before the callback runs, since the callback may ask for another ad.
    is_Interstitial = false;
    // The same ad object is loaded again, so the handlers attached in RequestInterstitial stay in
    // use.
    interstitial->Load();
    // Callers go on once the ad has gone, also when it could not be shown.
    if (auto action = std::exchange(interstitial_close, nullptr)) action();
}

void GoogleAdHelper::RequestRewarded() {
    Drop(rewardBasedVideo);
    rewardBasedVideo = Sdk().CreateAd(engine::AdFormat::Rewarded, kRewardedUnitId);
    engine::Handle<GoogleAdHelper> self(this);
    rewardBasedVideo->events.OnUserEarnedReward = [self](const engine::AdReward&) {
        // Earning the reward is just noted here; the caller hears of it when the video has gone.
        if (self && self->Is_show_video) self->completed = true;
    };
    rewardBasedVideo->events.OnAdClosed = [self] {
        if (self) self->OnRewardedGone();
    };
    rewardBasedVideo->events.OnAdFailedToPresent = [self](const engine::AdError& error) {
        engine::Log::Warning("ads: rewarded video not shown: " + error.message);
        if (self) self->OnRewardedGone();
    };
    rewardBasedVideo->events.OnAdFailedToLoad = [](const engine::AdError& error) {
        engine::Log::Warning("ads: no rewarded video: " + error.message);
    };
    rewardBasedVideo->Load();
}

bool GoogleAdHelper::ShowRewardVideo(std::function<void(bool)> callAction) {
    // One on screen keeps its caller; a second caller is told at once.
    if (!Is_show_video && rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
        reward_completed = std::move(callAction);
        // Cleared for each showing, so an earlier reward cannot count for this one.
        completed = false;
        Is_show_video = true;
        rewardBasedVideo->Show();
        return true;
    }
    if (callAction) callAction(false);
    return false;
}

void GoogleAdHelper::OnRewardedGone() {
    if (!Is_show_video) return;
    // The result and the callback are taken out and the state is reset before the callback runs,
    // so it may start another video without mixing the two.
    const bool earned = std::exchange(completed, false);
    Is_show_video = false;
    auto action = std::exchange(reward_completed, nullptr);
    // Unlike the interstitial, each rewarded video gets a new ad object with its own handlers.
    RequestRewarded();
    if (action) action(earned);
}

bool GoogleAdHelper::IsVideoAdReady() const { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

void GoogleAdHelper::DestroyBanner() { Drop(bannerView); }

float GoogleAdHelper::GetHeightInPixels() const {
    if (!bannerView) return 0;
    return HeightInReference(Sdk().BannerHeightPixels(), engine::Screen::width(), engine::Screen::height());
}

float GoogleAdHelper::HeightInReference(float bannerPixels, int screenWidth, int screenHeight) {
    // A screen without a size gives 0 instead of a division by zero.
    if (screenWidth <= 0 || screenHeight <= 0) return 0;
    // The products below are formed in 64 bits, so large sizes do not overflow.
    const std::int64_t w = screenWidth;
    const std::int64_t h = screenHeight;
    // Wider than 9:16: the height decides the scale, else the width.
    if (h * kReferenceWidth < w * kReferenceHeight) return bannerPixels * kReferenceHeight / static_cast<float>(h);
    // A 90 pixel banner on a 720 by 1600 screen is 90 * 1080 / 720 = 135 units; on 1920 by 1080
    // the height branch gives 90 * 1920 / 1080 = 160.
    return bannerPixels * kReferenceWidth / static_cast<float>(w);
}

void GoogleAdHelper::OnDestroy() {
    // The ads are destroyed while this object is still whole; the base class's own teardown comes
    // last.
    Drop(interstitial);
    Drop(rewardBasedVideo);
    Drop(bannerView);
    SingletonBehaviour::OnDestroy();
}
