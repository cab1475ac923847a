/*
 * Takes an exclusive lock on a file in the data folder and ties it to an open descriptor, which
 * the returned object owns until its destructor unlocks and closes it.
 */
#include "engine/storage/InstanceLock.h"

#include "engine/storage/DataFolder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

Result<std::unique_ptr<InstanceLock>> InstanceLock::Acquire(const std::string& dataFolder) {
    if (auto folder = DataFolder::Ensure(dataFolder); !folder) return folder.error();
    std::string path = dataFolder + "/" + kFileName;
    // Opened without O_TRUNC, so a failed attempt leaves the holder's pid in place. O_CLOEXEC
    // keeps a program started later from inheriting the descriptor and, with it, the lock.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return Error{ErrorCode::Io, "cannot open the lock file " + path + ": " + std::strerror(errno)};
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK)
            return Error{ErrorCode::InUse, "another spider is already running with the data folder " + dataFolder};
        return Error{ErrorCode::Io, "cannot lock " + path + ": " + std::strerror(err)};
    }
    // The pid is only a hint for a person looking at the folder.
    std::string pid = std::to_string(::getpid()) + "\n";
    // Emptied first: writing "99" over a longer "12345" would leave old digits behind.
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] ssize_t n = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    return std::unique_ptr<InstanceLock>(new InstanceLock(fd, path));
}

// The file itself stays on disk, and the next Acquire opens it again.
InstanceLock::~InstanceLock() {
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
}

}  // namespace engine
