#include "engine/platform/Platform.h"

#include "engine/assets/BuiltinResources.h"
#include "engine/core/Log.h"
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

namespace engine {
namespace {

Platform* g_current = nullptr;

}  // namespace

Platform::Platform(PlatformParts parts) : parts_(std::move(parts)) {}

Platform::~Platform() {
    // Keeps Current() from returning a destroyed set. Another set installed in the meantime is
    // left in place.
    if (g_current == this) g_current = nullptr;
    // Ads go before their presenter; the lock is released last.
    parts_.ads.reset();
    // The web client goes while the settings and the other remaining services still exist.
    parts_.http.reset();
}

std::unique_ptr<Platform> Platform::CreateScripted(const std::string& dataFolder) {
    PlatformParts p;
    p.dataFolder = dataFolder;
    auto& queue = MainThreadQueue::Global();
    p.settings = dataFolder.empty() ? std::make_unique<KeyValueStore>()
                                    : std::make_unique<KeyValueStore>(dataFolder + "/" + KeyValueStore::kFileName);
    // The web client and the ads share the global main-thread queue. The set has no instance lock,
    // so the pointer stays null.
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
    // Built on the first call that finds nothing installed, so the warning appears once. It is not
    // stored in g_current, so a later SetCurrent takes over at once.
    static std::unique_ptr<Platform> fallback = [] {
        Log::Warning("no platform installed; using scripted services in memory");
        return CreateScripted();
    }();
    return *fallback;
}

void Platform::SetResources(std::unique_ptr<BuiltinResources> resources) { parts_.resources = std::move(resources); }

void Platform::SetHttp(std::unique_ptr<HttpClient> http) { parts_.http = std::move(http); }

// Passing null returns Current() to the fallback set.
void Platform::SetCurrent(Platform* platform) { g_current = platform; }

void Platform::Update(double unscaledDeltaSeconds) { parts_.ads->Update(unscaledDeltaSeconds); }

}  // namespace engine
