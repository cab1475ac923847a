/*
 * Formats a colour as an uppercase #RRGGBB string, clamping each component to 0..1 and leaving out
 * alpha.
 */
#include "art/Color.h"

#include <cmath>
#include <cstdio>

namespace art {

std::string Rgba::ToHex() const {
  auto byte = [](double v) { return static_cast<int>(std::lround(std::fmin(1.0, std::fmax(0.0, v)) * 255.0)); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", byte(r), byte(g), byte(b));
  return buf;
}

}  // namespace art
