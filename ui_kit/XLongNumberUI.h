#pragma once
#include "ui_kit/NumberUI.h"

namespace Tarnwick::UI::UIs {

// A booster's count as a multiplier: "x" and the grouped number ("x1,500").
class XLongNumberUI : public NumberUI {
public:
    void UpdateNumberUI(const BoosterConfig& booster_config) override;
};

}  // namespace Tarnwick::UI::UIs
