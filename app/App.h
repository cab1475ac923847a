#pragma once
#include "app/CommandLine.h"
#include "app/ScratchFolder.h"
#include "engine/core/Clock.h"
#include "framework/LoaderAssetResolver.h"

#include <memory>
#include <string>

namespace engine {
class HeadlessAdPresenter;
class InputScriptPlayer;
class Platform;
class World;
}  // namespace engine

namespace spider::app {

class Backend;
class CelebratePreview;
class GameLoop;
class HouseAdPanel;
class Preview;

// The process's exit codes, as --help and the README list them.
enum ExitCode : int {
    kExitDone = 0,
    kExitFailed = 1,     // failed while running (the settings or a screenshot not written, the data folder taken)
    kExitUsage = 2,      // bad command line, input script or preview file
    kExitNoDisplay = 3,  // no display for a window
    kExitNoPacks = 4,    // the shipped packs are not beside the program, or the first do not load
};

// One run of the game. The members are declared in start-up order: Start
// makes them one after the other and stops at the first that fails; they
// end in the reverse order, the loop first and the platform last.
class App {
public:
    explicit App(Options options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // kExitDone when every part started; otherwise the exit code of the
    // first that failed, whose reason is said on standard error.
    int Start();
    // After a successful Start: the frames until a quit, then the quit path
    // (the settings saved, the summary, the screenshot). The exit code.
    int Run();

private:
    int RegisterComponents();
    int FindPacks();
    int SeedRandom();
    int MakeScratchFolder();
    int OpenPlatform();
    int OpenWorld();
    int LoadScript();
    int OpenBackend();
    int LinkUi();
    int LoadPreviewPacks();
    int OpenAdPanel();
    int LoadPreview();
    int RunSplash();
    int MakeLoop();
    void BeforeFrame();
    void AfterFrame();
    int Finish();

    // Shows the platform's house ads on the panel while both exist.
    struct AdView {
        engine::HeadlessAdPresenter* state = nullptr;
        ~AdView();
    };

    const Options options_;
    std::string packFolder_;
    ScratchFolder scratch_;  // a preview's data folder when none is given
    std::unique_ptr<engine::Platform> platform_;  // installed as the current set; uninstalls itself
    engine::SystemClock clock_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<engine::InputScriptPlayer> script_;
    std::unique_ptr<Backend> backend_;
    // The UI connection (draw lists and fonts to the back-end) keeps nothing
    // of its own; the packs stay loaded in the asset lookup until the end.
    // What the app's own screens name comes through it.
    Tarnwick::Helpers::LoaderAssetResolver assets_;
    std::unique_ptr<HouseAdPanel> adPanel_;
    AdView adView_;
    std::unique_ptr<Preview> preview_;
    std::unique_ptr<CelebratePreview> celebrate_;  // --celebrate
    // The game itself lives in the world: its first scene (the splash) runs
    // before the loop, its start-up sequence in the loop's first frames.
    std::unique_ptr<GameLoop> loop_;
};

// Parses the command line and runs the game; returns the process exit code.
int Main(int argc, char** argv);

}  // namespace spider::app
