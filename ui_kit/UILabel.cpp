/*
 * Greys a label by changing its text colour and switching the effects on its object. SetGray calls
 * Initialized first, because the normal colour must be kept before grey overwrites it. The helpers
 * at the top pick each effect by its exact type.
 */
#include "ui_kit/UILabel.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/template/TemplateFields.h"
#include "engine/ui/canvas/BoxOutline.h"
#include "engine/ui/canvas/CircleOutline.h"
#include "engine/ui/canvas/Gradient.h"
#include "engine/ui/canvas/Outline.h"
#include "engine/ui/canvas/Shadow.h"
#include "engine/ui/canvas/Text.h"

#include <typeinfo>

namespace Tarnwick::UI::UIs {

namespace {

// The first component of exactly this kind (an outline is a shadow too, but
// each effect is switched as its own kind).
template <typename T>
T* OwnOfKind(const engine::GameObject& go) {
    for (const auto& c : go.components()) {
        engine::Component& component = *c;
        // typeid on the reference gives the object's real type, where dynamic_cast would also
        // accept derived kinds: with an Outline listed before a Shadow, the search for Shadow
        // passes the outline by. Equal types also make the static_cast valid.
        if (typeid(component) == typeid(T)) return static_cast<T*>(&component);
    }
    return nullptr;
}

template <typename T>
void SwitchEffect(const engine::GameObject& go, bool on) {
    if (T* effect = OwnOfKind<T>(go)) effect->SetEnabled(on);
}

}  // namespace

void UILabel::Register() {
    engine::ComponentRegistry::Global().Register<UILabel>("UILabel", [](UILabel& c, engine::TemplateFields& f) {
        f.Ref<engine::Text>("Label", c.Label.get(), [&c](engine::Text* text) { c.Label = text; });
        f.Field("font_default_color", c.font_default_color);
        f.Field("gray_color", c.gray_color);
    });
}

void UILabel::Initialized() {
    if (Label) return;
    Label = GetComponent<engine::Text>();
    // A label filled from a template never gets here, so its font_default_color is the template's.
    if (Label) font_default_color = Label->color();
}

void UILabel::SetGray(bool gray) {
    Initialized();
    if (engine::Text* text = Label.get()) text->SetColor(gray ? gray_color : font_default_color);
    const engine::GameObject& go = *gameObject();
    // Each kind needs its own call because the match is exact; switching Shadow alone would leave
    // an Outline on.
    SwitchEffect<engine::Gradient>(go, !gray);
    SwitchEffect<engine::CircleOutline>(go, !gray);
    SwitchEffect<engine::BoxOutline>(go, !gray);
    SwitchEffect<engine::Outline>(go, !gray);
    SwitchEffect<engine::Shadow>(go, !gray);
}

}  // namespace Tarnwick::UI::UIs
