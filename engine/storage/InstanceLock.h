#pragma once
#include <memory>
#include <string>

namespace engine {

// One running game per data folder: an exclusive flock on a file inside it,
// held for the life of this object and released by the kernel if we crash.
class InstanceLock {
public:
    static constexpr const char* kFileName = "spider.lock";

    struct Result {
        std::unique_ptr<InstanceLock> lock;  // null on failure
        std::string error;                   // a sentence for the player
    };

    static Result Acquire(const std::string& dataFolder);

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
