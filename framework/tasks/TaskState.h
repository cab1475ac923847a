/*
 * Where a task stands; Reload takes it from Completed to Ready.
 */
#pragma once

namespace Tarnwick::Tasks {

enum class TaskState { Ready = 0, Running = 1, Completed = 2 };

}  // namespace Tarnwick::Tasks
