#include "services/AnalyticsHelper.h"

#include "engine/core/Guid.h"
#include "engine/core/Log.h"
#include "framework/MyStateManager.h"

namespace Tarnwick::Helpers {

std::string AnalyticsHelper::GetDataHashCode() {
    if (!Spider::MyStateManager::HasKey(DeviceIdOnceInstall)) {
        Spider::MyStateManager::SetString(DeviceIdOnceInstall, engine::Guid::NewGuid());
        // Kept in memory when the write fails; the next commit tries again.
        if (auto saved = Spider::MyStateManager::Save(); !saved)
            engine::Log::Warning("the install identifier was not saved: " + saved.error().message);
    }
    return Spider::MyStateManager::GetString(DeviceIdOnceInstall);
}

}  // namespace Tarnwick::Helpers
