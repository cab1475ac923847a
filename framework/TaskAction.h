#pragma once
#include "engine/core/Lifeline.h"

#include <functional>

namespace Spider::Helpers {

// One timed action of the ActionManager's queue.
struct TaskAction {
    std::function<void()> callAction;
    bool Finish = false;
    bool Start = false;
    float WaitTime = 0;
    // The object callAction reaches; once it is gone the action is skipped.
    engine::Lifeline owner;
};

}  // namespace Spider::Helpers
