/*
 * Makes a uniquely named temporary folder and deletes it with its contents on destruction.
 */
#include "app/ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace spider::app {

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

bool ScratchFolder::Make() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "spider-preview-XXXXXX").string();
    if (ec || !::mkdtemp(pattern.data())) return false;
    // Set after success alone, so the destructor removes no folder that was not made.
    path_ = pattern;
    return true;
}

}  // namespace spider::app
