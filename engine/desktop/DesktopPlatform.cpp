/*
 * Assembles the desktop's platform parts in one pass: facts about folders first, then the folder's
 * lock, then the global configuration, then the services built on both. The finished set is moved
 * into a Platform, which takes over the lock with the rest.
 */
#include "engine/desktop/DesktopPlatform.h"

#include "engine/assets/BuiltinResources.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/net/CurlHttpClient.h"
#include "engine/net/OfflineHttpClient.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/phone/AdPresenter.h"
#include "engine/platform/phone/Clipboard.h"
#include "engine/platform/phone/DeviceInfo.h"
#include "engine/platform/phone/GameServices.h"
#include "engine/platform/phone/HouseAdsSdk.h"
#include "engine/platform/phone/LocalNotifications.h"
#include "engine/platform/phone/UrlOpener.h"
#include "engine/storage/InstanceLock.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {

Result<std::unique_ptr<Platform>> DesktopPlatform::Create(const DesktopOptions& options) {
    ApplicationFacts facts = options.programFolder.empty()
                                 ? Application::DesktopFacts(options.dataDir)
                                 : Application::DesktopFacts(options.dataDir, options.programFolder);
    PlatformParts p;
    p.dataFolder = facts.persistentDataPath;
    // The lock comes before the settings and reminders are opened, so two games never work on the
    // same files. A failure returns here, before Application or DeviceInfo has been configured.
    auto locked = InstanceLock::Acquire(p.dataFolder);
    if (!locked) return locked.error();
    p.lock = std::move(locked).value();
    Application::Configure(facts);
    DeviceInfo::Configure(DeviceInfo::DesktopFacts(p.dataFolder));

    // The web client and the ads share this queue, so their results arrive through the same drain.
    auto& queue = MainThreadQueue::Global();
    p.settings = std::make_unique<KeyValueStore>(p.dataFolder + "/" + KeyValueStore::kFileName);
    if (options.offline) p.http = std::make_unique<OfflineHttpClient>(queue);
    else p.http = std::make_unique<CurlHttpClient>(queue);
    p.adPresenter = std::make_unique<HeadlessAdPresenter>(options.autoCloseAds);
    // The ads are handed the presenter by reference, so it must be created first. Moving `p` later
    // moves only the owning pointer; the presenter stays at its address.
    p.ads = std::make_unique<HouseAdsSdk>(queue, *p.adPresenter,
                                          options.adsNone ? HouseAdsSdk::Fill::None : HouseAdsSdk::Fill::House);
    p.notifications = std::make_unique<FileLocalNotifications>(p.dataFolder);
    p.gameServices = std::make_unique<DesktopGameServices>();
    p.clipboard = std::make_unique<DesktopClipboard>();
    p.urlOpener = std::make_unique<DesktopUrlOpener>();
    p.resources = std::make_unique<BuiltinResources>(facts.resourcesPath);
    return std::make_unique<Platform>(std::move(p));
}

}  // namespace engine
