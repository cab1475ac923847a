/*
 * Writes the files for the table skins and the win animations. Each skin takes its colours from
 * one SkinLook, used for the bar, the button plate and a preview put together from both. That
 * preview loads table background 1 and three bar icons from the output folders, so WriteTableArt
 * and WriteUiKit have to run first. Each animation is sampled once into a closed list of points,
 * which goes both to the path file and to the thumbnail, so the picture shows the curve that is
 * stored.
 */
#include "art/ThemeArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <fstream>
#include <sstream>

#include "art/Palette.h"
#include "art/Shapes.h"
#include "art/Surface.h"
#include "art/TableArt.h"

namespace art {

// Ids of both kinds start at 1, and the last of each is served by a default branch, in LookFor and
// AnimationPath. Raising a count without adding a case repeats that last look or path.
int SkinGroupCount() { return 3; }
int AnimationCount() { return 4; }

namespace {

// The two bar colours form the vertical gradient, edge draws the rims of bar and plate, and button
// fills the plate. Their alpha values matter, since the table is meant to show through.
struct SkinLook { Rgba bar_top, bar_bottom, edge, button; };

SkinLook LookFor(int group) {
  switch (group) {
    case 1: return {Rgba::Hex(0x0E141B, 0.55), Rgba::Hex(0x0E141B, 0.72), Rgba::Hex(0xFFFFFF, 0.18),
                    Rgba::Hex(0xFFFFFF, 0.12)};
    case 2: return {Rgba::Hex(0x1F6C9C, 0.92), Rgba::Hex(0x103A5C, 0.95), Rgba::Hex(0x8FDBFF, 0.6),
                    Rgba::Hex(0x8FDBFF, 0.22)};
    default: return {Rgba::Hex(0x8A3442, 0.92), Rgba::Hex(0x4C1526, 0.95), Rgba::Hex(0xFFC170, 0.65),
                     Rgba::Hex(0xFFC170, 0.22)};
  }
}

std::string SkinDir(int g) {
  return "assets/builds/themes/play_theme_skins/theme_skins_" + std::to_string(g) + "/";
}

// The rectangle is r taller than the bar, so its lower corners fall outside and only the top looks
// rounded: with h = 160 and r = 36 it ends at 196. The bar therefore has to sit on the bottom edge
// of its surface, or the extra r would show.
void BarBackground(cairo_t* cr, const SkinLook& look, double w, double h, double r) {
  RoundedRect(cr, 0, 0, w, h + r, r);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  AddStop(g, 0, look.bar_top);
  AddStop(g, 1, look.bar_bottom);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // The rim follows just the straight part between the corners. Centred on y = 1.5 and 3 wide, it
  // fills rows 0 to 3 without being cut.
  cairo_move_to(cr, r, 1.5);
  cairo_line_to(cr, w - r, 1.5);
  SetSource(cr, look.edge);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void Skin(const Output& out, int g) {
  const SkinLook look = LookFor(g);
  const std::string pack = "theme_skins_" + std::to_string(g);
  {
    // The bottom bar's background, sliced across the screen width.
    Surface s(120, 160);
    BarBackground(s.cr(), look, 120, 160, 36);
    out.Png(s, pack, SkinDir(g) + "bottom_bar.png");
    // Each border is larger than the corner radius of 36, so the rounded corners stay out of the
    // stretched middle.
    out.Meta(pack, SkinDir(g) + "bottom_bar.png", {40, 40, 40, 48});
  }
  {
    // A round plate behind each bar button.
    Surface s(112, 112);
    CirclePath(s.cr(), 56, 56, 52);
    SetSource(s.cr(), look.button);
    cairo_fill_preserve(s.cr());
    // The plate's rim is softer than the bar's: an edge alpha of 0.6 becomes 0.42.
    SetSource(s.cr(), look.edge.WithAlpha(look.edge.a * 0.7));
    cairo_set_line_width(s.cr(), 2.5);
    cairo_stroke(s.cr());
    out.Png(s, pack, SkinDir(g) + "button.png");
  }
  {
    // The tab's thumbnail: the table with a large sample of the skin's bar.
    Surface th(kThumbW, kThumbH);
    cairo_t* cr = th.cr();
    // The file must exist by now. For a missing PNG cairo returns an error surface, and using that
    // as a source puts the context in an error state in which later drawing is ignored.
    cairo_surface_t* table = cairo_image_surface_create_from_png(
        out.PackPath("play_backgrounds_1", "assets/builds/themes/play_backgrounds/1.png").c_str());
    cairo_save(cr);
    cairo_scale(cr, static_cast<double>(kThumbW) / kScreenW, static_cast<double>(kThumbH) / kScreenH);
    cairo_set_source_surface(cr, table, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(table);
    cairo_save(cr);
    // BarBackground draws from the origin, so the origin moves to y = 200 and the 120 px bar ends
    // exactly at the bottom of the thumbnail.
    cairo_translate(cr, 0, kThumbH - 120);
    BarBackground(cr, look, kThumbW, 120, 22);
    cairo_restore(cr);
    const char* icons[] = {"bar_themes.png", "bar_hint.png", "bar_undo.png"};
    // Plates are centred at x = 32, 90 and 148 with radius 25, which leaves 8 px between them and
    // keeps the last inside the 180 px width.
    for (int i = 0; i < 3; ++i) {
      const double cx = 32 + i * 58, cy = kThumbH - 60;
      CirclePath(cr, cx, cy, 25);
      // The plate is twice as opaque as in the real button picture, so it stays visible at this
      // size: 0.22 becomes 0.44. The cap at 1 matters for a skin whose button alpha is above 0.5.
      SetSource(cr, look.button.WithAlpha(std::min(1.0, look.button.a * 2)));
      cairo_fill_preserve(cr);
      SetSource(cr, look.edge);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      cairo_surface_t* icon = cairo_image_surface_create_from_png(
          out.PackPath("common", std::string("assets/builds/common/ui/") + icons[i]).c_str());
      cairo_save(cr);
      cairo_translate(cr, cx - 19, cy - 19);
      // Bar icons are 96 px wide; at 38 px the offset of 19 above centres them on the plate.
      cairo_scale(cr, 38.0 / 96, 38.0 / 96);
      cairo_set_source_surface(cr, icon, 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
      cairo_surface_destroy(icon);
    }
    out.Png(th, pack, SkinDir(g) + "theme_skin.png");
  }
  {
    // The skin's table effect template; the plain skin shows none.
    const std::string path = out.PackPath(pack, SkinDir(g) + "skins_" + std::to_string(g) + ".prefab");
    // An ofstream does not create folders, so they have to be there before it opens the file.
    MakeParents(path);
    std::ofstream(path, std::ios::binary)
        << "{\"name\":\"skins_" << g << "\",\"active\":true,\"components\":[],\"children\":[]}\n";
  }
}

// Returns n + 1 points, as the start is repeated at the end: n = 48 gives 49. n has to be above
// zero because it divides.
std::vector<Vec2> Sample(int n, const std::function<Vec2(double)>& f) {
  std::vector<Vec2> pts;
  for (int i = 0; i <= n; ++i) pts.push_back(f(2 * M_PI * i / n));
  pts.back() = pts.front();  // closed, so the cards go round without a jump
  return pts;
}

void Thumbnail(const Output& out, int id, const std::vector<Vec2>& pts) {
  Surface s(200, 200);
  cairo_t* cr = s.cr();
  RoundedRect(cr, 2, 2, 196, 196, 26);
  cairo_pattern_t* g = cairo_pattern_create_radial(100, 90, 10, 100, 100, 140);
  AddStop(g, 0, Rgba::Hex(0x2F3A4C));
  AddStop(g, 1, Rgba::Hex(0x141A24));
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  double minx = 1e9, maxx = -1e9, miny = 1e9, maxy = -1e9;
  for (const Vec2& p : pts) {
    minx = std::min(minx, p.x); maxx = std::max(maxx, p.x);
    miny = std::min(miny, p.y); maxy = std::max(maxy, p.y);
  }
  // One factor for both axes keeps the shape, and the longer side becomes 150 px: the circle, 720
  // across, is scaled by about 0.21. The path needs some extent, or this would divide by zero.
  const double scale = 150 / std::max(maxx - minx, maxy - miny);
  // Centres the path's bounding box on (100, 100) and flips y, since path points have y up and
  // cairo has y down.
  auto map = [&](Vec2 p) {
    return Vec2{100 + (p.x - (minx + maxx) / 2) * scale, 100 - (p.y - (miny + maxy) / 2) * scale};
  };
  // The trail, then cards along it, turned with the path.
  cairo_set_line_width(cr, 3);
  for (size_t i = 0; i < pts.size(); ++i) {
    const Vec2 q = map(pts[i]);
    if (i == 0) cairo_move_to(cr, q.x, q.y); else cairo_line_to(cr, q.x, q.y);
  }
  SetSource(cr, palette::kGold.WithAlpha(0.45));
  cairo_stroke(cr);
  // About a dozen cards whatever the number of points: 49 points give a step of 4 and 12 cards, 81
  // give a step of 6 and 14 cards.
  const size_t step = std::max<size_t>(1, pts.size() / 12);
  // The bound guarantees a next point to take the direction from. It also leaves out the closing
  // point, which would put a second card on the first.
  for (size_t i = 0; i + 1 < pts.size(); i += step) {
    const Vec2 a = map(pts[i]), b = map(pts[i + 1]);
    cairo_save(cr);
    cairo_translate(cr, a.x, a.y);
    // The extra quarter turn lays the card's long side along the path, with its top facing
    // forwards.
    cairo_rotate(cr, std::atan2(b.y - a.y, b.x - a.x) + M_PI / 2);
    RoundedRect(cr, -8, -11, 16, 22, 3);
    // Cards grow more solid along the path, from 0.3 at the start to about 0.93 for the last one
    // of 49 points.
    SetSource(cr, Rgba::Hex(0xFFFFFF, 0.3 + 0.7 * i / pts.size()));
    cairo_fill_preserve(cr);
    SetSource(cr, Rgba::Hex(0x8A93A3));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  const std::string stem = "animation_" + std::to_string(id);
  out.Png(s, "play_animations_" + stem, "assets/builds/themes/play_animations/" + stem + ".png");
}

void PathFile(const Output& out, int id, const std::vector<Vec2>& pts) {
  std::ostringstream o;
  for (size_t i = 0; i < pts.size(); ++i) {
    // Whole pixels, single spaces, eight points a line.
    o << std::lround(pts[i].x) << " " << std::lround(pts[i].y);
    // Every eighth point and the last one end a line, so 49 points give six full lines and one
    // with a single point, and the file ends with a newline.
    o << ((i % 8 == 7 || i + 1 == pts.size()) ? "\n" : " ");
  }
  const std::string path = out.PackPath("config", "assets/builds/config/paths/" + std::to_string(id));
  MakeParents(path);
  std::ofstream(path, std::ios::binary) << o.str();
}

}  // namespace

std::vector<Vec2> AnimationPath(int id) {
  const double cx = 540, cy = 960;
  switch (id) {
    case 1:  // circle
      return Sample(48, [&](double t) { return Vec2{cx + 360 * std::cos(t), cy + 360 * std::sin(t)}; });
    case 2:  // heart
      // The curve reaches 17 units below its origin but only about 12 above. The extra 60 px lift
      // makes up for this at 24 px a unit and centres the heart on the screen.
      return Sample(64, [&](double t) {
        const double s = std::sin(t);
        return Vec2{cx + 24 * 16 * s * s * s,
                    cy + 60 + 24 * (13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t))};
      });
    case 3:  // figure of eight
      // The divisor lies between 1 and 2, so it cannot reach zero. The path spans 420 px to each
      // side and crosses itself in the centre when cos(t) is 0.
      return Sample(64, [&](double t) {
        const double d = 1 + std::sin(t) * std::sin(t);
        return Vec2{cx + 420 * std::cos(t) / d, cy + 520 * std::sin(t) * std::cos(t) / d};
      });
    default:  // five-petal flower
      // The radius swings between 170 and 410 five times a turn. Sine for x and cosine for y put
      // the first petal straight up, starting at (540, 1370).
      return Sample(80, [&](double t) {
        const double r = 290 + 120 * std::cos(5 * t);
        return Vec2{cx + r * std::sin(t), cy + r * std::cos(t)};
      });
  }
}

void WriteThemeArt(const Output& out) {
  for (int g = 1; g <= SkinGroupCount(); ++g) Skin(out, g);
  for (int id = 1; id <= AnimationCount(); ++id) {
    const auto pts = AnimationPath(id);
    PathFile(out, id, pts);
    Thumbnail(out, id, pts);
  }
}

}  // namespace art
