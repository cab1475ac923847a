#pragma once
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

// A fixed set of worker threads that run submitted jobs in submission order,
// as many at once as there are workers. The workers start with the first job.
// Destroying the pool lets the jobs already submitted finish, then joins the
// workers. A failing job is logged and its worker goes on. A job must not
// touch game state: it posts to the main thread.
class ThreadPool {
public:
    using Job = std::function<void()>;

    explicit ThreadPool(std::size_t workers);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    void Submit(Job job);
    std::size_t WorkerCount() const { return size_; }

private:
    static void Run(Job& job);
    void WorkerLoop();

    std::size_t size_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

}  // namespace engine
