/*
 * Keeps colours as straight-alpha doubles and passes them on to cairo, which premultiplies by
 * itself.
 */
#pragma once
#include <cairo.h>
#include <cstdint>
#include <string>

namespace art {

// A straight (not premultiplied) colour with components in 0..1.
struct Rgba {
  double r = 0, g = 0, b = 0, a = 1;

  static Rgba Hex(uint32_t rgb, double alpha = 1.0) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
  }
  Rgba WithAlpha(double alpha) const { return {r, g, b, alpha}; }
  // Mixes towards white (t > 0) or black (t < 0).
  Rgba Shade(double t) const {
    // Each component goes the fraction k of its way to the target: 0.2 becomes 0.6 at t = 0.5 and
    // 0.1 at t = -0.5.
    const double target = t > 0 ? 1.0 : 0.0;
    const double k = t > 0 ? t : -t;
    return {r + (target - r) * k, g + (target - g) * k, b + (target - b) * k, a};
  }
  // Alpha is interpolated too, and t is not clamped.
  Rgba Mix(const Rgba& o, double t) const {
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
  }
  std::string ToHex() const;
};

inline void SetSource(cairo_t* cr, const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }
inline void AddStop(cairo_pattern_t* p, double offset, const Rgba& c) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

}  // namespace art
