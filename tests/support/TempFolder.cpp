/*
 * mkdtemp creates the folder on construction; the destructor deletes its tree, ignoring errors.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace spider::test {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "spider-test-XXXXXX").string();
    // Overwrites the X's in place, so pattern then holds the real path.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // Without owner access to the top folder, remove_all could not empty it.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

}  // namespace spider::test
