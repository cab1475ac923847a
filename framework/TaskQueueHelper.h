#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace Tarnwick::Helpers {

// A job of a staged queue: handed its done callback, it calls it when done.
// Copies of one TaskQueue are the same job, which is how a queue tells jobs
// apart (C++ callables cannot be compared).
class TaskQueue {
public:
    using Done = std::function<void()>;

    TaskQueue() = default;
    template <typename F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, TaskQueue> && std::is_invocable_v<F&, Done>)
    TaskQueue(F body)  // NOLINT: any job body converts
        : body_(std::make_shared<const std::function<void(Done)>>(std::move(body))) {}

    void operator()(Done done) const {
        if (*this) (*body_)(std::move(done));
    }
    explicit operator bool() const { return body_ && *body_; }
    bool operator==(const TaskQueue& other) const { return body_ == other.body_; }

private:
    std::shared_ptr<const std::function<void(Done)>> body_;
};

// Jobs in stages: the jobs of a stage run side by side, the next stage starts
// once every job of the current one has called back, and the callback of Run
// comes once after the last stage. Copies share one queue; a job's pending
// done callback keeps it alive.
class TaskQueueHelper {
public:
    TaskQueueHelper();

    // A new stage holding only this job.
    void AddTask(TaskQueue doSomething);
    // Into the last stage (made when there is none), unless it is there already.
    void JoinTask(TaskQueue doSomething);
    void Run(std::function<void()> callBack);

    bool operator==(const TaskQueueHelper& other) const { return state_ == other.state_; }

private:
    using Stage = std::vector<TaskQueue>;
    struct State {
        std::deque<std::shared_ptr<Stage>> compeletedTasks;
    };
    static void RunStage(const std::shared_ptr<State>& state, const std::function<void()>& callBack);
    static void JobDone(const std::shared_ptr<State>& state, const std::shared_ptr<Stage>& stage,
                        const TaskQueue& job, const std::function<void()>& callBack);

    std::shared_ptr<State> state_;
};

}  // namespace Tarnwick::Helpers
