#pragma once
#include "framework/tasks/NormalTask.h"

#include <functional>
#include <memory>
#include <string>

namespace Tarnwick::Tasks {

// A task whose work is a routine of the caller's, run on the task.
class RequestTask : public NormalTask<std::shared_ptr<void>> {
public:
    using Completion = std::function<void(std::shared_ptr<void>)>;
    // Takes the completion (the task's Invoke; harmless once the task is
    // gone) and gives the routine that calls it.
    std::function<engine::Routine(Completion)> Request;

    // The live task of `path`, or a new one under `group`.
    static RequestTask* Create(const std::string& path, std::function<engine::Routine(Completion)> request,
                               const std::string& group);
    static RequestTask* Find(const std::string& path);

protected:
    void RunTask() override;
};

}  // namespace Tarnwick::Tasks
