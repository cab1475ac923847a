#pragma once
#include "framework/SingletonBehaviour.h"

#include <functional>
#include <thread>

namespace Spider {

// An operation without arguments, for thread bodies.
using ThreadDelegate = std::function<void()>;

// A background thread and one listener. The thread touches no game state: it
// hands the listener to the main thread (LoomHelper), once, and ends. The
// thread is joined when the listeners are removed, when the component is
// disabled and when it is destroyed.
class ThreadHelper : public Tarnwick::Helpers::SingletonBehaviour<ThreadHelper> {
public:
    ~ThreadHelper() override;

    void AddListener(std::function<void()> listener);
    void DoAction();
    void RemoveAllListeners();
    void ThreadStart();

    void OnDisable() override;
    void OnDestroy() override;

private:
    void StopThread();

    std::thread thread;
    std::function<void()> action;
};

}  // namespace Spider
