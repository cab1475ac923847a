/*
 * Runs a routine supplied by the caller as a task of a group, with one live task for each path
 * that Create is asked for.
 */
#include "framework/tasks/RequestTask.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Tarnwick::Tasks {

RequestTask* RequestTask::Create(const std::string& path, std::function<engine::Routine(Completion)> request,
                                 const std::string& group) {
    // An existing task keeps its own request and group; the ones passed in are dropped.
    if (RequestTask* found = Find(path)) return found;
    engine::GameObject* object = engine::GameObject::Create("Content: " + path);
    PlaceInGroup(object, group);
    auto* task = object->AddComponent<RequestTask>();
    task->Request = std::move(request);
    task->TaskId = path;
    return task;
}

RequestTask* RequestTask::Find(const std::string& path) {
    for (RequestTask* task : engine::World::Current().FindObjectsOfType<RequestTask>())
        if (task->TaskId == path) return task;
    return nullptr;
}

void RequestTask::RunTask() {
    if (State != TaskState::Ready) return;
    State = TaskState::Running;
    if (!Request) return;
    engine::Handle<RequestTask> self(this);
    StartCoroutine(Request([self](std::shared_ptr<void> result) {
        // The routine may call back late, so the task must still exist and not be in the middle of
        // destruction before Invoke touches it.
        if (RequestTask* task = self.get(); task && !task->IsDestroying()) task->Invoke(std::move(result));
    }));
}

}  // namespace Tarnwick::Tasks
