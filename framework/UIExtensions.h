#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {
class Canvas;
class Component;
class Text;
}  // namespace engine

namespace Tarnwick::Extensions {

// Null-safe setters of labels and components, a counting label and the
// position of a character on screen.
class UIExtensions {
public:
    static void SetContent(engine::Text* label, std::string text);
    static void SetEnabledSafe(engine::Component* component, bool enabled);
    // Counts linearly from start to last, writing the count with grouped
    // digits; a dead tween for no label.
    static engine::Tween DOText(engine::Text* label, std::int32_t start, std::int32_t last, float duration);
    static engine::Tween DOText(engine::Text* label, std::int64_t start, std::int64_t last, float duration);
    // World position of the centre of character index - 1 of the shown text
    // (markup left out). For an index outside the text, or a character drawn
    // as no glyph (a space, a cut line), the label's own origin.
    static engine::Vector3 GetPosAtText(engine::Canvas* canvas, engine::Text* label, int index);
};

}  // namespace Tarnwick::Extensions
