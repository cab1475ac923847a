#pragma once
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Carries work from any thread onto the main thread. Workers Post under a
// lock; the main thread Drains once per frame. Actions posted while a Drain
// runs wait for the next one, so a frame never loops on its own posts.
class MainThreadQueue {
public:
    using Action = std::function<void()>;

    // The program's queue; the frame loop drains it.
    static MainThreadQueue& Global();

    void Post(Action action);
    // Runs at the first Drain whose game time has reached `gameTime`.
    void PostAt(double gameTime, Action action);

    // Runs every immediate action, then every due delayed one, each in posting
    // order. A failing action is logged and the rest still run. Returns the
    // number of actions run.
    std::size_t Drain(double gameTime = 0.0);

    std::size_t PendingCount() const;
    // Blocks until an immediate action is waiting or `seconds` have passed;
    // true when one is waiting. For a thread that has nothing to do until
    // another thread answers (a headless loop, a test).
    bool WaitForPost(double seconds) const;
    void Clear();

private:
    struct Delayed {
        double time;
        Action action;
    };
    static void Run(Action& action);

    mutable std::mutex mutex_;
    mutable std::condition_variable posted_;
    std::vector<Action> actions_;
    std::vector<Delayed> delayed_;
};

}  // namespace engine
