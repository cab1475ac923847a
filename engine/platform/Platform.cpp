#include "engine/platform/Platform.h"

#include "engine/assets/BuiltinResources.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/net/OfflineHttpClient.h"
#include "engine/net/ScriptedHttpClient.h"
#include "engine/platform/phone/AdPresenter.h"
#include "engine/platform/Application.h"
#include "engine/platform/phone/Clipboard.h"
#include "engine/platform/phone/DeviceInfo.h"
#include "engine/platform/phone/GameServices.h"
#include "engine/platform/phone/HouseAdsSdk.h"
#include "engine/platform/phone/LocalNotifications.h"
#include "engine/platform/phone/ScriptedAdsSdk.h"
#include "engine/platform/phone/UrlOpener.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/InstanceLock.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {
namespace {

Platform* g_current = nullptr;

}  // namespace

Platform::Platform(PlatformParts parts) : parts_(std::move(parts)) {}

Platform::~Platform() {
    if (g_current == this) g_current = nullptr;
    // Ads go before their presenter; the lock is released last.
    parts_.ads.reset();
    parts_.http.reset();
}

Result<std::unique_ptr<Platform>> Platform::CreateDesktop(const DesktopOptions& options) {
    ApplicationFacts facts = options.programFolder.empty()
                                 ? Application::DesktopFacts(options.dataDir)
                                 : Application::DesktopFacts(options.dataDir, options.programFolder);
    PlatformParts p;
    p.dataFolder = facts.persistentDataPath;
    auto locked = InstanceLock::Acquire(p.dataFolder);
    if (!locked) return locked.error();
    p.lock = std::move(locked).value();
    Application::Configure(facts);
    DeviceInfo::Configure(DeviceInfo::DesktopFacts(p.dataFolder));

    auto& queue = MainThreadQueue::Global();
    p.settings = std::make_unique<KeyValueStore>(p.dataFolder + "/" + KeyValueStore::kFileName);
    if (options.offline) p.http = std::make_unique<OfflineHttpClient>(queue);
    else p.http = std::make_unique<CurlHttpClient>(queue);
    p.adPresenter = std::make_unique<HeadlessAdPresenter>(options.autoCloseAds);
    p.ads = std::make_unique<HouseAdsSdk>(queue, *p.adPresenter,
                                          options.adsNone ? HouseAdsSdk::Fill::None : HouseAdsSdk::Fill::House);
    p.notifications = std::make_unique<FileLocalNotifications>(p.dataFolder);
    p.gameServices = std::make_unique<DesktopGameServices>();
    p.clipboard = std::make_unique<DesktopClipboard>();
    p.urlOpener = std::make_unique<DesktopUrlOpener>();
    p.resources = std::make_unique<BuiltinResources>(facts.resourcesPath);
    return std::make_unique<Platform>(std::move(p));
}

std::unique_ptr<Platform> Platform::CreateScripted(const std::string& dataFolder) {
    PlatformParts p;
    p.dataFolder = dataFolder;
    auto& queue = MainThreadQueue::Global();
    p.settings = dataFolder.empty() ? std::make_unique<KeyValueStore>()
                                    : std::make_unique<KeyValueStore>(dataFolder + "/" + KeyValueStore::kFileName);
    p.http = std::make_unique<ScriptedHttpClient>(queue);
    p.adPresenter = std::make_unique<HeadlessAdPresenter>();
    p.ads = std::make_unique<ScriptedAdsSdk>(queue);
    p.notifications = std::make_unique<MemoryLocalNotifications>();
    p.gameServices = std::make_unique<ScriptedGameServices>();
    p.clipboard = std::make_unique<MemoryClipboard>();
    p.urlOpener = std::make_unique<ScriptedUrlOpener>();
    p.resources = std::make_unique<BuiltinResources>();
    return std::make_unique<Platform>(std::move(p));
}

Platform& Platform::Current() {
    if (g_current) return *g_current;
    static std::unique_ptr<Platform> fallback = [] {
        Log::Warning("no platform installed; using scripted services in memory");
        return CreateScripted();
    }();
    return *fallback;
}

void Platform::SetCurrent(Platform* platform) { g_current = platform; }

void Platform::Update(double unscaledDeltaSeconds) { parts_.ads->Update(unscaledDeltaSeconds); }

}  // namespace engine
