#pragma once
#include "engine/core/Clock.h"
#include "engine/scene/World.h"

#include <functional>
#include <optional>

namespace spider::app {

struct LoopSettings {
    // Offscreen runs step a fixed 1/120 s so they are reproducible and fast.
    bool fixedStep = false;
    double fixedDelta = 1.0 / 120.0;
    double maxFramesPerSecond = 120.0;
    // A long stall (a debugger, a suspended laptop) must not become one huge step.
    double maxDelta = 0.25;
    std::optional<long> frames;
    std::optional<double> quitAfterSeconds;
};

// Drives a World from a clock until a frame limit, a quit request or a signal.
class GameLoop {
public:
    GameLoop(engine::World& world, const engine::Clock& clock, LoopSettings settings);

    // Runs before each Step (poll window events, feed input).
    std::function<void()> beforeFrame;
    // Runs after each Step (present).
    std::function<void()> afterFrame;

    // Returns when the loop ends; the quit hooks have run by then.
    void Run();
    void RequestQuit() { quitRequested_ = true; }
    long FramesRun() const { return frames_; }
    double GameSeconds() const { return gameSeconds_; }

    // SIGINT and SIGTERM end the loop through the quit path, also when they
    // come before it runs; installed first thing in main.
    static void InstallSignalHandlers();

private:
    bool ShouldStop() const;
    void WaitForNextFrame(double frameStart);

    engine::World& world_;
    const engine::Clock& clock_;
    LoopSettings settings_;
    bool quitRequested_ = false;
    long frames_ = 0;
    double gameSeconds_ = 0;
};

}  // namespace spider::app
