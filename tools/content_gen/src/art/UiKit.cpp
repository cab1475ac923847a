// The interface kit: panels, buttons, badges, icons. One look throughout:
// warm cream panels, rounded corners, gold primary and blue secondary buttons
// with a darker lip below, white glyph icons on the bottom bar.
#include "art/UiKit.h"

#include <cmath>
#include <functional>
#include <string>

#include "art/Fonts.h"
#include "art/Palette.h"
#include "art/Shapes.h"
#include "art/Surface.h"

namespace art {

namespace {

// The skin thumbnails load bar icons by this pack name and folder, written out again in
// ThemeArt.cpp, so a change here has to be made there as well.
const char* const kPack = "common";
const std::string kDir = "assets/builds/common/ui/";

void Save(const Output& out, const Surface& s, const std::string& name) { out.Png(s, kPack, kDir + name); }
// Writes the picture and its slice borders under the same pack and path, so the two stay paired.
// Borders should take in the whole rounded corner, because what lies between them gets stretched.
void SaveSliced(const Output& out, const Surface& s, const std::string& name, std::array<int, 4> border) {
  out.Png(s, kPack, kDir + name);
  out.Meta(kPack, kDir + name, border);
}

// Sets the source without painting, so the caller has to fill afterwards. The context keeps its
// own reference to the pattern, which is why it can be released here already. Outside y0 to y1 the
// end colours simply continue.
void VGradient(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& bottom) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
  AddStop(g, 0, top);
  AddStop(g, 1, bottom);
  cairo_set_source(cr, g);
  cairo_pattern_destroy(g);
}

// Panels --------------------------------------------------------------------

void Panels(const Output& out) {
  {
    Surface s(128, 128);
    cairo_t* cr = s.cr();
    // A 3 px stroke is centred on its path, so the 1.5 px inset puts its outer edge exactly on the
    // picture's border instead of cutting it in half.
    RoundedRect(cr, 1.5, 1.5, 125, 125, 32);
    SetSource(cr, palette::kPanel);
    cairo_fill_preserve(cr);
    SetSource(cr, palette::kPanelEdge);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    RoundedRect(cr, 5, 5, 118, 118, 28);
    SetSource(cr, Rgba::Hex(0xFFFFFF, 0.8));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    SaveSliced(out, s, "panel.png", {40, 40, 40, 40});
  }
  {
    Surface s(160, 160);
    // The shape is 128 px wide with 16 px free at each side, 22 above and 10 below, which leaves
    // room for the blur and drops the shadow 6 px below the centre. The border of 56 covers the 16
    // px margin, the corner radius of 32 and 8 px more.
    RoundedRect(s.cr(), 16, 22, 128, 128, 32);
    SetSource(s.cr(), Rgba::Hex(0x000000, 0.45));
    cairo_fill(s.cr());
    // The blur works on the finished pixels, so it has to come after the fill and before saving.
    s.Blur(10);
    SaveSliced(out, s, "panel_shadow.png", {56, 56, 56, 56});
  }
  {
    // The title strip across a panel's top.
    Surface s(128, 96);
    cairo_t* cr = s.cr();
    RoundedRect(cr, 0, 0, 128, 96, 28);
    VGradient(cr, 0, 96, palette::kPrimaryTop, palette::kPrimaryBottom);
    cairo_fill(cr);
    // A pale gloss over the upper half, from y = 3 to 47, inset 3 px so the gradient remains
    // visible around it.
    RoundedRect(cr, 3, 3, 122, 44, 24);
    SetSource(cr, Rgba::Hex(0xFFFFFF, 0.18));
    cairo_fill(cr);
    SaveSliced(out, s, "panel_header.png", {36, 36, 36, 36});
  }
  {
    // A sunken well inside a panel for lists and values.
    Surface s(96, 96);
    cairo_t* cr = s.cr();
    RoundedRect(cr, 0.5, 0.5, 95, 95, 20);
    SetSource(cr, palette::kPanelWell);
    cairo_fill(cr);
    // The clip keeps the next stroke inside the well. That outline is wider and lower than the
    // well, so its sides and bottom fall outside and just the top edge shows, like a shadow cast
    // into a hollow.
    cairo_save(cr);
    RoundedRect(cr, 0.5, 0.5, 95, 95, 20);
    cairo_clip(cr);
    RoundedRect(cr, -4, 3, 104, 100, 22);
    SetSource(cr, Rgba::Hex(0x8A6A3A, 0.22));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_restore(cr);
    SaveSliced(out, s, "panel_inset.png", {28, 28, 28, 28});
  }
  {
    Surface s(96, 76);
    // With a radius of 36 in a height of 76 the ends are almost half circles. The borders leave a
    // 4 px band to stretch vertically and 24 px horizontally.
    RoundedRect(s.cr(), 0, 0, 96, 76, 36);
    SetSource(s.cr(), palette::kToast);
    cairo_fill(s.cr());
    SaveSliced(out, s, "toast_bg.png", {36, 36, 36, 36});
  }
}

// Buttons -------------------------------------------------------------------

struct ButtonColors { Rgba top, bottom, lip; };

// A 160 x 104 button: a 96 px face over an 8 px lip; pressed sinks by 5 px.
void Button(const Output& out, const std::string& name, ButtonColors c, bool pressed) {
  const double w = 160, face = 96, lip = 8;
  Surface s(160, 104);
  cairo_t* cr = s.cr();
  const double sink = pressed ? 5 : 0;
  // The lip goes down first and stays put in both states. The face then covers all but its lower
  // edge: it ends at y = 97 at rest and 102 when pressed, so some lip remains visible as long as
  // the sink is smaller than the lip.
  RoundedRect(cr, 1, 1 + lip, w - 2, face, 32);
  SetSource(cr, c.lip);
  cairo_fill(cr);
  const Rgba top = pressed ? c.top.Shade(-0.08) : c.top;
  const Rgba bottom = pressed ? c.bottom.Shade(-0.08) : c.bottom;
  RoundedRect(cr, 1, 1 + sink, w - 2, face, 32);
  // The gradient sinks with the face, so a pressed button keeps the same shading from its top to
  // its bottom.
  VGradient(cr, sink, sink + face, top, bottom);
  cairo_fill(cr);
  // Shine on the upper half and a thin light rim.
  RoundedRect(cr, 8, 5 + sink, w - 16, face * 0.42, 24);
  // Pressing halves the shine, from 0.24 to 0.12, so the state shows in the light as well as in
  // the position.
  SetSource(cr, Rgba::Hex(0xFFFFFF, pressed ? 0.12 : 0.24));
  cairo_fill(cr);
  RoundedRect(cr, 2.5, 2.5 + sink, w - 5, face - 3, 30);
  SetSource(cr, Rgba::Hex(0xFFFFFF, 0.35));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // Both states share one picture size and one set of borders, so swapping them does not move the
  // layout. The borders exceed the corner radius of 32.
  SaveSliced(out, s, name, {44, 44, 44, 40});
}

void CloseButton(const Output& out, const std::string& name, bool pressed) {
  Surface s(88, 88);
  cairo_t* cr = s.cr();
  const double sink = pressed ? 4 : 0;
  // The lip is centred at y = 47 and the face at 42, or 46 when pressed, which leaves 1 px of lip.
  // The lowest point is 47 + 40 = 87, just inside the 88 px picture.
  CirclePath(cr, 44, 47, 40);
  SetSource(cr, palette::kDangerLip);
  cairo_fill(cr);
  CirclePath(cr, 44, 42 + sink, 40);
  // The gradient spans exactly the face, from 42 - 40 to 42 + 40, moved along by the sink.
  VGradient(cr, 2 + sink, 82 + sink, pressed ? palette::kDangerTop.Shade(-0.08) : palette::kDangerTop,
            pressed ? palette::kDangerBottom.Shade(-0.08) : palette::kDangerBottom);
  cairo_fill_preserve(cr);
  SetSource(cr, Rgba::Hex(0xFFFFFF, 0.9));
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  SetSource(cr, Rgba::Hex(0xFFFFFF));
  cairo_set_line_width(cr, 9);
  // Round caps are set after the ring has been stroked and serve the cross, whose arms span 28 px
  // each way around the face's centre.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 30, 28 + sink); cairo_line_to(cr, 58, 56 + sink);
  cairo_move_to(cr, 58, 28 + sink); cairo_line_to(cr, 30, 56 + sink);
  cairo_stroke(cr);
  Save(out, s, name);
}

void Buttons(const Output& out) {
  const ButtonColors primary{palette::kPrimaryTop, palette::kPrimaryBottom, palette::kPrimaryLip};
  const ButtonColors secondary{palette::kSecondaryTop, palette::kSecondaryBottom, palette::kSecondaryLip};
  // Primary and secondary share the disabled colours, so their two disabled pictures differ in
  // file name alone. Both are written so that each button style has a complete set.
  const ButtonColors disabled{palette::kDisabledTop, palette::kDisabledBottom, palette::kDisabledLip};
  Button(out, "button_primary.png", primary, false);
  Button(out, "button_primary_pressed.png", primary, true);
  Button(out, "button_primary_disabled.png", disabled, false);
  Button(out, "button_secondary.png", secondary, false);
  Button(out, "button_secondary_pressed.png", secondary, true);
  Button(out, "button_secondary_disabled.png", disabled, false);
  CloseButton(out, "button_close.png", false);
  CloseButton(out, "button_close_pressed.png", true);
}

// Small pictures ------------------------------------------------------------

void Coin(cairo_t* cr, double cx, double cy, double r) {
  // Sizes here are fractions of r, so the coin can be drawn at any scale. This darker disc lies
  // 0.08 r lower and peeks out as the coin's thickness, about 2.7 px for r = 34.
  CirclePath(cr, cx, cy + r * 0.08, r);
  SetSource(cr, palette::kGoldDeep.Shade(-0.15));
  cairo_fill(cr);
  CirclePath(cr, cx, cy, r);
  // The inner circle sits up and to the left of the centre, which places the highlight there. The
  // outer one is 1.1 r, so the rim stops a little short of the darkest gold.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.4, r * 0.1, cx, cy, r * 1.1);
  AddStop(g, 0, Rgba::Hex(0xFFE8A0));
  AddStop(g, 0.5, palette::kGold);
  AddStop(g, 1, palette::kGoldDeep);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  CirclePath(cr, cx, cy, r * 0.74);
  SetSource(cr, palette::kGoldDeep.WithAlpha(0.8));
  cairo_set_line_width(cr, r * 0.08);
  cairo_stroke(cr);
  StarPath(cr, cx, cy, r * 0.44, r * 0.2, 5);
  SetSource(cr, Rgba::Hex(0xFFF3C4));
  cairo_fill(cr);
}

void Star(cairo_t* cr, double cx, double cy, double r) {
  // A darker copy, 0.06 r lower, goes first and gives the star its thickness. The face must use
  // the same radii, or the two outlines would not line up.
  StarPath(cr, cx, cy + r * 0.06, r, r * 0.48, 5);
  SetSource(cr, palette::kGoldDeep.Shade(-0.2));
  cairo_fill(cr);
  StarPath(cr, cx, cy, r, r * 0.48, 5);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
  AddStop(g, 0, Rgba::Hex(0xFFE27A));
  AddStop(g, 1, Rgba::Hex(0xF3A51E));
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetSource(cr, Rgba::Hex(0xFFFFFF, 0.7));
  cairo_set_line_width(cr, r * 0.05);
  cairo_stroke(cr);
}

void Wand(cairo_t* cr) {
  // A dark stick with a white tip, a gold star above it and two sparkles.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Coordinates are fixed for an 80 px picture. The parts overlap from back to front: the stick,
  // its white tip over the upper end, then the star.
  cairo_set_line_width(cr, 10);
  SetSource(cr, Rgba::Hex(0x2B2438));
  cairo_move_to(cr, 12, 70);
  cairo_line_to(cr, 40, 42);
  cairo_stroke(cr);
  SetSource(cr, Rgba::Hex(0xFFFFFF));
  cairo_move_to(cr, 38, 44);
  cairo_line_to(cr, 44, 38);
  cairo_stroke(cr);
  Star(cr, 52, 29, 22);
  SetSource(cr, palette::kMagic.Shade(0.25));
  StarPath(cr, 18, 20, 8, 2.4, 4);
  StarPath(cr, 72, 62, 7, 2.1, 4);
  cairo_fill(cr);
}

void Smalls(const Output& out) {
  {
    Surface s(80, 80);
    Coin(s.cr(), 40, 38, 34);
    Save(out, s, "icon_booster_coins.png");
  }
  {
    Surface s(80, 80);
    Star(s.cr(), 40, 42, 36);
    Save(out, s, "icon_star.png");
  }
  {
    Surface s(80, 80);
    Wand(s.cr());
    Save(out, s, "icon_booster_magic.png");
  }
  {
    // The news badge: a red dot with a white ring.
    Surface s(44, 44);
    // Radius 19 plus half of the 4 px ring makes 21, so the ring fits inside the 44 px picture
    // with a pixel to spare.
    CirclePath(s.cr(), 22, 22, 19);
    SetSource(s.cr(), palette::kBadge);
    cairo_fill_preserve(s.cr());
    SetSource(s.cr(), Rgba::Hex(0xFFFFFF));
    cairo_set_line_width(s.cr(), 4);
    cairo_stroke(s.cr());
    CirclePath(s.cr(), 17, 15, 5);
    SetSource(s.cr(), Rgba::Hex(0xFFFFFF, 0.35));
    cairo_fill(s.cr());
    Save(out, s, "red_dot.png");
  }
  {
    Surface s(64, 64);
    CirclePath(s.cr(), 32, 32, 29);
    SetSource(s.cr(), palette::kSuccess);
    cairo_fill_preserve(s.cr());
    SetSource(s.cr(), Rgba::Hex(0xFFFFFF));
    cairo_set_line_width(s.cr(), 3);
    cairo_stroke(s.cr());
    // The tick is stroked in the white still set from the ring, so changing the ring's colour
    // changes the tick too.
    cairo_move_to(s.cr(), 18, 33);
    cairo_line_to(s.cr(), 28, 43);
    cairo_line_to(s.cr(), 46, 22);
    cairo_set_line_width(s.cr(), 7);
    cairo_set_line_cap(s.cr(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(s.cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(s.cr());
    Save(out, s, "check.png");
  }
  {
    Surface s(64, 64);
    cairo_t* cr = s.cr();
    // With y pointing down, the arc from pi to 2 pi passes over the top, from (19, 26) to (45,
    // 26). The two legs end at y = 32, just under the body's top at 30, so the body has to be
    // painted afterwards to cover them.
    cairo_arc(cr, 32, 26, 13, M_PI, 2 * M_PI);
    cairo_line_to(cr, 45, 32);
    cairo_move_to(cr, 19, 32);
    cairo_line_to(cr, 19, 26);
    SetSource(cr, Rgba::Hex(0x9AA2AD));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    RoundedRect(cr, 12, 30, 40, 30, 7);
    VGradient(cr, 30, 60, palette::kGold, palette::kGoldDeep);
    cairo_fill(cr);
    // The round part ends at y = 46.5 and the slot starts at 43, so they overlap and read as one
    // keyhole.
    CirclePath(cr, 32, 42, 4.5);
    cairo_rectangle(cr, 30, 43, 4, 9);
    SetSource(cr, Rgba::Hex(0x6B4A12));
    cairo_fill(cr);
    Save(out, s, "lock.png");
  }
  // Arrows: white chevrons with a dark rim, one per direction.
  const struct { const char* name; double angle; } arrows[] = {
      {"arrow_right.png", 0}, {"arrow_down.png", M_PI / 2}, {"arrow_left.png", M_PI}, {"arrow_up.png", -M_PI / 2}};
  // One chevron pointing right is turned about the picture's centre. Since y points down, a
  // positive quarter turn goes clockwise and gives the down arrow.
  for (const auto& a : arrows) {
    Surface s(64, 64);
    cairo_t* cr = s.cr();
    cairo_translate(cr, 32, 32);
    cairo_rotate(cr, a.angle);
    cairo_move_to(cr, -9, -18);
    cairo_line_to(cr, 10, 0);
    cairo_line_to(cr, -9, 18);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetSource(cr, Rgba::Hex(0x000000, 0.35));
    cairo_set_line_width(cr, 15);
    // Keeps the path for a second, narrower stroke: 15 px dark below 9 px white leaves a rim of 3
    // px on each side.
    cairo_stroke_preserve(cr);
    SetSource(cr, Rgba::Hex(0xFFFFFF));
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    Save(out, s, a.name);
  }
  {
    // The press ripple: a plain white disc, tinted by the button.
    Surface s(128, 128);
    // Radius 63 instead of 64 leaves a pixel around the disc, so its smoothed edge is not cut off.
    CirclePath(s.cr(), 64, 64, 63);
    SetSource(s.cr(), Rgba::Hex(0xFFFFFF));
    cairo_fill(s.cr());
    Save(out, s, "baidi.png");
  }
}

// Bottom bar icons ----------------------------------------------------------

// White glyph with a soft dark shadow, so it reads on any skin's bar.
void BarIcon(const Output& out, const std::string& name, const std::function<void(cairo_t*)>& glyph) {
  // The glyph callback runs twice, in white here and in black for the shadow, so it must use the
  // source it is given and not set a colour. The glyph has a surface of its own because some
  // callbacks erase parts of it, which must not cut into the shadow after they are combined.
  Surface shape(96, 96);
  // With the even-odd rule an outline inside another becomes a hole, which the gear, palette and
  // clipboard rely on. It also means that overlapping solid shapes need separate fills.
  cairo_set_fill_rule(shape.cr(), CAIRO_FILL_RULE_EVEN_ODD);
  SetSource(shape.cr(), Rgba::Hex(0xFFFFFF));
  glyph(shape.cr());
  Surface shadow(96, 96);
  cairo_set_fill_rule(shadow.cr(), CAIRO_FILL_RULE_EVEN_ODD);
  SetSource(shadow.cr(), Rgba::Hex(0x000000, 0.5));
  // The shift is part of the context's transform, so a glyph may add to the transform and restore
  // it, but must not reset it.
  cairo_translate(shadow.cr(), 0, 2.5);
  glyph(shadow.cr());
  shadow.Blur(3);
  Surface s(96, 96);
  // The shadow goes first so that the white glyph lies on top of it.
  s.Paint(shadow, 0, 0);
  s.Paint(shape, 0, 0);
  Save(out, s, name);
}

void Gear(cairo_t* cr) {
  const double cx = 48, cy = 48;
  const int teeth = 8;
  cairo_new_sub_path(cr);
  // Four points a tooth, 32 in all and 11.25 degrees apart: two on the outer radius of 38, then
  // two on the inner radius of 29. That gives flat tips and flat gaps.
  for (int i = 0; i < teeth * 4; ++i) {
    const double a = i * 2 * M_PI / (teeth * 4) - M_PI / 2;
    const double r = (i % 4 == 0 || i % 4 == 1) ? 38 : 29;
    if (i == 0) cairo_move_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    else cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
  }
  cairo_close_path(cr);
  // Joins the gear's path before the fill, so the even-odd rule turns it into the axle hole.
  CirclePath(cr, cx, cy, 13);
  cairo_fill(cr);
}

void Gift(cairo_t* cr) {
  RoundedRect(cr, 16, 44, 64, 38, 5);
  RoundedRect(cr, 11, 30, 74, 16, 5);
  cairo_fill(cr);
  // Ribbon gaps cut through box and lid, then the bow.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, 42, 30, 3, 52);
  cairo_rectangle(cr, 51, 30, 3, 52);
  cairo_rectangle(cr, 11, 44, 74, 3);
  cairo_fill(cr);
  // Normal drawing has to come back before the bow, which would otherwise erase instead of
  // appearing.
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_set_line_width(cr, 7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 48, 28);
  cairo_curve_to(cr, 30, 8, 16, 22, 46, 28);
  cairo_move_to(cr, 48, 28);
  cairo_curve_to(cr, 66, 8, 80, 22, 50, 28);
  cairo_stroke(cr);
}

void WandGlyph(cairo_t* cr) {
  cairo_save(cr);
  cairo_translate(cr, 42, 54);
  cairo_rotate(cr, -M_PI / 4);
  RoundedRect(cr, -34, -5, 52, 10, 5);
  // Points are transformed as they are added to the path, so the stick stays tilted although the
  // rotation is undone before the fill.
  cairo_restore(cr);
  // The stick reaches into the star, so it is filled on its own; in a shared path the even-odd
  // rule would punch a hole where they overlap.
  cairo_fill(cr);
  StarPath(cr, 62, 34, 20, 9, 5);
  StarPath(cr, 80, 64, 7, 2.2, 4);
  StarPath(cr, 34, 18, 7, 2.2, 4);
  cairo_fill(cr);
}

void Palette(cairo_t* cr) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 48, 12);
  cairo_curve_to(cr, 74, 12, 88, 30, 88, 48);
  cairo_curve_to(cr, 88, 64, 74, 66, 64, 62);
  cairo_curve_to(cr, 54, 58, 50, 70, 56, 78);
  cairo_curve_to(cr, 60, 86, 54, 88, 46, 88);
  cairo_curve_to(cr, 24, 88, 8, 70, 8, 48);
  cairo_curve_to(cr, 8, 28, 26, 12, 48, 12);
  cairo_close_path(cr);
  // These four circles share the outline's path and become the paint wells as holes. Filling the
  // outline before adding them would lose the wells.
  CirclePath(cr, 30, 38, 7);
  CirclePath(cr, 48, 28, 7);
  CirclePath(cr, 68, 36, 7);
  CirclePath(cr, 26, 60, 7);
  cairo_fill(cr);
}

void Missions(cairo_t* cr) {
  // The smaller rectangle is cut out of the larger one, leaving a frame 7 px wide at the sides and
  // bottom and 11 px at the top.
  RoundedRect(cr, 18, 16, 60, 72, 8);
  RoundedRect(cr, 25, 27, 46, 54, 4);
  cairo_fill(cr);
  // The clip overlaps the frame's top edge, so it gets its own fill; together with the frame the
  // shared area would turn into a hole.
  RoundedRect(cr, 34, 9, 28, 14, 5);
  cairo_fill(cr);
  cairo_set_line_width(cr, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Rows lie at y = 38, 53 and 68, each with a tick and a line, inside the opening that runs from
  // 27 to 81.
  for (int i = 0; i < 3; ++i) {
    const double y = 38 + i * 15;
    cairo_move_to(cr, 31, y); cairo_line_to(cr, 35, y + 4); cairo_line_to(cr, 42, y - 4);
    cairo_move_to(cr, 48, y); cairo_line_to(cr, 64, y);
  }
  cairo_stroke(cr);
}

void NewGame(cairo_t* cr) {
  // Two cards and a plus.
  cairo_save(cr);
  cairo_translate(cr, 40, 50);
  cairo_rotate(cr, -0.25);
  // The inner rectangle turns the rear card into an outline, which sets it apart from the solid
  // front card. Both are added under the same rotation, so the border stays even.
  RoundedRect(cr, -20, -30, 40, 58, 6);
  RoundedRect(cr, -15, -25, 30, 48, 3);
  cairo_restore(cr);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 54, 46);
  cairo_rotate(cr, 0.15);
  RoundedRect(cr, -20, -30, 40, 58, 6);
  cairo_restore(cr);
  // The front card is filled apart from the rear one because they overlap, and the even-odd rule
  // would cut the shared area out.
  cairo_fill(cr);
  CirclePath(cr, 70, 70, 16);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, 68, 61, 4, 18);
  cairo_rectangle(cr, 61, 68, 18, 4);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void Bulb(cairo_t* cr) {
  cairo_new_sub_path(cr);
  // The arc runs clockwise over the top from lower left to lower right. The curves then narrow to
  // a neck 22 px wide, the same width as the first ring of the socket below.
  cairo_arc(cr, 48, 38, 24, 0.78 * M_PI, 2.22 * M_PI);
  cairo_curve_to(cr, 66, 58, 60, 62, 59, 68);
  cairo_line_to(cr, 37, 68);
  cairo_curve_to(cr, 36, 62, 30, 58, 30, 55);
  cairo_close_path(cr);
  cairo_fill(cr);
  RoundedRect(cr, 37, 71, 22, 6, 3);
  RoundedRect(cr, 39, 79, 18, 6, 3);
  cairo_fill(cr);
  // The filament as a cut-out.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  // The stroke erases the filament from the white bulb, so it has to follow the fill. The operator
  // is set back afterwards to leave the context ready for normal drawing.
  cairo_set_line_width(cr, 3.5);
  cairo_move_to(cr, 42, 62); cairo_line_to(cr, 42, 46); cairo_line_to(cr, 48, 52);
  cairo_line_to(cr, 54, 46); cairo_line_to(cr, 54, 62);
  cairo_stroke(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void Undo(cairo_t* cr) {
  cairo_set_line_width(cr, 11);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The shaft starts at x = 30, inside the arrowhead that reaches from 12 to 36, so its round cap
  // is hidden. Its height of 40 is the middle of the head.
  cairo_move_to(cr, 30, 40);
  cairo_line_to(cr, 58, 40);
  cairo_curve_to(cr, 88, 40, 88, 80, 58, 80);
  cairo_line_to(cr, 44, 80);
  cairo_stroke(cr);
  cairo_move_to(cr, 12, 40);
  cairo_line_to(cr, 36, 20);
  cairo_line_to(cr, 36, 60);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// Each entry pairs a file name with the callback that draws it. The names for themes, hint and
// undo are also listed in the skin thumbnail code, so renaming one means changing both places.
void BarIcons(const Output& out) {
  BarIcon(out, "bar_settings.png", Gear);
  BarIcon(out, "bar_daily_bonus.png", Gift);
  BarIcon(out, "bar_wand.png", WandGlyph);
  BarIcon(out, "bar_themes.png", Palette);
  BarIcon(out, "bar_missions.png", Missions);
  BarIcon(out, "bar_new_game.png", NewGame);
  BarIcon(out, "bar_hint.png", Bulb);
  BarIcon(out, "bar_undo.png", Undo);
}

}  // namespace

// The four groups write separate files and share no state, so their order is free. All of this has
// to be done before WriteThemeArt, which loads three of the bar icons from disk.
void WriteUiKit(const Output& out) {
  Panels(out);
  Buttons(out);
  Smalls(out);
  BarIcons(out);
}

}  // namespace art
