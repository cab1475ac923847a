#pragma once
#include "engine/platform/phone/SystemLanguage.h"

#include <string>

namespace engine {

struct DeviceFacts {
    std::string deviceUniqueIdentifier;  // a random GUID made once per data folder, never a hardware id
    std::string deviceModel = "Linux Desktop";
    int systemMemorySize = 0;  // megabytes
    SystemLanguage systemLanguage = SystemLanguage::English;
};

// Facts about the machine as the game asks for them.
class DeviceInfo {
public:
    static const std::string& deviceUniqueIdentifier() { return s_.deviceUniqueIdentifier; }
    static const std::string& deviceModel() { return s_.deviceModel; }
    static int systemMemorySize() { return s_.systemMemorySize; }
    static SystemLanguage systemLanguage() { return s_.systemLanguage; }

    static void Configure(DeviceFacts facts) { s_ = std::move(facts); }
    static const DeviceFacts& Facts() { return s_; }

    // The desktop's facts: memory from sysconf, language from the locale
    // variables, the device id from "<data folder>/device_id".
    static DeviceFacts DesktopFacts(const std::string& dataFolder);
    // Reads the folder's device id, making and storing a new one when it is
    // missing or damaged.
    static std::string DeviceIdFor(const std::string& dataFolder);
    static int SystemMemoryMegabytes();

    static constexpr const char* kDeviceIdFile = "device_id";

private:
    static inline DeviceFacts s_{};
};

}  // namespace engine
