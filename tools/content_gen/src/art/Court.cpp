// Court pictures: a framed, simplified figure per rank, dressed in a colour per
// suit so the four suits differ at a glance even on court cards.
#include <cmath>

#include "art/CardArt.h"

namespace art {

namespace {

struct CourtColors { Rgba robe, trim, frame, back; };

// Frame and back are shades of the suit's robe colour, while the trim is the same for every suit.
CourtColors ColorsFor(Suit suit, CourtLook look) {
  Rgba robe;
  switch (suit) {
    case Suit::Spade: robe = Rgba::Hex(0x2D3E73); break;
    case Suit::Heart: robe = Rgba::Hex(0xC62B3B); break;
    case Suit::Club: robe = Rgba::Hex(0x2E6E45); break;
    case Suit::Diamond: robe = Rgba::Hex(0xD9662A); break;
  }
  CourtColors c;
  c.robe = robe;
  c.trim = Rgba::Hex(0xF0C04F);
  c.frame = robe.Shade(-0.1);
  // The red part of the spade robe, 0x2D = 45, rises to about 226 with 0.86 and to about 200 with
  // 0.74, so the classic back is paler.
  c.back = look == CourtLook::Classic ? robe.Shade(0.86) : robe.Shade(0.74);
  return c;
}

// cairo_fill also clears the path, so the next shape starts from an empty one.
void Fill(cairo_t* cr, const Rgba& c) { SetSource(cr, c); cairo_fill(cr); }

}  // namespace

// Paints from back to front inside a rounded clip: background, hair, robe, collar, signs, neck,
// head, face, headwear, and last the frame. X and Y turn fractions of the box into coordinates.
// The head and all that sits on it are measured in head_r, which comes from the width alone, so
// the head stays round in a box of another shape. Rank 13 gets a beard and crown and rank 12 long
// hair and a tiara; any other rank falls through to the cap, but just 11 gets the fringe.
void DrawCourt(cairo_t* cr, Suit suit, int rank, double x, double y, double w, double h, CourtLook look) {
  const CourtColors col = ColorsFor(suit, look);
  const Rgba skin = Rgba::Hex(0xF3CFA7);
  const Rgba ink = Rgba::Hex(0x2A2125);
  const double cx = x + w / 2;
  auto X = [&](double f) { return x + f * w; };
  auto Y = [&](double f) { return y + f * h; };
  const double frame_r = look == CourtLook::Classic ? 7 : 9;

  cairo_save(cr);
  // The inset of 1 leaves room for the outer half of the frame line, which is 0.8 in the classic
  // look.
  RoundedRect(cr, x + 1, y + 1, w - 2, h - 2, frame_r);
  if (look == CourtLook::Classic) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(g, 0, col.back.Shade(0.4));
    AddStop(g, 1, col.back);
    cairo_set_source(cr, g);
    // The path has to survive the fill because the clip below uses the same outline.
    cairo_fill_preserve(cr);
    // The context holds its own reference to the gradient, so this gives up just the local one.
    cairo_pattern_destroy(g);
  } else {
    SetSource(cr, col.back);
    cairo_fill_preserve(cr);
  }
  cairo_clip(cr);

  // Flat look: a sun disc behind the head.
  if (look == CourtLook::Flat) {
    CirclePath(cr, cx, Y(0.42), w * 0.34);
    Fill(cr, col.back.Shade(0.5));
  }
  // Queen: long hair behind the head and shoulders.
  const Rgba hair = rank == 13 ? Rgba::Hex(0xDAD4CB) : rank == 12 ? Rgba::Hex(0xD9A441) : Rgba::Hex(0x7B4A27);
  // Drawn before the robe and head, which cover its inner part and leave the sides showing.
  if (rank == 12) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx - w * 0.23, Y(0.36));
    cairo_curve_to(cr, cx - w * 0.33, Y(0.53), cx - w * 0.31, Y(0.69), cx - w * 0.20, Y(0.75));
    cairo_line_to(cr, cx + w * 0.20, Y(0.75));
    cairo_curve_to(cr, cx + w * 0.31, Y(0.69), cx + w * 0.33, Y(0.53), cx + w * 0.23, Y(0.36));
    cairo_close_path(cr);
    Fill(cr, hair);
  }
  // Robe with shoulders.
  cairo_new_sub_path(cr);
  // The robe ends at 1.02 of the height, below the box, so that the clip cuts it off and no gap
  // shows at the foot.
  cairo_move_to(cr, X(0.04), Y(1.02));
  cairo_curve_to(cr, X(0.06), Y(0.80), X(0.14), Y(0.68), cx - w * 0.14, Y(0.64));
  cairo_line_to(cr, cx + w * 0.14, Y(0.64));
  cairo_curve_to(cr, X(0.86), Y(0.70), X(0.94), Y(0.80), X(0.96), Y(1.02));
  cairo_close_path(cr);
  if (look == CourtLook::Classic) {
    // The gradient runs sideways, dark at both edges and light in the middle, to make the body
    // look round.
    cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
    AddStop(g, 0, col.robe.Shade(-0.15));
    AddStop(g, 0.5, col.robe.Shade(0.12));
    AddStop(g, 1, col.robe.Shade(-0.15));
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  } else {
    Fill(cr, col.robe);
  }
  // Collar and the band down the front.
  cairo_move_to(cr, cx - w * 0.17, Y(0.645));
  cairo_line_to(cr, cx, Y(0.81));
  cairo_line_to(cr, cx + w * 0.17, Y(0.645));
  cairo_close_path(cr);
  Fill(cr, Rgba::Hex(0xFFFFFF));
  // The band starts at 0.80, just above the collar's tip at 0.81, so the two overlap; its lower
  // end at 1.05 is clipped.
  cairo_rectangle(cr, cx - w * 0.045, Y(0.80), w * 0.09, h * 0.25);
  Fill(cr, col.trim);
  // The suit sign on the chest.
  SuitPath(cr, suit, X(0.17), Y(0.78), w * 0.18, h * 0.15);
  Fill(cr, Rgba::Hex(0xFFFFFF, 0.92));
  SuitPath(cr, suit, X(0.65), Y(0.78), w * 0.18, h * 0.15);
  Fill(cr, Rgba::Hex(0xFFFFFF, 0.92));
  // Neck and head.
  cairo_rectangle(cr, cx - w * 0.07, Y(0.53), w * 0.14, h * 0.12);
  Fill(cr, skin.Shade(-0.08));
  const double head_r = w * 0.18;
  const double head_y = Y(0.45);
  CirclePath(cr, cx, head_y, head_r);
  Fill(cr, skin);
  // Jack: short fringe; king: white hair at the sides.
  if (rank == 11) {
    // With y pointing down, the angles from PI to 2 PI pass over the top of the head. The curve
    // then returns from right to left as the lower edge of the fringe.
    cairo_arc(cr, cx, head_y, head_r, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + head_r, head_y - head_r * 0.25);
    cairo_curve_to(cr, cx + head_r * 0.3, head_y - head_r * 0.55, cx - head_r * 0.3, head_y - head_r * 0.35,
                   cx - head_r, head_y - head_r * 0.1);
    cairo_close_path(cr);
    Fill(cr, hair);
  }
  // Face: eyes, cheeks, mouth.
  SetSource(cr, ink);
  // CirclePath opens its own sub-path, so both eyes can share one fill without a line joining
  // them.
  CirclePath(cr, cx - head_r * 0.36, head_y + head_r * 0.02, head_r * 0.11);
  CirclePath(cr, cx + head_r * 0.36, head_y + head_r * 0.02, head_r * 0.11);
  cairo_fill(cr);
  SetSource(cr, Rgba::Hex(0xE88A8A, 0.55));
  CirclePath(cr, cx - head_r * 0.55, head_y + head_r * 0.35, head_r * 0.16);
  CirclePath(cr, cx + head_r * 0.55, head_y + head_r * 0.35, head_r * 0.16);
  cairo_fill(cr);
  if (rank == 13) {
    // Beard framing the chin, with a smile in it.
    cairo_new_sub_path(cr);
    // The outer curve dips to about 1.03 head_r below the head's centre and the inner one to about
    // 0.46. The smile, which spans about 0.52 to 0.64, therefore lies within the beard.
    cairo_move_to(cr, cx - head_r * 0.98, head_y + head_r * 0.05);
    cairo_curve_to(cr, cx - head_r * 0.95, head_y + head_r * 1.35, cx + head_r * 0.95, head_y + head_r * 1.35,
                   cx + head_r * 0.98, head_y + head_r * 0.05);
    cairo_curve_to(cr, cx + head_r * 0.6, head_y + head_r * 0.6, cx - head_r * 0.6, head_y + head_r * 0.6,
                   cx - head_r * 0.98, head_y + head_r * 0.05);
    cairo_close_path(cr);
    Fill(cr, hair);
    cairo_arc(cr, cx, head_y + head_r * 0.42, head_r * 0.22, 0.15 * M_PI, 0.85 * M_PI);
    SetSource(cr, ink);
    cairo_set_line_width(cr, std::max(1.0, w * 0.015));
    cairo_stroke(cr);
  } else {
    // These angles pass through the bottom of the circle, which bends the mouth into a smile.
    cairo_arc(cr, cx, head_y + head_r * 0.3, head_r * 0.3, 0.2 * M_PI, 0.8 * M_PI);
    SetSource(cr, ink);
    cairo_set_line_width(cr, std::max(1.0, w * 0.014));
    cairo_stroke(cr);
  }
  // Headwear.
  const double top = head_y - head_r * 0.72;
  if (rank == 13) {
    // Crown: a band with three points and stones.
    cairo_move_to(cr, cx - head_r * 1.0, top);
    cairo_line_to(cr, cx - head_r * 1.05, top - head_r * 0.95);
    cairo_line_to(cr, cx - head_r * 0.5, top - head_r * 0.45);
    cairo_line_to(cr, cx, top - head_r * 1.15);
    cairo_line_to(cr, cx + head_r * 0.5, top - head_r * 0.45);
    cairo_line_to(cr, cx + head_r * 1.05, top - head_r * 0.95);
    cairo_line_to(cr, cx + head_r * 1.0, top);
    cairo_close_path(cr);
    Fill(cr, col.trim);
    SetSource(cr, col.robe.Shade(0.1));
    CirclePath(cr, cx, top - head_r * 0.25, head_r * 0.14);
    cairo_fill(cr);
    SetSource(cr, Rgba::Hex(0xFFFFFF, 0.9));
    CirclePath(cr, cx - head_r * 1.05, top - head_r * 0.95, head_r * 0.1);
    CirclePath(cr, cx, top - head_r * 1.15, head_r * 0.1);
    CirclePath(cr, cx + head_r * 1.05, top - head_r * 0.95, head_r * 0.1);
    cairo_fill(cr);
  } else if (rank == 12) {
    // Tiara: a low arc of five pearls.
    cairo_arc(cr, cx, top + head_r * 0.35, head_r * 0.95, 1.15 * M_PI, 1.85 * M_PI);
    SetSource(cr, col.trim);
    cairo_set_line_width(cr, head_r * 0.22);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) {
      // The angles go from 1.2 PI to 1.8 PI; i = 2 gives 1.5 PI, the highest point, where the
      // larger pearl sits.
      const double a = (1.2 + 0.15 * i) * M_PI;
      CirclePath(cr, cx + std::cos(a) * head_r * 1.05, top + head_r * 0.35 + std::sin(a) * head_r * 1.05,
                 head_r * (i == 2 ? 0.2 : 0.13));
    }
    Fill(cr, Rgba::Hex(0xFFF6DD));
  } else {
    // Jack: a soft cap with a feather.
    cairo_save(cr);
    // The unit half circle becomes a tilted, flattened cap through this transform. Cairo keeps
    // path points already transformed, so restoring before the fill leaves the shape in place.
    cairo_translate(cr, cx + head_r * 0.1, top + head_r * 0.05);
    cairo_rotate(cr, -0.18);
    cairo_scale(cr, head_r * 1.25, head_r * 0.55);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
    Fill(cr, col.robe.Shade(-0.1));
    cairo_move_to(cr, cx + head_r * 0.6, top - head_r * 0.2);
    cairo_curve_to(cr, cx + head_r * 1.3, top - head_r * 1.2, cx + head_r * 1.9, top - head_r * 1.0,
                   cx + head_r * 2.0, top - head_r * 1.5);
    SetSource(cr, col.trim);
    cairo_set_line_width(cr, head_r * 0.24);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  // Ends the clip, which would cut off the outer part of the frame line, and also drops the round
  // line cap set for the feather.
  cairo_restore(cr);
  // Frame on top, unclipped.
  RoundedRect(cr, x + 1, y + 1, w - 2, h - 2, frame_r);
  SetSource(cr, col.frame);
  cairo_set_line_width(cr, look == CourtLook::Classic ? 1.6 : 2.2);
  cairo_stroke(cr);
  if (look == CourtLook::Classic) {
    // This line lies 2.5 further in than the frame, with the radius 2 smaller so that the corners
    // stay nearly parallel.
    RoundedRect(cr, x + 3.5, y + 3.5, w - 7, h - 7, frame_r - 2);
    SetSource(cr, col.trim.WithAlpha(0.8));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
}

}  // namespace art
