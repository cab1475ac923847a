/*
 * Lets the tasks of a group run one at a time. A group is a named parent object, and its queue is
 * simply its children and their State, so a task must be placed in a group before TryRun can start
 * it. Reload and Leave both pass through TryRun to keep the queue moving.
 */
#include "framework/tasks/BaseTask.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace Tarnwick::Tasks {
namespace {

// The group's live tasks in child order, which is the order of creation.
std::vector<BaseTask*> GroupTasks(engine::Transform* group) {
    std::vector<BaseTask*> tasks;
    if (!group) return tasks;
    for (BaseTask* task : group->gameObject()->GetComponentsInChildren<BaseTask>())
        if (!task->IsDestroying()) tasks.push_back(task);
    return tasks;
}

}  // namespace

engine::Transform* BaseTask::FindGroup(const std::string& group) {
    if (engine::GameObject* found = engine::GameObject::Find(group)) return found->transform();
    engine::GameObject* made = engine::GameObject::Create(group);
    engine::Object::DontDestroyOnLoad(made);
    return made->transform();
}

void BaseTask::PlaceInGroup(engine::GameObject* task, const std::string& group) {
    task->transform()->SetParent(FindGroup(group), false);
}

void BaseTask::TryRun() {
    const auto tasks = GroupTasks(transform()->parent());
    // The whole group is checked before any task starts, because a running task may come after a
    // ready one.
    for (BaseTask* task : tasks)
        if (task->State == TaskState::Running) return;
    for (BaseTask* task : tasks) {
        if (task->State != TaskState::Ready) continue;
        task->RunTask();
        return;
    }
}

void BaseTask::Reload() {
    if (State != TaskState::Completed) return;
    State = TaskState::Ready;
    TryRun();
}

void BaseTask::Leave() {
    // The parent is read before the object is destroyed.
    engine::Transform* group = transform()->parent();
    engine::Object::Destroy(gameObject());
    // Destroying is marked at once, so the group no longer counts this task.
    for (BaseTask* task : GroupTasks(group)) {
        // One call is enough, since TryRun looks at the whole group.
        task->TryRun();
        return;
    }
}

}  // namespace Tarnwick::Tasks
