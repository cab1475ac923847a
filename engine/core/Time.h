#pragma once

namespace engine {

struct TimeState {
    double deltaTime = 0, unscaledDeltaTime = 0, time = 0, unscaledTime = 0, realtime = 0;
    double timeScale = 1;
    int frameCount = 0;
};

// Frame time as the game reads it. The World writes it at the start of each
// frame; everything else only reads.
class Time {
public:
    static float deltaTime() { return static_cast<float>(s_.deltaTime); }
    static float unscaledDeltaTime() { return static_cast<float>(s_.unscaledDeltaTime); }
    static float time() { return static_cast<float>(s_.time); }
    static float unscaledTime() { return static_cast<float>(s_.unscaledTime); }
    static float realtimeSinceStartup() { return static_cast<float>(s_.realtime); }
    static int frameCount() { return s_.frameCount; }
    static float timeScale() { return static_cast<float>(s_.timeScale); }
    static void setTimeScale(float scale) { s_.timeScale = scale < 0 ? 0 : scale; }

    // Full precision, for engine timers that must not drift.
    static double timeAsDouble() { return s_.time; }
    static double unscaledTimeAsDouble() { return s_.unscaledTime; }
    static double deltaTimeAsDouble() { return s_.deltaTime; }
    static double unscaledDeltaTimeAsDouble() { return s_.unscaledDeltaTime; }

    using State = TimeState;
    static State& Mutable() { return s_; }
    static void Reset() { s_ = State{}; }

private:
    static inline State s_{};
};

}  // namespace engine
