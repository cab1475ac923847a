/*
 * Starts a short background thread that queues the listener call on the main thread, and joins
 * that thread before it is replaced or the component goes away.
 */
#include "framework/ThreadHelper.h"

#include "engine/scene/Object.h"
#include "framework/LoomHelper.h"

#include <utility>

namespace Spider {

ThreadHelper::~ThreadHelper() { StopThread(); }

void ThreadHelper::AddListener(std::function<void()> listener) { action = std::move(listener); }

void ThreadHelper::DoAction() {
    if (action) action();
}

void ThreadHelper::RemoveAllListeners() {
    StopThread();
    action = nullptr;
}

void ThreadHelper::ThreadStart() {
    // Assigning to a std::thread that is still joinable ends the program, so the previous thread
    // is joined first.
    StopThread();
    LoomHelper::Initialize();  // the dispatcher is made here, on the main thread
    // The queued call may run after the component is gone, so it carries a handle to check instead
    // of a plain pointer.
    engine::Handle<ThreadHelper> self(this);
    thread = std::thread([self] {
        LoomHelper::QueueOnMainThread([self] {
            ThreadHelper* helper = self.get();
            if (helper && !helper->IsDestroying()) helper->DoAction();
        });
    });
}

void ThreadHelper::OnDisable() { StopThread(); }

void ThreadHelper::OnDestroy() {
    StopThread();
    SingletonBehaviour::OnDestroy();
}

void ThreadHelper::StopThread() {
    if (thread.joinable()) thread.join();
}

}  // namespace Spider
