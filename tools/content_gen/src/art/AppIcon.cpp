/*
 * Draws two fanned cards with cairo and writes them as desktop icons in five sizes and as one
 * 512-pixel loading logo. Draw does the shared work on a 256-unit canvas: a blurred shadow of both
 * outlines, then the back card, then the front card over it. Back and Front paint in a card's own
 * coordinates, from its top left corner, so Place has to set the position and tilt first.
 */
#include "art/AppIcon.h"

#include <cmath>
#include <string>

#include "art/CardArt.h"
#include "art/Fonts.h"
#include "art/Shapes.h"
#include "art/Surface.h"

namespace art {

namespace {

// Drawn on a 256-unit canvas, scaled to each size.
constexpr double kUnit = 256;
constexpr double kW = 118, kH = 166, kCorner = 13;
struct Placement { double cx, cy, degrees; };
constexpr Placement kBack{101, 132, -18};
constexpr Placement kFront{165, 116, 10};

// Cairo applies the last call to a point first: the card's middle goes to the origin, is turned
// there, and is then moved to cx, cy. Positive degrees turn clockwise on screen, as y runs down.
void Place(cairo_t* cr, const Placement& p) {
  cairo_translate(cr, p.cx, p.cy);
  cairo_rotate(cr, p.degrees * M_PI / 180);
  cairo_translate(cr, -kW / 2, -kH / 2);
}

void Outline(cairo_t* cr) { RoundedRect(cr, 0, 0, kW, kH, kCorner); }

void WebMedallion(cairo_t* cr, double cx, double cy, double r) {
  CirclePath(cr, cx, cy, r);
  SetSource(cr, Rgba::Hex(0x1B3F7E));
  cairo_fill_preserve(cr);
  SetSource(cr, Rgba::Hex(0xFFFFFF, 0.95));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 2.4);
  const int spokes = 8;
  for (int i = 0; i < spokes; ++i) {
    const double a = i * 2 * M_PI / spokes;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a) * r * 0.82, cy + std::sin(a) * r * 0.82);
  }
  for (double ring : {0.34, 0.62}) {
    // Runs to 8 inclusive, so the ninth point falls on the first and closes the ring.
    for (int i = 0; i <= spokes; ++i) {
      const double a = i * 2 * M_PI / spokes;
      const double x = cx + std::cos(a) * r * ring, y = cy + std::sin(a) * r * ring;
      if (i == 0) cairo_move_to(cr, x, y);
      else cairo_line_to(cr, x, y);
    }
  }
  cairo_stroke(cr);
}

void Back(cairo_t* cr) {
  Outline(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kH);
  AddStop(g, 0, Rgba::Hex(0x3470C4));
  AddStop(g, 1, Rgba::Hex(0x1B3F7E));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetSource(cr, Rgba::Hex(0x12305F));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  RoundedRect(cr, 9, 9, kW - 18, kH - 18, kCorner - 5);
  SetSource(cr, Rgba::Hex(0xFFFFFF, 0.85));
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // Off-centre, where the front card leaves the back in sight.
  WebMedallion(cr, kW * 0.36, kH * 0.44, 28);
}

void Front(cairo_t* cr) {
  Outline(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kH);
  AddStop(g, 0, Rgba::Hex(0xFFFFFF));
  AddStop(g, 1, Rgba::Hex(0xE9ECF0));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetSource(cr, Rgba::Hex(0x8A919C));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  SetSource(cr, Rgba::Hex(0x1C1E24));
  FitText(cr, "A", FontId::SansBold, 12, 11, 30, 32);
  SuitPath(cr, Suit::Spade, 20, 50, kW - 40, kH - 66);
  cairo_fill(cr);
}

void Draw(Surface& s) {
  cairo_t* cr = s.cr();
  const double scale = s.Width() / kUnit;
  // The shadow of both cards, soft and a little below them.
  {
    Surface shadow(s.Width(), s.Height());
    cairo_t* sc = shadow.cr();
    cairo_scale(sc, scale, scale);
    cairo_translate(sc, 0, 5);
    // The path is not part of what save and restore keep, so both outlines gather in it and one
    // fill gives an even shadow where the cards overlap.
    for (const auto& p : {kBack, kFront}) {
      cairo_save(sc);
      Place(sc, p);
      Outline(sc);
      cairo_restore(sc);
    }
    SetSource(sc, Rgba::Hex(0x000000, 0.45));
    cairo_fill(sc);
    // Blur works on pixels and not on canvas units, so the amount is scaled here: 0.875 at size
    // 32, 14 at 512.
    shadow.Blur(7 * scale);
    s.Paint(shadow, 0, 0);
  }
  cairo_save(cr);
  cairo_scale(cr, scale, scale);
  // Lets the back card's placement be undone, which would otherwise add to the front's.
  cairo_save(cr);
  Place(cr, kBack);
  Back(cr);
  cairo_restore(cr);
  Place(cr, kFront);
  Front(cr);
  cairo_restore(cr);
}

}  // namespace

void WriteAppIcons(const Output& out) {
  for (int size : {32, 48, 64, 128, 256}) {
    Surface s(size, size);
    Draw(s);
    s.WritePng(out.Root() + "/desktop/icon_" + std::to_string(size) + ".png");
  }
}

void WriteLoadingLogo(const Output& out) {
  Surface s(512, 512);
  Draw(s);
  out.Png(s, "local", "assets/builds/local/loading_logo.png");
}

}  // namespace art
