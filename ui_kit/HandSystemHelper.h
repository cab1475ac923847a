#pragma once
#include "framework/SingletonBehaviour.h"

#include <string>
#include <vector>

namespace engine {
class EventSystem;
}

namespace Tarnwick::Helpers {

// Switches the whole pointer input off while any busy key is held.
class HandSystemHelper : public SingletonBehaviour<HandSystemHelper> {
public:
    // Each key at most once.
    std::vector<std::string> disable_busys;
    engine::EventSystem* _EventSystem = nullptr;

    void Awake() override;

    void AppendBusy(const std::string& key);
    void RemoveBusy(const std::string& key);
    void ClearBusy();
    // Pointer input on exactly when no key is held.
    void UpdateSystem();

protected:
    // Gives the pointer back: no key of a helper that is gone can be released.
    void OnDestroy() override;
};

}  // namespace Tarnwick::Helpers
