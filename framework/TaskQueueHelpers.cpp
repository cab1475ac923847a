/*
 * Runs several TaskQueueHelper queues side by side over one shared State, and counts them off by
 * erasing a finished queue from the list until it is empty.
 */
#include "framework/TaskQueueHelpers.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <utility>

namespace Tarnwick::Helpers {

TaskQueueHelpers::TaskQueueHelpers() : state_(std::make_shared<State>()) {}

void TaskQueueHelpers::AddTaskQueueHelper(TaskQueueHelper helper) { state_->Queues.push_back(std::move(helper)); }

TaskQueueHelper TaskQueueHelpers::GetLast() const {
    if (state_->Queues.empty()) {
        engine::Log::Error("TaskQueueHelpers::GetLast without a queue");
        return TaskQueueHelper();
    }
    return state_->Queues.back();
}

void TaskQueueHelpers::Run(std::function<void()> callback) {
    if (state_->Queues.empty()) {
        if (callback) callback();
        return;
    }
    const std::vector<TaskQueueHelper> queues = state_->Queues;  // a queue may be done at once
    for (TaskQueueHelper queue : queues) {
        // The lambda holds the State, so the set outlives the TaskQueueHelpers object while a
        // queue is still running.
        queue.Run([state = state_, queue, callback] {
            auto it = std::find(state->Queues.begin(), state->Queues.end(), queue);
            if (it == state->Queues.end()) return;
            state->Queues.erase(it);
            // With two queues, the first to finish leaves one entry and stays quiet; the second
            // leaves none and calls back.
            if (state->Queues.empty() && callback) callback();
        });
    }
}

}  // namespace Tarnwick::Helpers
