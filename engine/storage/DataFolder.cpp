/*
 * Picks the path of the data folder from the first usable source, and creates that folder when it
 * is missing.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace engine {

// The override is returned as it stands, without kFolderName added. With xdgDataHome "data" and
// home "/home/a", the relative value is passed over and the result is
// "/home/a/.local/share/vospel-spider".
std::string DataFolder::Resolve(const std::string& overrideDir, const char* xdgDataHome, const char* home) {
    if (!overrideDir.empty()) return overrideDir;
    // The XDG rules ignore a relative value.
    if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/" + kFolderName;
    // An unset or empty home falls back to the user's password entry, then to the current folder.
    std::string base = home && home[0] ? home : "";
    if (base.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) base = pw->pw_dir;
    }
    if (base.empty()) base = ".";
    return base + "/.local/share/" + kFolderName;
}

std::string DataFolder::Resolve(const std::string& overrideDir) {
    return Resolve(overrideDir, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

Result<> DataFolder::Ensure(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return {};
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder))
        return Error{ErrorCode::Io, "cannot create the data folder " + folder + (ec ? ": " + ec.message() : "")};
    // Reached only when the folder was not there at the start; an existing one keeps its
    // permissions.
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    return {};
}

}  // namespace engine
