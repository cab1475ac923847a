#pragma once
#include <cairo.h>
#include <string>

namespace art {

// The fonts the pictures use, loaded from the Debian font files so the output
// does not depend on the machine's font configuration.
enum class FontId { Sans, SansBold, SerifBold };

cairo_font_face_t* Font(FontId id);

// Ink box of a text at the current font settings.
struct Ink { double x, y, w, h; };
Ink MeasureInk(cairo_t* cr, const std::string& text);

// Draws text so that its ink fills the box's height (or width, when narrower),
// centred. A text wider than max_width_ratio of its height is squeezed.
void FitText(cairo_t* cr, const std::string& text, FontId font, double x, double y, double w, double h);

// Draws text at a font size, centred on (cx, cy) by its ink box.
void CenteredText(cairo_t* cr, const std::string& text, FontId font, double size, double cx, double cy);

}  // namespace art
