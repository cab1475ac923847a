/*
 * Writes the key's table text into a label; one found by searching stays in the handle for later
 * refreshes.
 */
#include "ui_kit/LocalizationLabel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Text.h"

namespace Tarnwick::Localization {

void LocalizationLabel::Refresh() {
    if (!default_label) default_label = GetComponentInChildren<engine::Text>(true);
    if (engine::Text* label = default_label.get()) label->SetText(TableText());
}

}  // namespace Tarnwick::Localization
