#include "app/App.h"

#include "app/Autoplay.h"
#include "app/Backend.h"
#include "app/CelebratePreview.h"
#include "app/FirstScene.h"
#include "app/GameLoop.h"
#include "app/HouseAdPanel.h"
#include "app/Messages.h"
#include "app/Preview.h"
#include "app/ShippedPacks.h"
#include "app/UiConnection.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/desktop/DesktopPlatform.h"
#include "engine/platform/phone/AdPresenter.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildInfo.h"
#include "engine/platform/window/Input.h"
#include "engine/platform/window/InputScriptPlayer.h"
#include "engine/platform/window/LifeCycle.h"
#include "engine/platform/phone/LocalNotifications.h"
#include "engine/platform/Platform.h"
#include "engine/scene/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/UiTemplateTypes.h"
#include "framework/FrameworkComponents.h"
#include "framework/LoaderHelper.h"
#include "menus/MenuComponents.h"
#include "progression/ProgressionComponents.h"
#include "table/TableComponents.h"
#include "themes/ThemeComponents.h"
#include "ui_kit/UiKitComponents.h"
#include "ui_kit/LocalizationComponents.h"

#include <cstdint>
#include <cstdio>
#include <random>
#include <sstream>

namespace spider::app {

namespace {

constexpr long kPreviewFrames = 3;
// Shipped beside the packs (content/packs.json lists it).
constexpr const char* kWindowIcon = "window_icon.png";

// The reminders file is the game's, but a person may have edited it.
void PrintReminders(const std::string& dataDir) {
    // Reads the reminders file only: works while a game runs on the same folder.
    std::istringstream list(engine::FileLocalNotifications::ListFromDataFolder(engine::DataFolder::Resolve(dataDir)));
    for (std::string line; std::getline(list, line);) std::printf("%s\n", engine::Log::Printable(line).c_str());
}

}  // namespace

App::App(Options options) : options_(std::move(options)) {}

App::~App() = default;

App::AdView::~AdView() {
    if (state) state->SetView(nullptr);
}

int App::Start() {
    // The parts in the order of the members they make.
    using Step = int (App::*)();
    for (Step step : {&App::RegisterComponents, &App::FindPacks, &App::SeedRandom, &App::MakeScratchFolder,
                      &App::OpenPlatform, &App::OpenWorld, &App::LoadScript, &App::OpenBackend, &App::LinkUi,
                      &App::LoadPreviewPacks, &App::OpenAdPanel, &App::LoadPreview, &App::RunSplash,
                      &App::MakeLoop}) {
        if (int code = (this->*step)()) return code;
    }
    return kExitDone;
}

int App::RegisterComponents() {
    // Component types that templates name, registered before any is built.
    engine::RegisterUiComponents();
    Tarnwick::UI::UIs::RegisterUiKitComponents();
    Tarnwick::Helpers::RegisterFrameworkComponents();
    Tarnwick::Localization::RegisterLocalizationComponents();
    RegisterTableComponents();
    RegisterProgressionComponents();
    RegisterMenuComponents();
    RegisterThemeComponents();
    return kExitDone;
}

int App::FindPacks() {
    packFolder_ = ShippedPackFolder();
    if (HasShippedPacks(packFolder_)) return kExitDone;
    Say("no shipped packs in " + packFolder_ + "; the program looks beside itself, then in ../share/" +
        std::string(engine::BuildInfo::kIdentifier));
    return kExitNoPacks;
}

int App::SeedRandom() {
    // Seeded from the system unless a reproducible run asks for a seed.
    if (options_.seed) {
        engine::Random::Global().Seed(*options_.seed);
        return kExitDone;
    }
    std::random_device system;
    engine::Random::Global().Seed((std::uint64_t{system()} << 32) ^ system());
    return kExitDone;
}

int App::MakeScratchFolder() {
    // A look at a celebration wins a game: never in the player's own folder.
    const bool trying = !options_.preview.empty() || options_.celebrate;
    if (!trying || !options_.dataDir.empty() || scratch_.Make()) return kExitDone;
    Say("no temporary data folder can be made for the preview; give one with --data-dir");
    return kExitFailed;
}

int App::OpenPlatform() {
    engine::DesktopOptions d;
    d.dataDir = options_.dataDir.empty() ? scratch_.path() : options_.dataDir;
    d.adsNone = options_.ads == "none";
    // Nobody can press an ad's close button in an unattended run.
    d.autoCloseAds = options_.offscreen && options_.inputScript.empty();
    auto created = engine::DesktopPlatform::Create(d);
    if (!created) {
        Say(created.error().message);
        return kExitFailed;
    }
    platform_ = std::move(created).value();
    engine::Platform::SetCurrent(platform_.get());
    return kExitDone;
}

int App::OpenWorld() {
    world_ = std::make_unique<engine::World>();
    world_->SetRealtimeClock(&clock_);
    return kExitDone;
}

int App::LoadScript() {
    if (options_.inputScript.empty()) return kExitDone;
    engine::InputScript script;
    auto r = script.Load(options_.inputScript);
    if (!r.ok) {
        Say("--input " + options_.inputScript + ": " + r.error);
        return kExitUsage;
    }
    // Node paths need the UI to place nodes on the screen; until a resolver
    // is set, path lines are reported and skipped.
    script_ = std::make_unique<engine::InputScriptPlayer>(std::move(script), engine::Input::Of(*world_));
    return kExitDone;
}

int App::OpenBackend() {
    BackendSettings bs;
    bs.offscreen = options_.offscreen;
    bs.width = options_.width.value_or(0);
    bs.height = options_.height.value_or(0);
    bs.muteDevice = options_.muteDevice;
    bs.keepLastFrame = !options_.screenshot.empty();
    bs.title = engine::BuildInfo::kProductName;
    bs.iconFile = engine::Application::streamingAssetsPath() + "/" + kWindowIcon;
    auto created = Backend::Create(*world_, bs);
    if (created) {
        backend_ = std::move(created).value();
        return kExitDone;
    }
    const engine::Error& error = created.error();
    if (error.code != engine::ErrorCode::NoDisplay) {
        Say(error.message);
        return kExitFailed;
    }
    Say(error.message + "; start the game from a desktop session, where DISPLAY or WAYLAND_DISPLAY is set, "
                        "or under a virtual display such as xvfb-run");
    return kExitNoDisplay;
}

int App::LinkUi() {
    ConnectUi(*world_, *backend_);
    if (script_) script_->SetPathResolver(NodePathResolver(*world_));
    return kExitDone;
}

// A preview may show any template: every shipped pack is loaded for it.
int App::LoadPreviewPacks() {
    if (options_.preview.empty() || LoadShippedPacks(*world_)) return kExitDone;
    Say("the shipped packs in " + packFolder_ + " do not all load (the log says which)");
    return kExitNoPacks;
}

int App::OpenAdPanel() {
    using Tarnwick::Helpers::LoaderHelper;
    adPanel_ = std::make_unique<HouseAdPanel>(
        *world_, assets_, [] { return LoaderHelper::GetAsset<engine::Template>(HouseAdPanel::kTemplateName); });
    adView_.state = &platform_->adPresenter();
    adView_.state->SetView(adPanel_.get());
    return kExitDone;
}

int App::LoadPreview() {
    if (options_.preview.empty()) return kExitDone;
    auto loaded = Preview::Load(*world_, options_.preview, assets_);
    if (!loaded) {
        // The message names the file already.
        Say("--preview: " + loaded.error().message);
        return kExitUsage;
    }
    preview_ = std::move(loaded).value();
    return kExitDone;
}

// The game's first scene, before the loop: a first pack that does not load
// ends the program with its own code rather than a frame that never changes.
// The game's start-up goes on in the loop's frames.
int App::RunSplash() {
    if (preview_ || RunFirstScene(*world_)) return kExitDone;
    Say("the first packs in " + packFolder_ + " do not all load (the log says which)");
    return kExitNoPacks;
}

int App::MakeLoop() {
    LoopSettings settings;
    settings.fixedStep = options_.offscreen && !options_.realtime;
    settings.frames = options_.frames;
    settings.quitAfterSeconds = options_.quitAfter;
    // An offscreen preview is one picture: a few frames let the layout settle.
    if (preview_ && options_.offscreen && !options_.frames && !options_.quitAfter) settings.frames = kPreviewFrames;
    loop_ = std::make_unique<GameLoop>(*world_, clock_, settings);
    loop_->beforeFrame = [this] { BeforeFrame(); };
    loop_->afterFrame = [this] { AfterFrame(); };
    if (options_.celebrate) celebrate_ = std::make_unique<CelebratePreview>(*options_.celebrate);
    return kExitDone;
}

void App::BeforeFrame() {
    backend_->PollEvents();
    // Work posted by other threads (downloads, ad reports) runs here, on the main thread.
    engine::MainThreadQueue::Global().Drain(engine::Time::timeAsDouble());
    platform_->Update(engine::Time::unscaledDeltaTimeAsDouble());
    if (script_) script_->Advance(loop_->GameSeconds());
    if (engine::LifeCycle::Of(*world_).quitRequested()) loop_->RequestQuit();
}

void App::AfterFrame() {
    backend_->EndFrame();
    if (celebrate_) celebrate_->AfterFrame();
    // The sign that the game is up, for a person and for programs that drive it.
    if (loop_->FramesRun() == 1) Say("running (data folder " + platform_->dataFolder() + ")");
    if (engine::LifeCycle::Of(*world_).quitRequested()) loop_->RequestQuit();
}

int App::Run() {
    engine::LifeCycle& life = engine::LifeCycle::Of(*world_);
    // The game's own "quit" (a confirmed dialog) takes the same way out as the window's close box.
    engine::Application::SetQuitHandler([&life] { life.RequestQuit(); });
    loop_->Run();
    engine::Application::SetQuitHandler(nullptr);
    return Finish();
}

// After the quit hooks: what they stored reaches the disk, then the summary
// and the screenshot. Everything runs even when one fails.
int App::Finish() {
    int exitCode = kExitDone;
    if (auto saved = platform_->settings().Save(); !saved) {
        Say("the settings were not saved: " + saved.error().message);
        exitCode = kExitFailed;
    }
    if (options_.offscreen) {
        char summary[96];
        std::snprintf(summary, sizeof summary, "ended after %ld frames, %.6g s of game time", loop_->FramesRun(),
                      loop_->GameSeconds());
        Say(summary);
    }
    if (options_.screenshot.empty()) return exitCode;
    if (auto shot = backend_->SaveScreenshot(options_.screenshot); !shot) {
        Say("the screenshot " + options_.screenshot + " was not written: " + shot.error().message);
        exitCode = kExitFailed;
    }
    return exitCode;
}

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
    if (parsed.options.autoplay) {
        std::random_device system;
        const std::uint64_t seed = parsed.options.seed.value_or((std::uint64_t{system()} << 32) ^ system());
        return RunAutoplay(*parsed.options.autoplay, seed);
    }
    App app(std::move(parsed.options));
    if (int code = app.Start()) return code;
    return app.Run();
}

}  // namespace spider::app
