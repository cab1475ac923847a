#pragma once
#include "engine/core/Result.h"

#include <memory>
#include <string>

namespace engine {

class Platform;

struct DesktopOptions {
    std::string dataDir;        // --data-dir, or "" for the default folder
    bool adsNone = false;       // --ads none: every ad load fails (no fill)
    bool offline = false;       // no web requests at all
    bool autoCloseAds = false;  // headless runs: press an ad's close button as soon as it shows
    std::string programFolder;  // where the shipped files are; "" for the executable's folder
};

// Puts the desktop's platform set together. It sits above platform/ because
// it picks the concrete parts from every folder: the web client, the data
// folder and its lock, the house ads, the reminders file.
class DesktopPlatform {
public:
    // Resolves and creates the data folder, takes its single-instance lock,
    // configures Application and DeviceInfo, opens the stored settings and the
    // reminders file. Fails as InstanceLock::Acquire does: InUse when another
    // game runs on the folder, Io when it cannot be made.
    static Result<std::unique_ptr<Platform>> Create(const DesktopOptions& options);
};

}  // namespace engine
