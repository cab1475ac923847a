#include "framework/LoomHelper.h"

#include "engine/core/Log.h"
#include "engine/core/ThreadPool.h"
#include "engine/core/Time.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

#include <exception>
#include <thread>
#include <utility>

namespace {

// One set for the whole run. The pool is last, so it goes first at exit:
// its workers finish while the queue they post to still exists.
struct Shared {
    engine::MainThreadQueue queue;
    std::atomic<std::thread::id> mainThread{};
    engine::ThreadPool pool{LoomHelper::maxThreads};
};

Shared& shared() {
    static Shared s;
    return s;
}

// Takes one of the maxThreads places, waiting while all are taken.
void TakeWorkerPlace() {
    int running = LoomHelper::numThreads.load();
    for (;;) {
        if (running >= LoomHelper::maxThreads) {
            LoomHelper::numThreads.wait(running);
            running = LoomHelper::numThreads.load();
        } else if (LoomHelper::numThreads.compare_exchange_weak(running, running + 1)) {
            return;
        }
    }
}

void ReleaseWorkerPlace() {
    LoomHelper::numThreads.fetch_sub(1);
    LoomHelper::numThreads.notify_all();
}

}  // namespace

bool LoomHelper::OnMainThread() { return shared().mainThread.load() == std::this_thread::get_id(); }

// The first caller is taken for the main thread; any other thread returns at
// once and touches no scene state.
void LoomHelper::Initialize() {
    std::thread::id none;
    shared().mainThread.compare_exchange_strong(none, std::this_thread::get_id());
    if (!OnMainThread() || _current.get() || !engine::World::CurrentOrNull()) return;
    engine::GameObject* object = engine::GameObject::Create("Loom Utilitys");
    _current = object->AddComponent<LoomHelper>();
}

LoomHelper* LoomHelper::Current() {
    Initialize();
    return OnMainThread() ? _current.get() : nullptr;
}

void LoomHelper::QueueOnMainThread(Action action) { QueueOnMainThread(std::move(action), 0); }

void LoomHelper::QueueOnMainThread(Action action, float time) {
    if (!action) return;
    Shared& s = shared();
    if (OnMainThread()) {
        Initialize();
        if (time == 0) s.queue.Post(std::move(action));
        else s.queue.PostAt(engine::Time::timeAsDouble() + time, std::move(action));
        return;
    }
    // Game time belongs to the main thread: a worker's delay starts there.
    if (time == 0) s.queue.Post(std::move(action));
    else
        s.queue.Post([action = std::move(action), time]() mutable {
            shared().queue.PostAt(engine::Time::timeAsDouble() + time, std::move(action));
        });
}

void LoomHelper::RunAsync(Action a) {
    Initialize();
    TakeWorkerPlace();
    shared().pool.Submit([a = std::move(a)] {
        try {
            if (a) a();
        } catch (...) {
            engine::Log::Info("线程运行失败");
        }
        ReleaseWorkerPlace();
    });
}

void LoomHelper::Update() {
    if (_current.get() == this) shared().queue.Drain(engine::Time::timeAsDouble());
}

void LoomHelper::OnDisable() {
    if (_current.get() == this) _current.reset();
}

// Work still waiting for a dispatcher that is gone reaches into what went with
// it; it is dropped, unless another dispatcher has taken over.
void LoomHelper::OnDestroy() {
    if (!_current.get() || _current.get() == this) shared().queue.Clear();
}
