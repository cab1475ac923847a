#pragma once
#include "framework/SingletonBehaviour.h"

#include "engine/core/DateTime.h"

#include <functional>
#include <memory>

namespace engine {
class Advertisement;
}

// The game's one door to the advertising SDK for interstitials and rewarded
// videos. It keeps one of each loading or loaded and the times and flags
// that the callers' own rules read; whether to show one is the caller's
// decision. The SDK is the platform's (house ads on the desktop); its
// reports reach these handlers on the main thread.
class GoogleAdHelper : public Tarnwick::Helpers::SingletonBehaviour<GoogleAdHelper> {
public:
    // Reference layout the banner height is given in.
    static constexpr int kReferenceWidth = 1080;
    static constexpr int kReferenceHeight = 1920;
    // The unit id of the rewarded videos, a setting of the build.
    static constexpr const char* kRewardedUnitId = "rewarded";

    engine::DateTime open_ad_time;
    engine::DateTime close_ad_time;
    engine::DateTime level_complete_ad_time;  // read and written by the callers' rules
    bool Is_show_video = false;
    bool is_Interstitial = false;
    bool is_rate = false;

    // Starts the SDK and requests the first ads; `callAction` runs on every impression.
    void Initialize(std::function<void()> callAction);
    // True: shown, and `callAction` runs once when it has gone. False:
    // nothing shown (one on screen already, or none loaded); it never runs.
    bool ShowInterstitialAd(std::function<void()> callAction, bool is_return_game = false);
    // True: shown, and `callAction` runs once when it has gone, with whether
    // the reward was earned. False: none ready (or one on screen already);
    // `callAction` has run with false.
    bool ShowRewardVideo(std::function<void(bool)> callAction);
    bool IsVideoAdReady() const;
    void DestroyBanner();
    // The banner's height in reference units; 0 without a banner.
    float GetHeightInPixels() const;
    // A banner of `bannerPixels` on a screen of that size, in reference units.
    static float HeightInReference(float bannerPixels, int screenWidth, int screenHeight);
    // The SDK's sound follows the game's mute setting.
    void IsMuteVolume();

    void OnDestroy() override;

private:
    void RequestInterstitial();
    void RequestRewarded();
    void OnInterstitialGone(bool shown);
    void OnRewardedGone();

    std::shared_ptr<engine::Advertisement> interstitial;
    std::function<void()> interstitial_close;
    std::shared_ptr<engine::Advertisement> rewardBasedVideo;
    std::function<void(bool)> reward_completed;
    bool completed = false;
    std::shared_ptr<engine::Advertisement> bannerView;
    std::function<void()> ad_did_record_impression;
};
