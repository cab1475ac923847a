#pragma once
#include "engine/core/Result.h"

#include <memory>
#include <string>

namespace engine {

// One running game per data folder: an exclusive flock on a file inside it,
// held for the life of this object and released by the kernel if we crash.
class InstanceLock {
public:
    static constexpr const char* kFileName = "spider.lock";

    // Creates the folder and locks it. ErrorCode::InUse when another game
    // holds it, Io when the folder or the lock file cannot be made.
    static Result<std::unique_ptr<InstanceLock>> Acquire(const std::string& dataFolder);

    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    const std::string& Path() const { return path_; }

private:
    InstanceLock(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    int fd_;
    std::string path_;
};

}  // namespace engine
