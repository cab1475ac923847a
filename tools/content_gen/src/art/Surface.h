#pragma once
#include <cairo.h>
#include <string>

namespace art {

// An ARGB picture with a cairo context on it; the unit is one reference pixel.
class Surface {
 public:
  Surface(int width, int height);
  ~Surface();
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;

  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surface_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // Gaussian-like blur (three box passes) of every channel, in place.
  void Blur(double radius);
  // Draws another surface at (x, y), optionally scaled and faded.
  void Paint(const Surface& other, double x, double y, double scale = 1.0, double alpha = 1.0,
             cairo_filter_t filter = CAIRO_FILTER_GOOD);
  void WritePng(const std::string& path) const;

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

// Creates the parent folders of a file path.
void MakeParents(const std::string& path);

}  // namespace art
