#include "framework/TaskQueueHelper.h"

#include <algorithm>
#include <utility>

namespace Tarnwick::Helpers {

TaskQueueHelper::TaskQueueHelper() : state_(std::make_shared<State>()) {}

void TaskQueueHelper::AddTask(TaskQueue doSomething) {
    if (!doSomething) return;  // a job that can never call back would hold the queue for good
    state_->compeletedTasks.push_back(std::make_shared<Stage>(Stage{std::move(doSomething)}));
}

void TaskQueueHelper::JoinTask(TaskQueue doSomething) {
    if (!doSomething) return;
    auto& stages = state_->compeletedTasks;
    if (stages.empty()) stages.push_back(std::make_shared<Stage>());
    Stage& last = *stages.back();
    if (std::find(last.begin(), last.end(), doSomething) == last.end()) last.push_back(std::move(doSomething));
}

void TaskQueueHelper::Run(std::function<void()> callBack) { RunStage(state_, callBack); }

void TaskQueueHelper::RunStage(const std::shared_ptr<State>& state, const std::function<void()>& callBack) {
    if (state->compeletedTasks.empty()) {
        if (callBack) callBack();
        return;
    }
    std::shared_ptr<Stage> stage = state->compeletedTasks.front();
    const Stage jobs = *stage;  // a job may call back at once and change the stage
    for (const TaskQueue& job : jobs)
        job([state, stage, job, callBack] { JobDone(state, stage, job, callBack); });
}

// A second call of the same done callback finds its job gone and does nothing.
void TaskQueueHelper::JobDone(const std::shared_ptr<State>& state, const std::shared_ptr<Stage>& stage,
                              const TaskQueue& job, const std::function<void()>& callBack) {
    auto it = std::find(stage->begin(), stage->end(), job);
    if (it == stage->end()) return;
    stage->erase(it);
    if (!stage->empty()) return;
    std::erase(state->compeletedTasks, stage);
    RunStage(state, callBack);
}

}  // namespace Tarnwick::Helpers
