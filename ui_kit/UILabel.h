#pragma once
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}

namespace Tarnwick::UI::UIs {

// A label that can be greyed out: its text takes the grey colour and the
// text effects on its object (gradient, circle and box outlines, outline,
// shadow) are switched off.
class UILabel : public engine::Component {
public:
    // The component type templates name.
    static void Register();

    engine::Handle<engine::Text> Label;
    engine::Color font_default_color;
    engine::Color gray_color{0.5f, 0.5f, 0.5f, 1};

    void Awake() override { Initialized(); }
    // Finds the text element on its object and keeps its colour, only while
    // Label is unset (a template's own Label keeps its template colour).
    void Initialized();
    void SetGray(bool gray);
};

}  // namespace Tarnwick::UI::UIs
