#pragma once
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class Toggle;

// At most one of its toggles is on; with allowSwitchOff false, exactly one
// stays on once any is.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool v) { allowSwitchOff_ = v; }

    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    // Turns every other toggle off.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Whether turning this one off is allowed.
    bool CanTurnOff(const Toggle* toggle) const;

    void Start() override;

private:
    bool allowSwitchOff_ = false;
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
