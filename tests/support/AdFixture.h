/*
 * Runs the advertising service on a scripted SDK that the test steers. The base SetUp calls
 * MakePlatform, which sets `sdk`, and only then is the service started; after that Fill completes
 * loads and drains the queue so the results arrive. The platform owns the SDK, so `sdk` may be
 * used only while the platform lives.
 */
#pragma once
#include "services/AppOpenAdManager.h"
#include "services/GoogleAdHelper.h"
#include "support/GameServiceFixture.h"

#include "engine/assets/BuiltinResources.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/net/ScriptedHttpClient.h"
#include "engine/platform/phone/AdPresenter.h"
#include "engine/platform/phone/Clipboard.h"
#include "engine/platform/phone/GameServices.h"
#include "engine/platform/phone/LocalNotifications.h"
#include "engine/platform/phone/ScriptedAdsSdk.h"
#include "engine/platform/phone/UrlOpener.h"
#include "engine/storage/InstanceLock.h"
#include "engine/storage/KeyValueStore.h"

#include <map>
#include <memory>

namespace spider::testing {

// The scripted SDK, keeping the newest ad of each format for the test to finish.
class RecordingAdsSdk : public engine::ScriptedAdsSdk {
public:
    using ScriptedAdsSdk::ScriptedAdsSdk;

    // Call this only while Has is true: `at` throws for a format that was never loaded, and an
    // expired ad locks to null. The reference does not keep the ad alive.
    engine::Advertisement& Newest(engine::AdFormat format) { return *newest_.at(format).lock(); }
    bool Has(engine::AdFormat format) const { return newest_.count(format) && !newest_.at(format).expired(); }

protected:
    void OnLoad(engine::Advertisement& ad) override {
        // Recorded before the base class handles the load, so Newest already finds this ad during
        // that call.
        newest_[ad.format()] = ad.weak_from_this();
        ScriptedAdsSdk::OnLoad(ad);
    }

private:
    // Weak pointers, so that keeping track of an ad does not prolong its life and Has can notice
    // that it is gone.
    std::map<engine::AdFormat, std::weak_ptr<engine::Advertisement>> newest_;
};

// The scripted services of a test, with a recording advertising SDK, which
// `sdk` is set to.
inline std::unique_ptr<engine::Platform> MakeRecordingAdsPlatform(RecordingAdsSdk*& sdk) {
    // The HTTP client and the SDK share the global queue, the same one DrainPosts empties.
    auto& queue = engine::MainThreadQueue::Global();
    engine::PlatformParts p;
    p.settings = std::make_unique<engine::KeyValueStore>();
    p.http = std::make_unique<engine::ScriptedHttpClient>(queue);
    p.adPresenter = std::make_unique<engine::HeadlessAdPresenter>();
    auto ads = std::make_unique<RecordingAdsSdk>(queue);
    // Taken before the move, which hands over ownership but leaves the object at its address.
    sdk = ads.get();
    p.ads = std::move(ads);
    p.notifications = std::make_unique<engine::MemoryLocalNotifications>();
    p.gameServices = std::make_unique<engine::ScriptedGameServices>();
    p.clipboard = std::make_unique<engine::MemoryClipboard>();
    p.urlOpener = std::make_unique<engine::ScriptedUrlOpener>();
    p.resources = std::make_unique<engine::BuiltinResources>();
    return std::make_unique<engine::Platform>(std::move(p));
}

// The advertising service started on a scripted SDK; the SDK's reports
// reach the service when the test drains the main-thread queue.
class AdFixture : public GameServiceFixture {
protected:
    std::unique_ptr<engine::Platform> MakePlatform() override { return MakeRecordingAdsPlatform(sdk); }
    void SetUp() override {
        GameServiceFixture::SetUp();
        // The manager is shared between tests, so a flag left set by an earlier one is cleared
        // before the service starts.
        AppOpenAdManager::Instance().isShowingAd = false;
        ads = GoogleAdHelper::Get();
        ads->Initialize([this] { ++impressions; });
        // Delivers the reports of the start itself, so a test begins after them.
        DrainPosts();
    }
    void TearDown() override {
        // Goes first, while the platform is still the current one; the base TearDown unsets it.
        AppOpenAdManager::Instance().Destory();
        GameServiceFixture::TearDown();
    }

    engine::Advertisement& Rewarded() { return sdk->Newest(engine::AdFormat::Rewarded); }
    engine::Advertisement& Interstitial() { return sdk->Newest(engine::AdFormat::Interstitial); }
    void Fill(engine::AdFormat format) {
        sdk->CompleteLoads(format);
        DrainPosts();
    }

    RecordingAdsSdk* sdk = nullptr;
    GoogleAdHelper* ads = nullptr;
    int impressions = 0;
};

}  // namespace spider::testing
