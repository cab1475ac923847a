/*
 * Sets an unreadable stored text aside and names both keys in the warning, so that the old text
 * can be found.
 */
#include "framework/SingletonData.h"

#include "engine/core/Log.h"

namespace Tarnwick::Helpers::detail {

void KeepUnreadableAside(const std::string& key) {
    const std::string aside = PlayerPrefsHelper::KeepAside(key);
    engine::Log::Warning("stored '" + key + "' does not read; a new one is used and the old text kept as '" + aside +
                         "'");
}

}  // namespace Tarnwick::Helpers::detail
