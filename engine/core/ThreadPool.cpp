/*
 * Queues jobs and runs them on threads started one per Submit until size_ is reached. mutex_
 * guards the queue and stopping_; workers sleep on wake_ and drain the queue before they exit.
 */
#include "engine/core/ThreadPool.h"

#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace engine {

ThreadPool::ThreadPool(std::size_t workers) : size_(workers == 0 ? 1 : workers) {}

ThreadPool::~ThreadPool() {
    {
        // Without the lock, a worker that had just tested the condition could miss the wake-up and
        // block join forever.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& worker : workers_) worker.join();
}

void ThreadPool::Submit(Job job) {
    if (!job) return;
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    // A new worker needs no notify, because it checks the queue before sleeping.
    if (workers_.size() < size_) workers_.emplace_back([this] { WorkerLoop(); });
    else wake_.notify_one();
}

void ThreadPool::Run(Job& job) {
    // A failure must not end the worker, nor the program with it.
    try {
        job();
    } catch (const std::exception& e) {
        Log::Error(std::string("worker job failed: ") + e.what());
    } catch (...) {
        Log::Error("worker job failed");
    }
}

void ThreadPool::WorkerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping, and nothing left to run
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs unlocked, so other workers proceed and the job itself may call Submit.
        Run(job);
    }
}

}  // namespace engine
