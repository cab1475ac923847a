#pragma once
#include "engine/core/Event.h"

namespace Tarnwick::Tasks {

class BaseTask;

// A task's report: the task and its result; listeners run in the order added.
template <typename T>
class TaskChanged : public engine::Event<BaseTask*, const T&> {};

}  // namespace Tarnwick::Tasks
