/*
 * Writes a booster label's text, leaving an object that has no text element unchanged.
 */
#include "ui_kit/NumberUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Text.h"

namespace Tarnwick::UI::UIs {

void NumberUI::Show(const std::string& text) const {
    if (auto* label = GetComponentInChildren<engine::Text>()) label->SetText(text);
}

}  // namespace Tarnwick::UI::UIs
