#include "FuzzSupport.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace spider::fuzz {
namespace {

struct Scratch {
    std::string path;
    Scratch() {
        // Readers that save do fsync; in memory (tmpfs) that costs nothing, on a disk it is most of a run.
        std::error_code ec;
        std::string base = std::filesystem::is_directory("/dev/shm", ec) && access("/dev/shm", W_OK) == 0
                               ? std::string("/dev/shm")
                               : std::filesystem::temp_directory_path(ec).string();
        std::string pattern = (base.empty() ? std::string("/tmp") : base) + "/spider-fuzz-XXXXXX";
        if (!mkdtemp(pattern.data())) Fail("mkdtemp", __FILE__, __LINE__);
        path = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

}  // namespace

const std::string& ScratchFolder() {
    static const Scratch scratch;
    return scratch.path;
}

}  // namespace spider::fuzz
