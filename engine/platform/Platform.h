#pragma once
#include <memory>
#include <string>

namespace engine {

class AdsSdk;
class BuiltinResources;
class Clipboard;
class GameServices;
class HeadlessAdPresenter;
class HttpClient;
class InstanceLock;
class KeyValueStore;
class LocalNotifications;
class MainThreadQueue;
class UrlOpener;

// The services a phone gives the game, as one set: the desktop's, or
// scripted ones for tests. The app makes the desktop set at start
// (DesktopPlatform::Create), installs it with SetCurrent and keeps it until
// the program ends.
struct PlatformParts {
    std::string dataFolder;
    std::unique_ptr<InstanceLock> lock;  // desktop only
    std::unique_ptr<KeyValueStore> settings;
    std::unique_ptr<HttpClient> http;
    // The house ads' state and close action; the app shows it with SetView.
    std::unique_ptr<HeadlessAdPresenter> adPresenter;
    std::unique_ptr<AdsSdk> ads;
    std::unique_ptr<LocalNotifications> notifications;
    std::unique_ptr<GameServices> gameServices;
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<UrlOpener> urlOpener;
    std::unique_ptr<BuiltinResources> resources;
};

class Platform {
public:
    explicit Platform(PlatformParts parts);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // Scripted services over `dataFolder` ("" keeps the settings in memory).
    // It stays with the set, unlike the desktop's: Current() falls back to it.
    static std::unique_ptr<Platform> CreateScripted(const std::string& dataFolder = "");

    // The installed set; without one, an in-memory scripted set (logged once).
    static Platform& Current();
    static void SetCurrent(Platform* platform);

    const std::string& dataFolder() const { return parts_.dataFolder; }
    KeyValueStore& settings() { return *parts_.settings; }
    HttpClient& http() { return *parts_.http; }
    HeadlessAdPresenter& adPresenter() { return *parts_.adPresenter; }
    AdsSdk& ads() { return *parts_.ads; }
    LocalNotifications& notifications() { return *parts_.notifications; }
    GameServices& gameServices() { return *parts_.gameServices; }
    Clipboard& clipboard() { return *parts_.clipboard; }
    UrlOpener& urlOpener() { return *parts_.urlOpener; }
    BuiltinResources& resources() { return *parts_.resources; }
    // Tests give a scripted set the built-in resources of a folder of their own.
    void SetResources(std::unique_ptr<BuiltinResources> resources);
    // Tests give a scripted set a web client of their own (a real one, for a
    // server on this machine).
    void SetHttp(std::unique_ptr<HttpClient> http);

    // Advances the timed stand-ins (house ads) by one frame's real time.
    void Update(double unscaledDeltaSeconds);

private:
    PlatformParts parts_;
};

}  // namespace engine
