#pragma once
#include "engine/core/Color.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A piece of text in one style.
struct TextRun {
    std::u32string text;
    float size = 14;
    bool bold = false;
    Color color = Color::white();
};

// Splits text into styled runs. With rich text on, <b>...</b>,
// <color=#RRGGBB[AA]|name>...</color> and <size=N>...</size> change the style;
// anything else (unknown or unbalanced tags) stays literal text.
std::vector<TextRun> ParseTextMarkup(std::string_view utf8, bool richText, float size, bool bold, Color color);

}  // namespace engine
