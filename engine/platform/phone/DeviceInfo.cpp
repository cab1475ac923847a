/*
 * Collects the desktop's device facts: a stored random id, the physical memory and the
 * environment's language. DesktopFacts only returns them; the static getters show them once
 * Configure has been given the result.
 */
#include "engine/platform/phone/DeviceInfo.h"

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"

#include <unistd.h>

namespace engine {

int DeviceInfo::SystemMemoryMegabytes() {
    long pages = ::sysconf(_SC_PHYS_PAGES);
    long pageSize = ::sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widening before the multiplication avoids overflow where long has 32 bits; 2,097,152 pages
    // of 4096 bytes give 8192.
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

std::string DeviceInfo::DeviceIdFor(const std::string& dataFolder) {
    const std::string path = dataFolder + "/" + kDeviceIdFile;
    // A file that cannot be read counts as empty, which keeps the damage warning below quiet.
    std::string stored = Files::ReadText(path).value_or("");
    while (!stored.empty() && (stored.back() == '\n' || stored.back() == '\r' || stored.back() == ' ')) stored.pop_back();
    if (Guid::IsValid(stored)) return stored;
    if (!stored.empty()) Log::Warning("device id in " + path + " is damaged; making a new one");
    std::string id = Guid::NewGuid();
    if (auto kept = Files::ReplaceWhole(path, id + "\n"); !kept)
        Log::Warning(kept.error().message + "; the device id changes every run");
    return id;
}

DeviceFacts DeviceInfo::DesktopFacts(const std::string& dataFolder) {
    DeviceFacts f;
    f.deviceUniqueIdentifier = DeviceIdFor(dataFolder);
    f.systemMemorySize = SystemMemoryMegabytes();
    f.systemLanguage = LanguageFromEnvironment();
    return f;
}

}  // namespace engine
