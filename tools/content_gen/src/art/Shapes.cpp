/*
 * Adds outlines of suit signs and simple shapes to a cairo path; filling or stroking is left to
 * the caller. The suit signs are defined in a box of height 1, and SuitPath scales and centres
 * them in the target box. Transforms are undone after the path is built, which leaves the points
 * where they were placed.
 */
#include "art/Shapes.h"

#include <algorithm>
#include <cmath>

namespace art {

// CardComposer builds picture file names from these strings, so they have to match the files on
// disk.
const char* SuitName(Suit s) {
  switch (s) {
    case Suit::Spade: return "Spade";
    case Suit::Heart: return "Heart";
    case Suit::Club: return "Club";
    case Suit::Diamond: return "Diamond";
  }
  return "";
}

bool IsRed(Suit s) { return s == Suit::Heart || s == Suit::Diamond; }

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Limits the radius to half the shorter side: a 40 x 10 box with r = 8 gets 5, which makes its
  // ends half circles.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  // cairo_arc joins the current point to its start with a line, so four corner arcs are enough to
  // draw the straight sides too.
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void CirclePath(cairo_t* cr, double cx, double cy, double r) {
  // Without a new sub-path, a line would run from the previous point to the circle.
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_close_path(cr);
}

namespace {

// Unit-box outlines (y grows downwards); the caller scales them into place.
void UnitHeart(cairo_t* cr) {
  // Starts and ends at the lower tip. The control points at y = -0.03 just pull the curve upwards;
  // the lobes themselves stay inside the box.
  cairo_move_to(cr, 0.5, 0.97);
  cairo_curve_to(cr, 0.36, 0.80, 0.0, 0.62, 0.0, 0.31);
  cairo_curve_to(cr, 0.0, 0.08, 0.30, -0.03, 0.5, 0.21);
  cairo_curve_to(cr, 0.70, -0.03, 1.0, 0.08, 1.0, 0.31);
  cairo_curve_to(cr, 1.0, 0.62, 0.64, 0.80, 0.5, 0.97);
  cairo_close_path(cr);
}

void UnitSpade(cairo_t* cr) {
  cairo_move_to(cr, 0.5, 0.0);
  cairo_curve_to(cr, 0.63, 0.17, 1.0, 0.33, 1.0, 0.57);
  cairo_curve_to(cr, 1.0, 0.79, 0.72, 0.86, 0.55, 0.70);
  cairo_curve_to(cr, 0.57, 0.84, 0.63, 0.94, 0.74, 1.0);
  cairo_line_to(cr, 0.26, 1.0);
  cairo_curve_to(cr, 0.37, 0.94, 0.43, 0.84, 0.45, 0.70);
  cairo_curve_to(cr, 0.28, 0.86, 0.0, 0.79, 0.0, 0.57);
  cairo_curve_to(cr, 0.0, 0.33, 0.37, 0.17, 0.5, 0.0);
  cairo_close_path(cr);
}

void UnitClub(cairo_t* cr) {
  // The leaves and the middle overlap and all run clockwise, so cairo's default winding rule fills
  // them as one shape. An even-odd fill would leave holes.
  const double r = 0.235;
  CirclePath(cr, 0.5, 0.245, r);
  CirclePath(cr, 0.245, 0.585, r);
  CirclePath(cr, 0.755, 0.585, r);
  // The middle, joining the three leaves, and the stem.
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 0.5, 0.36);
  cairo_line_to(cr, 0.70, 0.56);
  cairo_line_to(cr, 0.56, 0.66);
  cairo_curve_to(cr, 0.58, 0.84, 0.64, 0.94, 0.75, 1.0);
  cairo_line_to(cr, 0.25, 1.0);
  cairo_curve_to(cr, 0.36, 0.94, 0.42, 0.84, 0.44, 0.66);
  cairo_line_to(cr, 0.30, 0.56);
  cairo_close_path(cr);
}

void UnitDiamond(cairo_t* cr) {
  // Drawn in a box 0.8 wide so the sign keeps its slim look.
  cairo_move_to(cr, 0.4, 0.0);
  cairo_curve_to(cr, 0.50, 0.19, 0.64, 0.36, 0.8, 0.5);
  cairo_curve_to(cr, 0.64, 0.64, 0.50, 0.81, 0.4, 1.0);
  cairo_curve_to(cr, 0.30, 0.81, 0.16, 0.64, 0.0, 0.5);
  cairo_curve_to(cr, 0.16, 0.36, 0.30, 0.19, 0.4, 0.0);
  cairo_close_path(cr);
}

}  // namespace

// Has to match the width of the box in which UnitDiamond draws.
double SuitAspect(Suit s) { return s == Suit::Diamond ? 0.8 : 1.0; }

void SuitPath(cairo_t* cr, Suit s, double x, double y, double w, double h) {
  const double aspect = SuitAspect(s);
  // A diamond in an 18 x 15 box gets sh = min(15, 22.5) = 15 and sw = 12, leaving 3 free on each
  // side.
  const double sh = std::min(h, w / aspect);
  const double sw = sh * aspect;
  cairo_save(cr);
  cairo_translate(cr, x + (w - sw) / 2, y + (h - sh) / 2);
  // Both axes use sh because the diamond's outline is already just 0.8 wide.
  cairo_scale(cr, sh, sh);
  switch (s) {
    case Suit::Spade: UnitSpade(cr); break;
    case Suit::Heart: UnitHeart(cr); break;
    case Suit::Club: UnitClub(cr); break;
    case Suit::Diamond: UnitDiamond(cr); break;
  }
  cairo_restore(cr);
}

// Stretches the heart to the full box, unlike SuitPath, which keeps its proportions.
void HeartPath(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w, h);
  UnitHeart(cr);
  cairo_restore(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    // The quarter turn back puts the first outer point at the top. Five points give ten corners 36
    // degrees apart, switching between outer and inner; rotation is in radians.
    const double a = rotation - M_PI / 2 + i * M_PI / points;
    const double rr = (i % 2 == 0) ? outer : inner;
    const double px = cx + std::cos(a) * rr, py = cy + std::sin(a) * rr;
    if (i == 0) cairo_move_to(cr, px, py); else cairo_line_to(cr, px, py);
  }
  cairo_close_path(cr);
}

}  // namespace art
