/*
 * Owns an ARGB32 image with its drawing context, and can blur it, paint another surface onto it
 * and save it as PNG. Blur edits the pixel bytes directly, so it flushes cairo's drawing first and
 * marks the surface dirty afterwards.
 */
#include "art/Surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace art {

Surface::Surface(int width, int height)
    : width_(width), height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  cairo_set_antialias(cr_, CAIRO_ANTIALIAS_BEST);
}

Surface::~Surface() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

namespace {

// One horizontal or vertical box pass over premultiplied bytes.
void BoxPass(uint8_t* data, int stride, int w, int h, int r, bool horizontal) {
  const int n = horizontal ? w : h;
  const int lines = horizontal ? h : w;
  std::vector<uint32_t> acc(4);
  std::vector<uint8_t> line(static_cast<size_t>(n) * 4);
  for (int l = 0; l < lines; ++l) {
    auto px = [&](int i) -> uint8_t* {
      return horizontal ? data + l * stride + i * 4 : data + i * stride + l * 4;
    };
    // Works from a copy because the results overwrite pixels the window still has to subtract.
    for (int i = 0; i < n; ++i) std::copy(px(i), px(i) + 4, &line[static_cast<size_t>(i) * 4]);
    std::fill(acc.begin(), acc.end(), 0u);
    const int window = 2 * r + 1;
    auto at = [&](int i, int c) -> uint32_t {
      return (i < 0 || i >= n) ? 0u : line[static_cast<size_t>(i) * 4 + c];
    };
    for (int i = -r; i <= r; ++i)
      for (int c = 0; c < 4; ++c) acc[c] += at(i, c);
    for (int i = 0; i < n; ++i) {
      uint8_t* out = px(i);
      for (int c = 0; c < 4; ++c) out[c] = static_cast<uint8_t>(acc[c] / window);
      // The unsigned difference may wrap around, but adding it to the sum wraps back to the right
      // value.
      for (int c = 0; c < 4; ++c) acc[c] += at(i + r + 1, c) - at(i - r, c);
    }
  }
}

}  // namespace

void Surface::Blur(double radius) {
  if (radius < 0.5) return;
  cairo_surface_flush(surface_);
  uint8_t* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  // Three box passes of this width approximate a Gaussian of the given radius.
  const int r = std::max(1, static_cast<int>(std::lround(radius * 0.58)));
  for (int pass = 0; pass < 3; ++pass) {
    BoxPass(data, stride, width_, height_, r, true);
    BoxPass(data, stride, width_, height_, r, false);
  }
  cairo_surface_mark_dirty(surface_);
}

void Surface::Paint(const Surface& other, double x, double y, double scale, double alpha,
                    cairo_filter_t filter) {
  cairo_save(cr_);
  // Translating before scaling keeps x and y in this surface's units, whatever the scale.
  cairo_translate(cr_, x, y);
  cairo_scale(cr_, scale, scale);
  cairo_set_source_surface(cr_, other.surface(), 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr_), filter);
  cairo_paint_with_alpha(cr_, alpha);
  cairo_restore(cr_);
}

void Surface::WritePng(const std::string& path) const {
  MakeParents(path);
  cairo_surface_flush(surface_);
  if (cairo_surface_write_to_png(surface_, path.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + path);
}

void MakeParents(const std::string& path) {
  const auto parent = std::filesystem::path(path).parent_path();
  // A bare file name has no parent to create; folders that already exist are left as they are.
  if (!parent.empty()) std::filesystem::create_directories(parent);
}

}  // namespace art
