/*
 * Keeps a list of busy keys and, after each change, enables the event system exactly when the list
 * is empty. Keys are not counted: one appended twice is released by a single RemoveBusy.
 */
#include "ui_kit/HandSystemHelper.h"

#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace Tarnwick::Helpers {

void HandSystemHelper::Awake() { _EventSystem = &engine::EventSystem::Of(world()); }

void HandSystemHelper::AppendBusy(const std::string& key) {
    if (std::find(disable_busys.begin(), disable_busys.end(), key) == disable_busys.end())
        disable_busys.push_back(key);
    UpdateSystem();
}

void HandSystemHelper::RemoveBusy(const std::string& key) {
    std::erase(disable_busys, key);
    UpdateSystem();
}

void HandSystemHelper::ClearBusy() {
    disable_busys.clear();
    UpdateSystem();
}

void HandSystemHelper::UpdateSystem() {
    // Before Awake there is no event system to switch, so a key added that early takes effect only
    // at the next update.
    if (_EventSystem) _EventSystem->SetEnabled(disable_busys.empty());
}

void HandSystemHelper::OnDestroy() {
    if (!disable_busys.empty()) {
        disable_busys.clear();
        UpdateSystem();
    }
    SingletonBehaviour::OnDestroy();
}

}  // namespace Tarnwick::Helpers
