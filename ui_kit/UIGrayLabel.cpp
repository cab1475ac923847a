/*
 * Switches a label between two colours and two lists of shadows. Awake or SetGray runs
 * Initialized, which takes the element's own colour as the normal one unless Label is already
 * filled.
 */
#include "ui_kit/UIGrayLabel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/template/TemplateFields.h"
#include "engine/ui/canvas/Shadow.h"
#include "engine/ui/canvas/Text.h"

namespace Tarnwick::UI::UIs {

void UIGrayLabel::Register() {
    // Templates find the members by these strings, so renaming one breaks the templates that use
    // it.
    engine::ComponentRegistry::Global().Register<UIGrayLabel>(
        "UIGrayLabel", [](UIGrayLabel& c, engine::TemplateFields& f) {
            f.Ref<engine::Text>("Label", c.Label.get(), [&c](engine::Text* text) { c.Label = text; });
            f.Field("FontColor", c.FontColor);
            f.Field("gray_color", c.gray_color);
            f.Field("GrayShadows", c.GrayShadows);
            f.Field("NormalShadows", c.NormalShadows);
        });
}

void UIGrayLabel::Initialized() {
    if (Label) return;
    Label = GetComponent<engine::Text>();
    // Without a text element Label stays unset, and the next SetGray looks again.
    if (Label) FontColor = Label->color();
    ShowShadows(false);
}

void UIGrayLabel::SetGray(bool gray) {
    // Has to come before the colour changes, or grey could be kept as FontColor.
    Initialized();
    if (engine::Text* text = Label.get()) text->SetColor(gray ? gray_color : FontColor);
    ShowShadows(gray);
}

void UIGrayLabel::ShowShadows(bool gray) {
    for (const auto& shadow : GrayShadows)
        if (shadow) shadow->SetEnabled(gray);
    for (const auto& shadow : NormalShadows)
        if (shadow) shadow->SetEnabled(!gray);
}

}  // namespace Tarnwick::UI::UIs
