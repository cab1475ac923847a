#pragma once
#include "framework/DelayBehaviour.h"
#include "framework/tasks/TaskState.h"

#include <string>

namespace engine {
class Transform;
}

namespace Tarnwick::Tasks {

// A long content job on an object of its own under a group object: the
// tasks of one group run one at a time, oldest first. A task being destroyed
// has left its group.
class BaseTask : public Helpers::DelayBehaviour {
public:
    TaskState State = TaskState::Ready;
    std::string TaskId;

    // The active root named `group`, or a new one kept across scene loads.
    static engine::Transform* FindGroup(const std::string& group);

    // Starts the group's oldest Ready task unless one of them is Running.
    void TryRun();
    // A Completed task becomes Ready and is offered to its group again.
    void Reload();

protected:
    void Start() override { TryRun(); }
    // Where each kind starts its work; only called on a Ready task.
    virtual void RunTask() {}
    // Puts `task` under `group` and keeps it there across scene loads.
    static void PlaceInGroup(engine::GameObject* task, const std::string& group);
    // Leaves the group for good (destroyed) and lets the next task run.
    void Leave();
};

}  // namespace Tarnwick::Tasks
