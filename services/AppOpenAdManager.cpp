/*
 * Holds one app-open ad and moves it through loading, showing and replacement. LoadAd discards the
 * old ad and requests another; ShowAdIfAvailable attaches the showing handlers, and both ways an
 * ad can end lead back to LoadAd. Clearing open_ad_available stops loading and showing alike.
 */
#include "services/AppOpenAdManager.h"

#include "framework/MySystemHelper.h"
#include "services/GoogleAdHelper.h"
#include "ui_kit/PlatformStringHelper.h"

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/phone/AdsSdk.h"
#include "engine/platform/phone/Advertisement.h"

AppOpenAdManager& AppOpenAdManager::Instance() {
    static AppOpenAdManager instance;
    return instance;
}

void AppOpenAdManager::LoadAd(bool /*is_first*/) {
    if (!open_ad_available) return;
    Destory();
    ad = engine::Platform::Current().ads().CreateAd(engine::AdFormat::AppOpen,
                                                    Tarnwick::Platform::PlatformStringHelper::GetString("AppOpenAd"));
    // A failed load is logged and not retried here; another LoadAd call is needed.
    ad->events.OnAdFailedToLoad = [](const engine::AdError& error) {
        engine::Log::Warning("ads: no app-open ad: " + error.message);
    };
    ad->Load();
}

bool AppOpenAdManager::IsAdAvailable() const { return ad && ad->IsLoaded(); }

void AppOpenAdManager::ShowAdIfAvailable() {
    if (!open_ad_available || !IsAdAvailable() || isShowingAd) return;
    // Shared by closing and by failing to present, so either one clears the flag and requests the
    // next ad.
    auto gone = [this] {
        isShowingAd = false;
        LoadAd(false);
    };
    ad->events.OnAdPresented = [this] { isShowingAd = true; };
    ad->events.OnAdClosed = gone;
    ad->events.OnAdFailedToPresent = [gone](const engine::AdError& error) {
        engine::Log::Warning("ads: app-open ad not shown: " + error.message);
        gone();
    };
    // Stamped before the ad is presented, so an attempt that fails also moves this time.
    GoogleAdHelper::Get()->open_ad_time = MySystemHelper::Now();
    ad->Show();
}

void AppOpenAdManager::Destory() {
    if (ad) ad->Destroy();
    ad.reset();
}
