#pragma once
#include "engine/core/Lifeline.h"
#include "framework/SingletonBehaviour.h"
#include "framework/TaskAction.h"

#include <deque>
#include <functional>

namespace Spider::Helpers {

// Timed actions, one at a time: the head waits its time in game time, then
// runs, then holds back every later action until someone marks it finished
// (the dialogs its action opened, as they close). A queue of the whole run,
// on an object of its own kept across scene loads. Main thread only.
class ActionManager : public Tarnwick::Helpers::SingletonBehaviour<ActionManager> {
public:
    using Action = std::function<void()>;

    // The manager, made on first use with a new, empty queue.
    static ActionManager* Instance() { return Get(); }

    // The head of the queue, or null.
    static struct TaskAction* TaskAction();
    static int ActionCount();

    void AddAction(Action action);
    void AddAction(float timer, Action action);
    // Bound to `owner`: skipped, and counted as finished, once it is gone.
    void AddAction(engine::Lifeline owner, float timer, Action action);
    // Runs the head's action now and marks it started.
    void Invoke();
    void SendFinish();
    void RemoveAction();
    void ClearAll();

    void Awake() override;
    void Update() override;

private:
    static std::deque<struct TaskAction>& actions();

    float currentWaitTime = 0;
};

}  // namespace Spider::Helpers
