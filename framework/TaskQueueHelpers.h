#pragma once
#include "framework/TaskQueueHelper.h"

#include <functional>
#include <memory>
#include <vector>

namespace Tarnwick::Helpers {

// Several staged queues run side by side; the callback comes once all are
// done (at once when there are none). Copies share one set.
class TaskQueueHelpers {
public:
    TaskQueueHelpers();

    void AddTaskQueueHelper(TaskQueueHelper helper);
    // The last queue added; with none, a new queue outside the set (logged).
    TaskQueueHelper GetLast() const;
    void Run(std::function<void()> callback);

private:
    struct State {
        std::vector<TaskQueueHelper> Queues;
    };
    std::shared_ptr<State> state_;
};

}  // namespace Tarnwick::Helpers
