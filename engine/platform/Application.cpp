/*
 * Works out where the program and its shipped files lie, and joins those paths with the build's
 * constants into one set of facts. The facts are only returned here; they take effect once passed
 * to Configure. Quitting runs the installed handler once until Reset clears the flag.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/platform/BuildInfo.h"
#include "engine/storage/DataFolder.h"

#include <filesystem>
#include <unistd.h>

namespace engine {

std::string Application::ProgramFolder() {
    std::error_code ec;
    // This Linux link names the running executable, so the result does not depend on the working
    // directory.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return ".";
    return exe.parent_path().string();
}

std::string Application::ShippedFolder(const std::string& programFolder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(fs::path(programFolder) / BuildInfo::kPackRoot, ec)) return programFolder;
    // A program in /usr/bin looks in /usr/share/com.vospel.spider, which counts only if it holds
    // the pack root.
    const fs::path installed = fs::path(programFolder).parent_path() / "share" / BuildInfo::kIdentifier;
    if (fs::is_directory(installed / BuildInfo::kPackRoot, ec)) return installed.string();
    return programFolder;
}

ApplicationFacts Application::DesktopFacts(const std::string& dataDirOverride, const std::string& programFolder) {
    ApplicationFacts f;
    f.persistentDataPath = DataFolder::Resolve(dataDirOverride);
    f.streamingAssetsPath = ShippedFolder(programFolder);
    f.resourcesPath = f.streamingAssetsPath + "/Resources";
    f.productName = BuildInfo::kProductName;
    f.identifier = BuildInfo::kIdentifier;
    f.version = BuildInfo::kVersion;
    f.engineVersion = BuildInfo::kEngineVersion;
    f.platform = BuildInfo::kPlatformName;
    return f;
}

ApplicationFacts Application::DesktopFacts(const std::string& dataDirOverride) {
    return DesktopFacts(dataDirOverride, ProgramFolder());
}

void Application::Quit() {
    if (s_.quitRequested) return;
    // Set before the handler runs, so a handler that calls Quit again returns at once.
    s_.quitRequested = true;
    if (!s_.quit) {
        Log::Warning("Application::Quit: no quit path installed");
        return;
    }
    // Running a copy lets the handler replace s_.quit or call Reset without destroying the
    // function being executed.
    auto quit = s_.quit;
    quit();
}

}  // namespace engine
