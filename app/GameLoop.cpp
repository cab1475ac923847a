/*
 * Steps the world once a frame, by a fixed step or by the measured time since the last frame,
 * until a limit, a request or a signal ends the run. Game time adds up the capped steps, so it
 * falls behind the clock after a long stall.
 */
#include "app/GameLoop.h"

#include "engine/platform/Application.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace spider::app {
namespace {

std::atomic<bool> g_signalled{false};

void OnSignal(int) { g_signalled = true; }

}  // namespace

GameLoop::GameLoop(engine::World& world, const engine::Clock& clock, LoopSettings settings)
    : world_(world), clock_(clock), settings_(settings) {}

void GameLoop::InstallSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // Start-up goes on (a read is not cut short); the loop sees the flag before its first frame.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool GameLoop::ShouldStop() const {
    if (quitRequested_ || g_signalled) return true;
    if (settings_.frames && frames_ >= *settings_.frames) return true;
    // Sums of 1/120 can land a hair below the limit; without the slack, that would cost one more
    // frame.
    if (settings_.quitAfterSeconds && gameSeconds_ + 1e-9 >= *settings_.quitAfterSeconds) return true;
    return false;
}

void GameLoop::Run() {
    double last = clock_.Now();
    while (!ShouldStop()) {
        double frameStart = clock_.Now();
        double dt = settings_.fixedStep ? settings_.fixedDelta : frameStart - last;
        if (dt > settings_.maxDelta) dt = settings_.maxDelta;
        last = frameStart;
        if (beforeFrame) beforeFrame();
        // The hook may have asked to quit, and then the world must not step again.
        if (ShouldStop()) break;
        world_.Step(dt);
        ++frames_;
        gameSeconds_ += dt;
        if (afterFrame) afterFrame();
        if (!settings_.fixedStep) WaitForNextFrame(frameStart);
    }
    world_.SendApplicationQuit();
}

void GameLoop::WaitForNextFrame(double frameStart) {
    // A rate of 0 or less means no wish: 60 gives 1/60 s, while 240 is held to the default 120.
    const int asked = engine::Application::targetFrameRate();
    double budget = 1.0 / (asked > 0 ? std::min<double>(asked, settings_.maxFramesPerSecond) : settings_.maxFramesPerSecond);
    double left = budget - (clock_.Now() - frameStart);
    if (left > 0) std::this_thread::sleep_for(std::chrono::duration<double>(left));
}

}  // namespace spider::app
