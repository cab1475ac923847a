#pragma once
#include <functional>
#include <string>

namespace engine {

struct ApplicationFacts {
    std::string persistentDataPath;   // the data folder
    std::string streamingAssetsPath;  // the shipped files: holds Vospel-GooglePlay/
    std::string resourcesPath;        // the built-in resources
    std::string productName;
    std::string identifier;
    std::string version;
    std::string engineVersion;
    std::string platform;
};

// Facts about the running program and its one way out. The app configures it
// at start; tests configure their own folders.
class Application {
public:
    static const std::string& persistentDataPath() { return s_.facts.persistentDataPath; }
    static const std::string& streamingAssetsPath() { return s_.facts.streamingAssetsPath; }
    static const std::string& resourcesPath() { return s_.facts.resourcesPath; }
    static const std::string& productName() { return s_.facts.productName; }
    static const std::string& identifier() { return s_.facts.identifier; }
    static const std::string& version() { return s_.facts.version; }
    static const std::string& engineVersion() { return s_.facts.engineVersion; }
    static const std::string& platform() { return s_.facts.platform; }
    static const ApplicationFacts& Facts() { return s_.facts; }

    static void Configure(ApplicationFacts facts) { s_.facts = std::move(facts); }
    // The build's facts with the data folder from --data-dir (or the default)
    // and the shipped files found from the executable's folder.
    static ApplicationFacts DesktopFacts(const std::string& dataDirOverride);
    static ApplicationFacts DesktopFacts(const std::string& dataDirOverride, const std::string& programFolder);
    // The folder holding the running executable.
    static std::string ProgramFolder();
    // Where the shipped files are: beside the executable (a build), else in
    // ../share/<identifier> (an installed game in <prefix>/bin); the program
    // folder when neither holds the pack root.
    static std::string ShippedFolder(const std::string& programFolder);

    // Ends the program through its quit path (every quit hook runs, so
    // nothing is lost). The app installs the path; without one this only logs.
    static void Quit();
    static void SetQuitHandler(std::function<void()> handler) { s_.quit = std::move(handler); }
    static bool QuitRequested() { return s_.quitRequested; }

    // The frames a second the game asks for: a window's loop runs at most
    // that many (and never above its own cap); 0, the start value, leaves the
    // loop's cap. Offscreen runs step a fixed time and ignore it.
    static int targetFrameRate() { return s_.targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { s_.targetFrameRate = framesPerSecond > 0 ? framesPerSecond : 0; }

    static void Reset() { s_ = State{{}, {}, false, 0}; }

private:
    struct State {
        ApplicationFacts facts;
        std::function<void()> quit;
        bool quitRequested;
        int targetFrameRate;
    };
    static inline State s_{{}, {}, false, 0};
};

}  // namespace engine
