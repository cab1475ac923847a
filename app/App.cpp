#include "app/App.h"

#include "app/Backend.h"
#include "app/CommandLine.h"
#include "app/GameLoop.h"
#include "app/Preview.h"
#include "app/UiConnection.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Application.h"
#include "engine/platform/BuildInfo.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputScriptPlayer.h"
#include "engine/platform/LifeCycle.h"
#include "engine/scene/World.h"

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

int Run(const Options& o) {
    // Seeded from the system unless a reproducible run asks for a seed.
    engine::Random::Global().Seed(o.seed ? *o.seed : (std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}());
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
    std::unique_ptr<Preview> preview;
    if (!o.preview.empty()) {
        std::string packs = engine::Application::ProgramFolder() + "/" + engine::BuildInfo::kPackRoot;
        preview = Preview::Load(world, o.preview, packs, backend->fonts(), error);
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
        if (script) script->Advance(loop.GameSeconds());
        if (life.quitRequested()) loop.RequestQuit();
    };
    loop.afterFrame = [&] {
        backend->EndFrame();
        if (life.quitRequested()) loop.RequestQuit();
    };
    loop.Run();
    engine::Application::SetQuitHandler(nullptr);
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
    return Run(parsed.options);
}

}  // namespace spider::app
