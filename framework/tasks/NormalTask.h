#pragma once
#include "engine/core/Lifeline.h"
#include "engine/scene/routine/Routine.h"
#include "framework/tasks/BaseTask.h"
#include "framework/tasks/TaskChanged.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>

namespace Tarnwick::Tasks {

// Whether a result counts as present: a pack or an object that is there, a
// text that is there (an empty text is one).
template <typename P>
bool IsPresentResult(const std::shared_ptr<P>& value) {
    return value != nullptr;
}
template <typename V>
bool IsPresentResult(const std::optional<V>& value) {
    return value.has_value();
}

// A task with a result of type T, reported to listeners through Changed.
template <typename T>
class NormalTask : public BaseTask {
public:
    using Listener = std::function<void(BaseTask*, const T&)>;
    using Token = typename TaskChanged<T>::Token;

    T DefaultT{};
    TaskChanged<T> Changed;
    int DelayNumber = 0;

    // A present result completes the task; a missing one leaves it Running,
    // which holds back its group. Either way the listeners hear it.
    void Invoke(T asset) {
        if (IsPresentResult(asset)) {
            DelayNumber = 0;
            State = TaskState::Completed;
            DefaultT = asset;
        }
        Changed.Raise(this, asset);
        TryRun();
    }

    // A listener added after completion hears the result at once. 0 for a
    // missing listener.
    Token AddListener(Listener callAction) { return AddListener(engine::Lifeline(), std::move(callAction)); }
    // Dropped once `owner` is destroyed.
    Token AddListener(engine::Lifeline owner, Listener callAction) {
        if (!callAction) return 0;
        const Token token = Changed.Add(owner, callAction);
        if (State == TaskState::Completed) callAction(this, DefaultT);
        return token;
    }
    void RemoveListener(Token token) {
        if (token != 0) Changed.Remove(token);
    }
    void RemoveAllListeners() { Changed.RemoveAll(); }

    // The wait before the next attempt of a task that keeps failing:
    // 15, 21, 39, 93, 255 s of game time, then 300 s each time.
    Helpers::YieldInstruction GetWaitForSeconds() { return engine::WaitForSeconds(RetrySeconds(DelayNumber++)); }
    static double RetrySeconds(int waitsBefore) {
        return std::min(std::pow(3.0, waitsBefore + 1.0) + 12.0, 300.0);
    }
};

}  // namespace Tarnwick::Tasks
