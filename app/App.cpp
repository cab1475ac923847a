#include "app/App.h"

#include "app/Backend.h"
#include "app/CommandLine.h"
#include "app/GameLoop.h"
#include "app/HouseAdPanel.h"
#include "app/Messages.h"
#include "app/Preview.h"
#include "app/ShippedAssets.h"
#include "app/UiConnection.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/AdPresenter.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildInfo.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputScriptPlayer.h"
#include "engine/platform/LifeCycle.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/UiTemplateTypes.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>

namespace spider::app {

namespace {

constexpr long kPreviewFrames = 3;
// Shipped beside the packs (content/packs.json lists it).
constexpr const char* kWindowIcon = "window_icon.png";

// The data folder of a preview, which keeps nothing: made under the system's
// temporary folder, removed with the object (after the platform that used it).
class ScratchFolder {
public:
    ~ScratchFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    bool Make() {
        std::error_code ec;
        std::string pattern = (std::filesystem::temp_directory_path(ec) / "spider-preview-XXXXXX").string();
        if (ec || !::mkdtemp(pattern.data())) return false;
        path_ = pattern;
        return true;
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::unique_ptr<engine::InputScriptPlayer> LoadScript(const Options& o, engine::World& world, int& exitCode) {
    if (o.inputScript.empty()) return nullptr;
    engine::InputScript script;
    auto r = script.Load(o.inputScript);
    if (!r.ok) {
        Say("--input " + o.inputScript + ": " + r.error);
        exitCode = kExitUsage;
        return nullptr;
    }
    // Node paths need the UI to place nodes on the screen; until a resolver
    // is set, path lines are reported and skipped.
    return std::make_unique<engine::InputScriptPlayer>(std::move(script), engine::Input::Of(world));
}

// The desktop's phone services; null (with the message printed) when another
// game already runs on the data folder or the folder cannot be made.
std::unique_ptr<engine::Platform> OpenPlatform(const Options& o, const std::string& dataDir) {
    engine::DesktopOptions d;
    d.dataDir = dataDir;
    d.adsNone = o.ads == "none";
    // Nobody can press an ad's close button in an unattended run.
    d.autoCloseAds = o.offscreen && o.inputScript.empty();
    std::string error;
    std::unique_ptr<engine::Platform> platform;
    auto step = RunStep([&] { return (platform = engine::Platform::CreateDesktop(d, error)) != nullptr; });
    if (!step.ok) Say(step.cause.empty() ? error : step.cause);
    return platform;
}

std::unique_ptr<Backend> OpenBackend(const Options& o, engine::World& world, int& exitCode) {
    BackendSettings bs;
    bs.offscreen = o.offscreen;
    bs.width = o.width.value_or(0);
    bs.height = o.height.value_or(0);
    bs.muteDevice = o.muteDevice;
    bs.keepLastFrame = !o.screenshot.empty();
    bs.title = engine::BuildInfo::kProductName;
    bs.iconFile = engine::Application::streamingAssetsPath() + "/" + kWindowIcon;
    std::string error;
    Backend::Failure failure = Backend::Failure::None;
    std::unique_ptr<Backend> backend;
    if (RunStep([&] { return (backend = Backend::Create(world, bs, error, failure)) != nullptr; }).ok) return backend;
    if (failure == Backend::Failure::NoDisplay) {
        Say(error + "; start the game from a desktop session, where DISPLAY or WAYLAND_DISPLAY is set, "
                    "or under a virtual display such as xvfb-run");
        exitCode = kExitNoDisplay;
    } else {
        Say(error);
        exitCode = kExitFailed;
    }
    return nullptr;
}

std::unique_ptr<Preview> LoadPreview(const Options& o, const std::string& packFolder, engine::World& world,
                                     Backend& backend, int& exitCode) {
    if (o.preview.empty()) return nullptr;
    std::string error;
    std::unique_ptr<Preview> preview;
    auto step = RunStep([&] {
        preview = Preview::Load(world, o.preview, packFolder, backend.fonts(), error);
        return preview != nullptr;
    });
    if (!step.ok) {
        // The engine's cause names the file already.
        Say(step.cause.empty() ? "--preview " + o.preview + ": " + error : "--preview: " + step.cause);
        exitCode = kExitUsage;
    }
    return preview;
}

struct LoopEnd {
    long frames = 0;
    double gameSeconds = 0;
};

LoopEnd Play(const Options& o, bool preview, engine::World& world, const engine::Clock& clock,
             engine::Platform& platform, Backend& backend, engine::InputScriptPlayer* script) {
    LoopSettings settings;
    settings.fixedStep = o.offscreen && !o.realtime;
    settings.frames = o.frames;
    settings.quitAfterSeconds = o.quitAfter;
    // An offscreen preview is one picture: a few frames let the layout settle.
    if (preview && o.offscreen && !o.frames && !o.quitAfter) settings.frames = kPreviewFrames;
    GameLoop loop(world, clock, settings);
    engine::LifeCycle& life = engine::LifeCycle::Of(world);
    // The game's own "quit" (a confirmed dialog) takes the same way out as the window's close box.
    engine::Application::SetQuitHandler([&life] { life.RequestQuit(); });
    loop.beforeFrame = [&] {
        backend.PollEvents();
        // Work posted by other threads (downloads, ad reports) runs here, on the main thread.
        engine::MainThreadQueue::Global().Drain(engine::Time::timeAsDouble());
        platform.Update(engine::Time::unscaledDeltaTimeAsDouble());
        if (script) script->Advance(loop.GameSeconds());
        if (life.quitRequested()) loop.RequestQuit();
    };
    loop.afterFrame = [&] {
        backend.EndFrame();
        // The sign that the game is up, for a person and for programs that drive it.
        if (loop.FramesRun() == 1) Say("running (data folder " + platform.dataFolder() + ")");
        if (life.quitRequested()) loop.RequestQuit();
    };
    loop.Run();
    engine::Application::SetQuitHandler(nullptr);
    return {loop.FramesRun(), loop.GameSeconds()};
}

// After the quit hooks: what they stored reaches the disk, then the summary
// and the screenshot. Everything runs even when one fails.
int Finish(const Options& o, engine::Platform& platform, Backend& backend, const LoopEnd& end) {
    int exitCode = kExitDone;
    auto saved = RunStep([&] { return platform.settings().Save(); });
    if (!saved.ok) {
        Say("the settings were not saved: " + (saved.cause.empty() ? platform.settings().FilePath() : saved.cause));
        exitCode = kExitFailed;
    }
    if (o.offscreen) {
        char summary[96];
        std::snprintf(summary, sizeof summary, "ended after %ld frames, %.6g s of game time", end.frames,
                      end.gameSeconds);
        Say(summary);
    }
    std::string error;
    if (!o.screenshot.empty() && !backend.SaveScreenshot(o.screenshot, error)) {
        Say("the screenshot " + o.screenshot + " was not written: " + error);
        exitCode = kExitFailed;
    }
    return exitCode;
}

int Run(const Options& o) {
    // Component types that templates name, registered before any is built.
    engine::RegisterUiComponents();
    const std::string packFolder = ShippedAssets::ShippedFolder();
    if (!ShippedAssets::Found(packFolder)) {
        Say("no shipped packs in " + packFolder + "; the program looks beside itself, then in ../share/" +
            std::string(engine::BuildInfo::kIdentifier));
        return kExitNoPacks;
    }
    // Seeded from the system unless a reproducible run asks for a seed.
    engine::Random::Global().Seed(o.seed ? *o.seed : (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}());
    ScratchFolder scratch;
    if (!o.preview.empty() && o.dataDir.empty() && !scratch.Make()) {
        Say("no temporary data folder can be made for the preview; give one with --data-dir");
        return kExitFailed;
    }
    auto platform = OpenPlatform(o, o.dataDir.empty() ? scratch.path() : o.dataDir);
    if (!platform) return kExitFailed;
    engine::Platform::SetCurrent(platform.get());
    struct Uninstall {
        ~Uninstall() { engine::Platform::SetCurrent(nullptr); }
    } uninstall;
    engine::World world;
    engine::SystemClock clock;
    world.SetRealtimeClock(&clock);

    int exitCode = kExitDone;
    auto script = LoadScript(o, world, exitCode);
    if (exitCode) return exitCode;
    auto backend = OpenBackend(o, world, exitCode);
    if (!backend) return exitCode;

    ConnectUi(world, *backend);
    if (script) script->SetPathResolver(NodePathResolver(world));
    ShippedAssets shipped(packFolder, backend->fonts());
    HouseAdPanel adPanel(world, shipped, shipped.FindTemplate(HouseAdPanel::kTemplateName));
    auto* adState = dynamic_cast<engine::HeadlessAdPresenter*>(&platform->adPresenter());
    if (adState) adState->SetView(&adPanel);
    struct DetachPanel {
        engine::HeadlessAdPresenter* state;
        ~DetachPanel() {
            if (state) state->SetView(nullptr);
        }
    } detachPanel{adState};
    auto preview = LoadPreview(o, packFolder, world, *backend, exitCode);
    if (exitCode) return exitCode;

    LoopEnd end = Play(o, preview != nullptr, world, clock, *platform, *backend, script.get());
    return Finish(o, *platform, *backend, end);
}

// The reminders file is the game's, but a person may have edited it.
void PrintReminders(const std::string& dataDir) {
    // Reads the reminders file only: works while a game runs on the same folder.
    std::istringstream list(engine::FileLocalNotifications::ListFromDataFolder(engine::DataFolder::Resolve(dataDir)));
    for (std::string line; std::getline(list, line);) std::printf("%s\n", engine::Log::Printable(line).c_str());
}

}  // namespace

int Main(int argc, char** argv) {
    auto parsed = ParseCommandLine(argc, argv);
    if (!parsed.ok) {
        Say(parsed.error);
        std::fprintf(stderr, "\n%s", Usage().c_str());
        return kExitUsage;
    }
    if (parsed.options.help) {
        std::fputs(Usage().c_str(), stdout);
        return kExitDone;
    }
    if (parsed.options.version) {
        std::printf("%s %s\n", engine::BuildInfo::kProductName, engine::BuildInfo::kVersion);
        return kExitDone;
    }
    if (parsed.options.listReminders) {
        PrintReminders(parsed.options.dataDir);
        return kExitDone;
    }
    return Run(parsed.options);
}

}  // namespace spider::app
