#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class Text;
}

namespace Tarnwick::UI::UIs {

// Draws the text element on its object in the fixed bold font. That face is
// Latin; letters it lacks (Chinese) come glyph by glyph from the current
// language's font, which it registers too.
class UIFontLabelBold : public engine::Component {
public:
    static constexpr const char* kFontName = "Assets/Builds/local/fonts/SourceHanSansKR-Bold.ttf";

    engine::Handle<engine::Text> text;

    void Refresh();
    void Awake() override { Refresh(); }
};

}  // namespace Tarnwick::UI::UIs
