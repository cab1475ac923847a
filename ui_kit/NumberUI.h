#pragma once
#include "engine/scene/Component.h"
#include "progression/BoosterConfig.h"

#include <string>

namespace Tarnwick::UI::UIs {

// A label that shows a booster's count.
class NumberUI : public engine::Component {
public:
    virtual void UpdateNumberUI(const BoosterConfig& booster_config) = 0;

protected:
    // Sets the first text element on its object or below; none, nothing.
    void Show(const std::string& text) const;
};

}  // namespace Tarnwick::UI::UIs
