#include "FuzzSupport.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace spider::fuzz {
namespace {

struct Scratch {
    std::string path;
    Scratch() {
        std::error_code ec;
        const auto base = std::filesystem::temp_directory_path(ec);
        std::string pattern = (ec ? std::string("/tmp") : base.string()) + "/spider-fuzz-XXXXXX";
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
