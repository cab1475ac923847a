/*
 * Formats a booster's count with grouped digits, converted to a 32-bit integer first.
 */
#include "ui_kit/LongNumberUI.h"

#include "framework/StringExtension.h"

namespace Tarnwick::UI::UIs {

void LongNumberUI::UpdateNumberUI(const BoosterConfig& booster_config) {
    Show(Extensions::StringExtension::ToLongString(static_cast<std::int32_t>(booster_config.number)));
}

}  // namespace Tarnwick::UI::UIs
