#pragma once
#include <cairo.h>
#include <string>

namespace art {

// Draws a picture stretched to w x h with its corners kept, the way a sliced
// sprite is drawn; border is read from "<png>.meta.json".
void DrawSliced(cairo_t* cr, const std::string& png, double x, double y, double w, double h);
void DrawPicture(cairo_t* cr, const std::string& png, double x, double y, double scale = 1.0);

}  // namespace art
