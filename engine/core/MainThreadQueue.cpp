/*
 * Holds actions from any thread until the main thread runs them. Post and PostAt fill two lists
 * under one mutex; Drain moves the ready actions out under that mutex and runs them after
 * releasing it, so an action may post again without deadlock.
 */
#include "engine/core/MainThreadQueue.h"

#include "engine/core/Log.h"

#include <chrono>
#include <exception>
#include <string>

namespace engine {

MainThreadQueue& MainThreadQueue::Global() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(Action action) {
    // Calling an empty std::function would throw, so it is never queued.
    if (!action) return;
    {
        std::lock_guard lock(mutex_);
        actions_.push_back(std::move(action));
    }
    posted_.notify_all();
}

bool MainThreadQueue::WaitForPost(double seconds) const {
    std::unique_lock lock(mutex_);
    // The predicate covers spurious wake-ups and a post made before the wait began. Delayed
    // actions neither notify nor count here.
    return posted_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return !actions_.empty(); });
}

void MainThreadQueue::PostAt(double gameTime, Action action) {
    if (!action) return;
    std::lock_guard lock(mutex_);
    delayed_.push_back({gameTime, std::move(action)});
}

void MainThreadQueue::Run(Action& action) {
    try {
        action();
    } catch (const std::exception& e) {
        Log::Error(std::string("main-thread action failed: ") + e.what());
    } catch (...) {
        Log::Error("main-thread action failed");
    }
}

std::size_t MainThreadQueue::Drain(double gameTime) {
    // Both lists are taken before anything runs: whatever the actions post,
    // delayed or not, waits for the next Drain.
    std::vector<Action> now;
    std::vector<Action> due;
    {
        std::lock_guard lock(mutex_);
        now.swap(actions_);
        std::vector<Delayed> later;
        for (auto& d : delayed_) {
            // At game time 5.0 an action set for 5.0 runs and one for 5.1 is kept, both lists
            // keeping their posting order.
            if (d.time <= gameTime) due.push_back(std::move(d.action));
            else later.push_back(std::move(d));
        }
        delayed_.swap(later);
    }
    for (auto& action : now) Run(action);
    for (auto& action : due) Run(action);
    return now.size() + due.size();
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(mutex_);
    return actions_.size() + delayed_.size();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(mutex_);
    actions_.clear();
    delayed_.clear();
}

}  // namespace engine
