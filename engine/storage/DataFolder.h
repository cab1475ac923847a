#pragma once
#include "engine/core/Result.h"

#include <string>

namespace engine {

// Where the player's data lives: the --data-dir folder when given, else
// $XDG_DATA_HOME/vospel-spider, else ~/.local/share/vospel-spider.
class DataFolder {
public:
    static constexpr const char* kFolderName = "vospel-spider";

    // Pure: the folder for an override and the two environment values.
    static std::string Resolve(const std::string& overrideDir, const char* xdgDataHome, const char* home);
    // The same from the process environment.
    static std::string Resolve(const std::string& overrideDir = "");

    // Creates the folder (owner-only when new); ErrorCode::Io when it cannot.
    static Result<> Ensure(const std::string& folder);
};

}  // namespace engine
