#include "app/App.h"

#include "app/Backend.h"
#include "app/CommandLine.h"
#include "app/GameLoop.h"
#include "app/HouseAdPanel.h"
#include "app/ShippedAssets.h"
#include "app/Preview.h"
#include "app/UiConnection.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildInfo.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputScriptPlayer.h"
#include "engine/platform/AdPresenter.h"
#include "engine/platform/LifeCycle.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/Platform.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTemplateTypes.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>

namespace spider::app {

namespace {

// Exit codes: 0 done, 1 failed while running, 2 bad command line or input
// script, 3 no display for a window.
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kExitNoDisplay = 3;
constexpr long kPreviewFrames = 3;

std::unique_ptr<engine::InputScriptPlayer> LoadScript(const Options& o, engine::World& world, int& exitCode) {
    if (o.inputScript.empty()) return nullptr;
    engine::InputScript script;
    auto r = script.Load(o.inputScript);
    if (!r.ok) {
        std::fprintf(stderr, "spider: --input %s: %s\n", o.inputScript.c_str(), r.error.c_str());
        exitCode = kExitUsage;
        return nullptr;
    }
    // Node paths need the UI to place nodes on the screen; until a resolver
    // is set, path lines are reported and skipped.
    return std::make_unique<engine::InputScriptPlayer>(std::move(script), engine::Input::Of(world));
}

// The desktop's phone services; null (with the message printed) when another
// game already runs on the data folder or the folder cannot be made.
std::unique_ptr<engine::Platform> OpenPlatform(const Options& o) {
    engine::DesktopOptions d;
    d.dataDir = o.dataDir;
    d.adsNone = o.ads == "none";
    // Nobody can press an ad's close button in an unattended run.
    d.autoCloseAds = o.offscreen && o.inputScript.empty();
    std::string error;
    auto platform = engine::Platform::CreateDesktop(d, error);
    if (!platform) std::fprintf(stderr, "spider: %s\n", error.c_str());
    return platform;
}

int Run(const Options& o) {
    // Component types that templates name, registered before any is built.
    engine::RegisterUiComponents();
    // Seeded from the system unless a reproducible run asks for a seed.
    engine::Random::Global().Seed(o.seed ? *o.seed : (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}());
    auto platform = OpenPlatform(o);
    if (!platform) return kExitFailure;
    engine::Platform::SetCurrent(platform.get());
    struct Uninstall {
        ~Uninstall() { engine::Platform::SetCurrent(nullptr); }
    } uninstall;
    engine::World world;
    engine::SystemClock clock;
    world.SetRealtimeClock(&clock);

    int exitCode = 0;
    auto script = LoadScript(o, world, exitCode);
    if (exitCode) return exitCode;

    BackendSettings bs;
    bs.offscreen = o.offscreen;
    bs.width = o.width.value_or(0);
    bs.height = o.height.value_or(0);
    bs.muteDevice = o.muteDevice;
    bs.keepLastFrame = !o.screenshot.empty();
    bs.title = engine::BuildInfo::kProductName;
    std::string error;
    Backend::Failure failure = Backend::Failure::None;
    GameLoop::InstallSignalHandlers();
    auto backend = Backend::Create(world, bs, error, failure);
    if (!backend) {
        if (failure == Backend::Failure::NoDisplay) {
            std::fprintf(stderr, "spider: %s. Run with --offscreen to play without a window.\n", error.c_str());
            return kExitNoDisplay;
        }
        std::fprintf(stderr, "spider: %s\n", error.c_str());
        return kExitFailure;
    }

    ConnectUi(world, *backend);
    if (script) script->SetPathResolver(NodePathResolver(world));
    const std::string packFolder = engine::Application::ProgramFolder() + "/" + engine::BuildInfo::kPackRoot;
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
    std::unique_ptr<Preview> preview;
    if (!o.preview.empty()) {
        preview = Preview::Load(world, o.preview, packFolder, backend->fonts(), error);
        if (!preview) {
            std::fprintf(stderr, "spider: --preview %s: %s\n", o.preview.c_str(), error.c_str());
            return kExitUsage;
        }
    }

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
        backend->PollEvents();
        // Work posted by other threads (downloads, ad reports) runs here, on the main thread.
        engine::MainThreadQueue::Global().Drain(engine::Time::timeAsDouble());
        platform->Update(engine::Time::unscaledDeltaTimeAsDouble());
        if (script) script->Advance(loop.GameSeconds());
        if (life.quitRequested()) loop.RequestQuit();
    };
    loop.afterFrame = [&] {
        backend->EndFrame();
        if (life.quitRequested()) loop.RequestQuit();
    };
    loop.Run();
    engine::Application::SetQuitHandler(nullptr);
    // The quit hooks have run; what they stored reaches the disk now.
    if (!platform->settings().Save()) engine::Log::Error("the stored settings could not be written");
    if (o.offscreen) {
        char summary[96];
        std::snprintf(summary, sizeof summary, "spider: ended after %ld frames, %.6g s of game time", loop.FramesRun(),
                      loop.GameSeconds());
        engine::Log::Info(summary);
    }

    if (!o.screenshot.empty() && !backend->SaveScreenshot(o.screenshot, error)) {
        std::fprintf(stderr, "spider: the screenshot %s was not written: %s\n", o.screenshot.c_str(), error.c_str());
        return kExitFailure;
    }
    return 0;
}

}  // namespace

int Main(int argc, char** argv) {
    auto parsed = ParseCommandLine(argc, argv);
    if (!parsed.ok) {
        std::fprintf(stderr, "%s\n\n%s", parsed.error.c_str(), Usage().c_str());
        return kExitUsage;
    }
    if (parsed.options.help) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (parsed.options.listReminders) {
        // Reads the reminders file only: works while a game runs on the same folder.
        std::string folder = engine::DataFolder::Resolve(parsed.options.dataDir);
        std::fputs(engine::FileLocalNotifications::ListFromDataFolder(folder).c_str(), stdout);
        return 0;
    }
    return Run(parsed.options);
}

}  // namespace spider::app
