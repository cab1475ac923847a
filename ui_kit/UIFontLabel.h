#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}

namespace Tarnwick::UI::UIs {

// Draws the text element on its object in the current language's font
// (the string table's "normal_font").
class UIFontLabel : public engine::Component {
public:
    engine::Handle<engine::Text> text;

    void Refresh();
    void Awake() override { Refresh(); }
};

}  // namespace Tarnwick::UI::UIs
