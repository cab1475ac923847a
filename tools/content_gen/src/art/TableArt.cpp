/*
 * Paints the table backgrounds at full screen size, derives a small preview from each, and adds
 * two notice icons. Each background is built in layers on one cairo context: a gradient that
 * covers the surface, in some cases a faint line pattern, then a darkening towards the corners, so
 * the order of the calls decides what shows. The preview is scaled from the surface still in
 * memory and gets its sample cards afterwards. The PNG of background 1 is also read back by the
 * skin thumbnails, so this step has to run before WriteThemeArt.
 */
#include "art/TableArt.h"

#include <cmath>
#include <string>

#include "art/CardArt.h"
#include "art/Shapes.h"
#include "art/Surface.h"

namespace art {

// Backgrounds are numbered from 1. DrawBackground has cases for 1 to 3 and its default serves 4,
// so a higher count without a new case would repeat the slate picture.
int TableBackgroundCount() { return 4; }

namespace {

// The gradient runs from radius 60 to 0.72 * 1920 = 1382. With the default centre at y = 806 the
// farthest corner is about 1238 away, so the corners come close to the edge colour without quite
// reaching it.
void Radial(cairo_t* cr, const Rgba& centre, const Rgba& edge, double cy_frac = 0.42) {
  cairo_pattern_t* g = cairo_pattern_create_radial(kScreenW / 2.0, kScreenH * cy_frac, 60, kScreenW / 2.0,
                                                   kScreenH * cy_frac, kScreenH * 0.72);
  AddStop(g, 0, centre);
  AddStop(g, 1, edge);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
}

void Vertical(cairo_t* cr, const Rgba& top, const Rgba& bottom) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kScreenH);
  AddStop(g, 0, top);
  AddStop(g, 1, bottom);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
}

// Darkening starts at radius 672, beyond the 540 to the left and right edges, so the middle of the
// screen stays untouched. A corner is about 1101 from the centre, roughly halfway along the ramp,
// so strength 0.35 gives about 0.18 there.
void Vignette(cairo_t* cr, double strength) {
  cairo_pattern_t* g = cairo_pattern_create_radial(kScreenW / 2.0, kScreenH / 2.0, kScreenH * 0.35,
                                                   kScreenW / 2.0, kScreenH / 2.0, kScreenH * 0.78);
  AddStop(g, 0, Rgba::Hex(0x000000, 0));
  AddStop(g, 1, Rgba::Hex(0x000000, strength));
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
}

void Web(cairo_t* cr, double cx, double cy, double r, double alpha) {
  SetSource(cr, Rgba::Hex(0xFFFFFF, alpha));
  cairo_set_line_width(cr, 2.5);
  const int spokes = 12;
  for (int i = 0; i < spokes; ++i) {
    const double a = i * 2 * M_PI / spokes;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
  }
  // All spokes go into one stroke, so the translucent white does not add up where they meet in the
  // centre.
  cairo_stroke(cr);
  for (int ring = 1; ring <= 7; ++ring) {
    // Dividing by 7.5 keeps the last ring at 7 / 7.5 of r, about 523 for r = 560, so the spokes
    // stick out past it.
    const double rr = r * ring / 7.5;
    // Runs to i == spokes to come back to the first spoke and close the ring. Both control points
    // sit halfway between two spokes at 0.9 of the radius, which makes each thread sag inwards.
    for (int i = 0; i <= spokes; ++i) {
      const double a = i * 2 * M_PI / spokes, am = (i - 0.5) * 2 * M_PI / spokes;
      const double px = cx + std::cos(a) * rr, py = cy + std::sin(a) * rr;
      if (i == 0) cairo_move_to(cr, px, py);
      else
        cairo_curve_to(cr, cx + std::cos(am) * rr * 0.9, cy + std::sin(am) * rr * 0.9,
                       cx + std::cos(am) * rr * 0.9, cy + std::sin(am) * rr * 0.9, px, py);
    }
    cairo_stroke(cr);
  }
}

void DrawBackground(cairo_t* cr, int n) {
  switch (n) {
    case 1:  // felt green
      Radial(cr, Rgba::Hex(0x2E8656), Rgba::Hex(0x11452A));
      Vignette(cr, 0.35);
      break;
    case 2: {  // deep ocean with slow waves
      Vertical(cr, Rgba::Hex(0x1E6A9A), Rgba::Hex(0x0A2845));
      SetSource(cr, Rgba::Hex(0xFFFFFF, 0.045));
      cairo_set_line_width(cr, 6);
      // Nine lines from y = 260 to 1860. The 0.9 phase step keeps neighbours from running
      // parallel, and starting and ending 40 px off screen hides the line ends.
      for (int k = 0; k < 9; ++k) {
        const double y0 = 260 + k * 200;
        cairo_move_to(cr, -40, y0);
        for (double x = -40; x <= kScreenW + 40; x += 20)
          cairo_line_to(cr, x, y0 + std::sin(x / 170.0 + k * 0.9) * 38);
        cairo_stroke(cr);
      }
      Vignette(cr, 0.3);
      break;
    }
    case 3: {  // wine red with a faint lattice
      Radial(cr, Rgba::Hex(0x84325E), Rgba::Hex(0x2B0D22));
      SetSource(cr, Rgba::Hex(0xFFFFFF, 0.035));
      cairo_set_line_width(cr, 3);
      // Starting a full screen height to the left lets diagonals that enter through the left edge
      // be drawn too. One stroke for the whole lattice keeps the crossings as faint as the lines.
      for (double d = -kScreenH; d < kScreenW + kScreenH; d += 120) {
        cairo_move_to(cr, d, 0); cairo_line_to(cr, d + kScreenH, kScreenH);
        cairo_move_to(cr, d, kScreenH); cairo_line_to(cr, d + kScreenH, 0);
      }
      cairo_stroke(cr);
      Vignette(cr, 0.35);
      break;
    }
    default: {  // night slate with a web in the corner
      Radial(cr, Rgba::Hex(0x3C4656), Rgba::Hex(0x141820), 0.36);
      Web(cr, kScreenW - 60, 120, 560, 0.05);
      Web(cr, 40, kScreenH - 80, 380, 0.035);
      Vignette(cr, 0.3);
      break;
    }
  }
}

void MiniCards(cairo_t* cr, double scale) {
  // A hint of the table on the thumbnail: ten dealt columns and the stock.
  auto card = [&](double x, double y, bool face) {
    RoundedRect(cr, x * scale, y * scale, 96 * scale, 136 * scale, 9 * scale);
    SetSource(cr, face ? Rgba::Hex(0xFFFFFF, 0.95) : Rgba::Hex(0x3D6FC0, 0.95));
    cairo_fill_preserve(cr);
    SetSource(cr, Rgba::Hex(0xFFFFFF, 0.9));
    cairo_set_line_width(cr, 6 * scale);
    cairo_stroke(cr);
  };
  // Columns are 106 apart, so the last card ends at 12 + 9 * 106 + 96 = 1062, inside the 1080
  // width. Four columns of six and six of five make 54 cards; drawing downwards lets each cover
  // the one before, and the last lies face up.
  for (int c = 0; c < 10; ++c) {
    const int n = c < 4 ? 6 : 5;
    for (int k = 0; k < n; ++k) card(12 + c * 106, 330 + k * 30, k == n - 1);
  }
  for (int k = 0; k < 5; ++k) card(900 - k * 22, 1640, false);
}

void Icon(const Output& out, const std::string& name, bool daily) {
  Surface s(80, 80);
  cairo_t* cr = s.cr();
  if (daily) {
    // A calendar page with a star.
    RoundedRect(cr, 8, 12, 64, 60, 10);
    SetSource(cr, Rgba::Hex(0xFFFFFF));
    cairo_fill(cr);
    // The clip gives the red strip the page's rounded top corners. It has to be lifted again
    // before the binder rings, which start at y = 6, above the page.
    cairo_save(cr);
    RoundedRect(cr, 8, 12, 64, 60, 10);
    cairo_clip(cr);
    cairo_rectangle(cr, 8, 12, 64, 18);
    SetSource(cr, Rgba::Hex(0xE5484D));
    cairo_fill(cr);
    cairo_restore(cr);
    for (double x : {24.0, 56.0}) {
      RoundedRect(cr, x - 3, 6, 6, 14, 3);
      SetSource(cr, Rgba::Hex(0x4A3B36));
      cairo_fill(cr);
    }
    StarPath(cr, 40, 52, 15, 6.5, 5);
    SetSource(cr, Rgba::Hex(0xF5B829));
    cairo_fill(cr);
  } else {
    // Two fanned cards.
    const double angles[] = {-0.28, 0.2};
    // Both cards turn about (40, 46): the spade leans left and the heart, drawn second, leans
    // right and covers part of it.
    for (int i = 0; i < 2; ++i) {
      cairo_save(cr);
      cairo_translate(cr, 40, 46);
      cairo_rotate(cr, angles[i]);
      RoundedRect(cr, -17, -26, 34, 48, 5);
      SetSource(cr, Rgba::Hex(0xFFFFFF));
      cairo_fill_preserve(cr);
      SetSource(cr, Rgba::Hex(0x9AA3AE));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      SuitPath(cr, i ? Suit::Heart : Suit::Spade, -10, -14, 20, 20);
      SetSource(cr, i ? Rgba::Hex(0xD0232E) : Rgba::Hex(0x1C1E24));
      cairo_fill(cr);
      cairo_restore(cr);
    }
  }
  out.Png(s, kCommonPack, std::string(kCommonTextures) + name);
}

}  // namespace

void WriteTableArt(const Output& out) {
  for (int n = 1; n <= TableBackgroundCount(); ++n) {
    const std::string stem = std::to_string(n) + ".png";
    Surface bg(kScreenW, kScreenH);
    DrawBackground(bg.cr(), n);
    out.Png(bg, "play_backgrounds_" + std::to_string(n), "assets/builds/themes/play_backgrounds/" + stem);
    Surface th(kThumbW, kThumbH);
    // 180 / 1080 and 320 / 1920 are both 1/6, so one factor fits both axes. Thumbnail sizes with
    // another aspect ratio would leave a gap or cut the picture.
    th.Paint(bg, 0, 0, static_cast<double>(kThumbW) / kScreenW);
    MiniCards(th.cr(), static_cast<double>(kThumbW) / kScreenW);
    out.Png(th, "play_backgrounds_thumbnail_" + std::to_string(n),
            "assets/builds/themes/play_backgrounds_thumbnail/" + stem);
  }
  Icon(out, "icon_daily.png", true);
  Icon(out, "icon_deal.png", false);
}

}  // namespace art
