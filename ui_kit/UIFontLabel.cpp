/*
 * Finds the text element once and gives it the current language's font; without a text element
 * Refresh does nothing.
 */
#include "ui_kit/UIFontLabel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Text.h"
#include "ui_kit/LanguageFonts.h"

namespace Tarnwick::UI::UIs {

void UIFontLabel::Refresh() {
    if (!text) text = GetComponent<engine::Text>();
    if (engine::Text* label = text.get()) Localization::LanguageFonts::Apply(*label, Localization::LanguageFonts::Current());
}

}  // namespace Tarnwick::UI::UIs
