#include "engine/storage/DataFolder.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace engine {

std::string DataFolder::Resolve(const std::string& overrideDir, const char* xdgDataHome, const char* home) {
    if (!overrideDir.empty()) return overrideDir;
    // The XDG rules ignore a relative value.
    if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/" + kFolderName;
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

bool DataFolder::Ensure(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder)) {
        Log::Error("cannot create the data folder " + folder + (ec ? ": " + ec.message() : ""));
        return false;
    }
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    return true;
}

}  // namespace engine
