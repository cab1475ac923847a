/*
 * Shows a booster's count behind an "x", narrowing it to 32 bits before the text conversion.
 */
#include "ui_kit/XLongNumberUI.h"

#include "framework/StringExtension.h"

namespace Tarnwick::UI::UIs {

void XLongNumberUI::UpdateNumberUI(const BoosterConfig& booster_config) {
    Show("x" + Extensions::StringExtension::ToLongString(static_cast<std::int32_t>(booster_config.number)));
}

}  // namespace Tarnwick::UI::UIs
