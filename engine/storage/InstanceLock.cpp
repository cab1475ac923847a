#include "engine/storage/InstanceLock.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

InstanceLock::Result InstanceLock::Acquire(const std::string& dataFolder) {
    Result result;
    if (!DataFolder::Ensure(dataFolder)) {
        result.error = "cannot create the data folder " + dataFolder;
        return result;
    }
    std::string path = dataFolder + "/" + kFileName;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        result.error = "cannot open the lock file " + path + ": " + std::strerror(errno);
        Log::Error(result.error);
        return result;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            result.error = "another spider is already running with the data folder " + dataFolder;
        } else {
            result.error = "cannot lock " + path + ": " + std::strerror(err);
        }
        Log::Error(result.error);
        return result;
    }
    // The pid is only a hint for a person looking at the folder.
    std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] ssize_t n = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    result.lock.reset(new InstanceLock(fd, path));
    return result;
}

InstanceLock::~InstanceLock() {
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

}  // namespace engine
