/*
 * Runs queued actions in order, with Update taking one step of the head per frame: add to its
 * wait, invoke it, or remove it once finished. An entry that has started but is not finished
 * blocks those behind it. The queue is static, while the wait counter belongs to the instance and
 * restarts for the next head.
 */
#include "framework/ActionManager.h"

#include "engine/core/Time.h"

#include <utility>

namespace Spider::Helpers {

std::deque<TaskAction>& ActionManager::actions() {
    static std::deque<struct TaskAction> queue;
    return queue;
}

TaskAction* ActionManager::TaskAction() { return actions().empty() ? nullptr : &actions().front(); }

int ActionManager::ActionCount() { return static_cast<int>(actions().size()); }

void ActionManager::Awake() { actions().clear(); }

void ActionManager::AddAction(Action action) { AddAction(0, std::move(action)); }

void ActionManager::AddAction(float timer, Action action) { AddAction(engine::Lifeline(), timer, std::move(action)); }

void ActionManager::AddAction(engine::Lifeline owner, float timer, Action action) {
    actions().push_back({std::move(action), false, false, timer, owner});
}

void ActionManager::Invoke() {
    // The struct keyword is needed because the member function TaskAction hides the type of that
    // name.
    struct TaskAction* head = TaskAction();
    if (!head) return;
    // Marked first and run from a copy: the action may finish or remove its
    // own entry, or queue more, while it runs.
    head->Start = true;
    if (!head->owner.Alive()) {
        // Without this mark an entry whose owner is gone would hold up the queue for good.
        head->Finish = true;
        return;
    }
    Action action = head->callAction;
    if (action) action();
}

void ActionManager::SendFinish() {
    if (struct TaskAction* head = TaskAction()) head->Finish = true;
}

void ActionManager::RemoveAction() {
    if (!actions().empty()) actions().pop_front();
}

void ActionManager::ClearAll() {
    currentWaitTime = 0;
    actions().clear();
}

void ActionManager::Update() {
    struct TaskAction* head = TaskAction();
    if (!head) return;
    // With a wait of 0.5 and frames of 0.2, three updates bring the counter to 0.6 and the fourth
    // invokes the action.
    if (currentWaitTime < head->WaitTime) {
        currentWaitTime += engine::Time::deltaTime();
    } else if (!head->Start) {
        Invoke();
    } else if (head->Finish) {
        RemoveAction();
        currentWaitTime = 0;
    }
}

}  // namespace Spider::Helpers
