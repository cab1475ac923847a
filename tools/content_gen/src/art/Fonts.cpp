/*
 * Loads font faces on first use and draws text as filled outlines placed by their ink rather than
 * by the baseline. Both drawing functions select a face and size, measure with MeasureInk, add the
 * glyph outlines as a path and fill it. They fill with the current source, so the caller sets the
 * colour first.
 */
#include "art/Fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <stdexcept>

namespace art {

namespace {

const char* FontFile(FontId id) {
  switch (id) {
    case FontId::Sans: return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    case FontId::SansBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    case FontId::SerifBold: return "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
  }
  return "";
}

FT_Library Library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) throw std::runtime_error("FreeType init failed");
    return l;
  }();
  return lib;
}

}  // namespace

// The table keeps each face for the whole run, so callers must not destroy it. The FreeType face
// has to stay open as long as the cairo face uses it.
cairo_font_face_t* Font(FontId id) {
  static cairo_font_face_t* faces[3] = {nullptr, nullptr, nullptr};
  auto& face = faces[static_cast<int>(id)];
  if (!face) {
    FT_Face ft = nullptr;
    if (FT_New_Face(Library(), FontFile(id), 0, &ft) != 0)
      throw std::runtime_error(std::string("cannot load font ") + FontFile(id));
    face = cairo_ft_font_face_create_for_ft_face(ft, 0);
  }
  return face;
}

Ink MeasureInk(cairo_t* cr, const std::string& text) {
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  return {e.x_bearing, e.y_bearing, e.width, e.height};
}

void FitText(cairo_t* cr, const std::string& text, FontId font, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_set_font_face(cr, Font(font));
  cairo_set_font_size(cr, 100);
  const Ink ink = MeasureInk(cr, text);
  // Ink of 200 x 50 in a box of 100 x 50 gives sy = 1 and sx = 0.5, so wide text is squeezed
  // sideways at full height; narrow text keeps its proportions.
  const double sy = h / ink.h;
  const double sx = std::min(sy, w / ink.w);
  cairo_translate(cr, x + (w - ink.w * sx) / 2 - ink.x * sx, y + (h - ink.h * sy) / 2 - ink.y * sy);
  cairo_scale(cr, sx, sy);
  cairo_move_to(cr, 0, 0);
  cairo_text_path(cr, text.c_str());
  // Restoring resets the font and transform but not the path, which is still there to fill.
  cairo_restore(cr);
  cairo_fill(cr);
}

void CenteredText(cairo_t* cr, const std::string& text, FontId font, double size, double cx, double cy) {
  cairo_save(cr);
  cairo_set_font_face(cr, Font(font));
  cairo_set_font_size(cr, size);
  const Ink ink = MeasureInk(cr, text);
  cairo_move_to(cr, cx - ink.w / 2 - ink.x, cy - ink.h / 2 - ink.y);
  cairo_text_path(cr, text.c_str());
  cairo_restore(cr);
  cairo_fill(cr);
}

}  // namespace art
