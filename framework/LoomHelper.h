#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <atomic>
#include <functional>

// Carries work from any thread onto the main thread: posts go into one
// locked queue, and the dispatcher, a component on the object "Loom Utilitys",
// runs them in posting order on its next Update (a delayed one once enough
// game time has passed; with the time scale at 0 it waits). A failing action
// is logged and the rest still run. RunAsync runs work on worker threads, at
// most maxThreads at once; workers touch no game state, they post here.
//
// The first Initialize must come from the main thread (start-up makes the
// dispatcher); posts made before it wait for it. A worker's delayed post
// counts its time from the first frame that sees it.
class LoomHelper : public engine::Component {
public:
    using Action = std::function<void()>;

    static constexpr int maxThreads = 8;
    // Worker actions running now.
    static inline std::atomic<int> numThreads{0};

    // Makes the dispatcher when there is none (main thread, with a World).
    static void Initialize();
    // The dispatcher after Initialize; null without a World or off the main thread.
    static LoomHelper* Current();

    static void QueueOnMainThread(Action action);
    // `time` seconds of game time from now; 0 means the next frame.
    static void QueueOnMainThread(Action action, float time);

    // Blocks while maxThreads workers run, then hands `a` to a worker. A
    // failure of `a` is logged ("线程运行失败").
    static void RunAsync(Action a);

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static bool OnMainThread();

    static inline engine::Handle<LoomHelper> _current;
};
