#pragma once
#include "ui_kit/NumberUI.h"

namespace Tarnwick::UI::UIs {

// A booster's count with grouped thousands ("12,345" in English).
class LongNumberUI : public NumberUI {
public:
    void UpdateNumberUI(const BoosterConfig& booster_config) override;
};

}  // namespace Tarnwick::UI::UIs
