#pragma once
#include "framework/SingletonBehaviour.h"

#include <string>

namespace Tarnwick::Helpers {

// The analytics hooks' service; what it does in this build is keep the
// per-install identifier the content download sends along.
class AnalyticsHelper : public SingletonBehaviour<AnalyticsHelper> {
public:
    static constexpr const char* DeviceIdOnceInstall = "_DeviceId_OnceInstall";

    // A random GUID text made on first use, stored under DeviceIdOnceInstall
    // and committed at once; the same text for the life of the install.
    static std::string GetDataHashCode();
};

}  // namespace Tarnwick::Helpers
