/*
 * Gives the text element a fixed font.
 */
#include "ui_kit/UIFontLabelBold.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Text.h"
#include "ui_kit/LanguageFonts.h"

namespace Tarnwick::UI::UIs {

void UIFontLabelBold::Refresh() {
    if (!text) text = GetComponent<engine::Text>();
    engine::Text* label = text.get();
    if (!label) return;
    // Current() is read on each Refresh, so a call after a language change registers the new
    // language's font.
    Localization::LanguageFonts::Register(world(), Localization::LanguageFonts::Current());
    Localization::LanguageFonts::Apply(*label, kFontName);
}

}  // namespace Tarnwick::UI::UIs
