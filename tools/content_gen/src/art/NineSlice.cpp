/*
 * Draws PNG files, either stretched in nine parts or scaled as a whole. DrawSliced takes the
 * border widths from the sidecar through ReadBorder, cuts source and target into a 3 x 3 grid and
 * paints each cell under its own clip and scale. Pictures are read from disk on each call.
 */
#include "art/NineSlice.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace art {

namespace {

// Reads the four numbers of "border":[l,b,r,t] without a JSON library.
void ReadBorder(const std::string& meta, double b[4]) {
  std::ifstream f(meta);
  if (!f) throw std::runtime_error("no slice sidecar " + meta);
  std::stringstream ss;
  ss << f.rdbuf();
  const std::string text = ss.str();
  // The first "border" key counts, and the numbers are read from the next bracket after it.
  const auto at = text.find("\"border\"");
  if (at == std::string::npos ||
      std::sscanf(text.c_str() + text.find('[', at), "[%lf,%lf,%lf,%lf]", &b[0], &b[1], &b[2], &b[3]) != 4)
    throw std::runtime_error("bad slice sidecar " + meta);
}

}  // namespace

void DrawSliced(cairo_t* cr, const std::string& png, double x, double y, double w, double h) {
  double b[4];
  ReadBorder(png + ".meta.json", b);
  const double L = b[0], B = b[1], R = b[2], T = b[3];
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  const double sw = cairo_image_surface_get_width(s), sh = cairo_image_surface_get_height(s);
  // The sidecar lists the bottom before the top, but y grows downwards, so T comes first here.
  // With L = R = 20, a picture 100 wide drawn at 300 keeps its 20-wide sides and stretches the
  // middle from 60 to 260.
  const double sx[4] = {0, L, sw - R, sw}, sy[4] = {0, T, sh - B, sh};
  const double dx[4] = {x, x + L, x + w - R, x + w}, dy[4] = {y, y + T, y + h - B, y + h};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const double srcw = sx[i + 1] - sx[i], srch = sy[j + 1] - sy[j];
      const double dstw = dx[i + 1] - dx[i], dsth = dy[j + 1] - dy[j];
      // A zero border makes an empty row or column, which would otherwise lead to a division by
      // zero below.
      if (srcw <= 0 || srch <= 0 || dstw <= 0 || dsth <= 0) continue;
      cairo_save(cr);
      cairo_rectangle(cr, dx[i], dy[j], dstw, dsth);
      cairo_clip(cr);
      cairo_translate(cr, dx[i], dy[j]);
      cairo_scale(cr, dstw / srcw, dsth / srch);
      // Shifts the picture so that this cell's source corner lands on the translated origin.
      cairo_set_source_surface(cr, s, -sx[i], -sy[j]);
      // Without padding, scaled cells would blend with transparency along the picture's outer
      // edge.
      cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
      cairo_paint(cr);
      cairo_restore(cr);
    }
  cairo_surface_destroy(s);
}

void DrawPicture(cairo_t* cr, const std::string& png, double x, double y, double scale) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(s);
}

}  // namespace art
