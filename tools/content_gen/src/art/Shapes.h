#pragma once
#include <cairo.h>

namespace art {

enum class Suit { Spade = 0, Heart = 1, Club = 2, Diamond = 3 };
const char* SuitName(Suit s);
bool IsRed(Suit s);

// Path helpers: each adds a closed sub-path to the current path.
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A suit sign fitted (aspect kept, centred) into the box.
void SuitPath(cairo_t* cr, Suit s, double x, double y, double w, double h);
// Width over height of a suit sign as SuitPath draws it.
double SuitAspect(Suit s);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0);
void HeartPath(cairo_t* cr, double x, double y, double w, double h);
void CirclePath(cairo_t* cr, double cx, double cy, double r);

}  // namespace art
