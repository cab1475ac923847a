/*
 * Folds doubled braces in the table text and hands the result to the arc label.
 */
#include "ui_kit/LocalizationRoundLabel.h"

#include "engine/scene/GameObject.h"

namespace Tarnwick::Localization {

void LocalizationRoundLabel::Refresh() {
    if (!default_label) default_label = GetComponentInChildren<UI::UIs::UIRoundLabel>(true);
    if (auto* label = default_label.get()) label->SetContent(WithoutArguments(TableText()));
}

std::string LocalizationRoundLabel::WithoutArguments(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        const bool brace = text[i] == '{' || text[i] == '}';
        // Steps over the twin of the brace just copied: "{{0}}" becomes "{0}", and "{{{" becomes
        // "{{", as the third brace has no partner.
        if (brace && i + 1 < text.size() && text[i + 1] == text[i]) ++i;
    }
    return out;
}

}  // namespace Tarnwick::Localization
