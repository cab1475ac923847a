// Card backs and the table's common card pictures (shadow, empty pile, hint light).
#include <cmath>

#include "art/CardArt.h"
#include "art/Surface.h"

namespace art {

namespace {

constexpr double kBackCorner = 8;
// White rim around the pattern; it leaves 92 by 135 of the 102 by 145 card for Pattern.
constexpr double kInset = 5;

void Web(cairo_t* cr, double cx, double cy, double r, const Rgba& c) {
  SetSource(cr, c);
  cairo_set_line_width(cr, 1.1);
  const int spokes = 8;
  for (int i = 0; i < spokes; ++i) {
    const double a = i * 2 * M_PI / spokes;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
  }
  cairo_stroke(cr);
  for (int ring = 1; ring <= 3; ++ring) {
    // Dividing by 3.2 and not 3 keeps the outer ring inside the spoke tips: with r = 22 the rings
    // are at 6.9, 13.75 and 20.6.
    const double rr = r * ring / 3.2;
    for (int i = 0; i <= spokes; ++i) {
      const double a = i * 2 * M_PI / spokes;
      const double px = cx + std::cos(a) * rr, py = cy + std::sin(a) * rr;
      if (i == 0) cairo_move_to(cr, px, py);
      else {
        // Threads sag a little towards the centre between spokes.
        const double am = (i - 0.5) * 2 * M_PI / spokes;
        // Both control points are the same spot, halfway between the spokes at 0.86 of the ring.
        // The middle of the thread then lies at about 0.88, where a straight line would pass at
        // 0.92.
        cairo_curve_to(cr, cx + std::cos(am) * rr * 0.86, cy + std::sin(am) * rr * 0.86,
                       cx + std::cos(am) * rr * 0.86, cy + std::sin(am) * rr * 0.86, px, py);
      }
    }
    cairo_stroke(cr);
  }
}

void Gradient(cairo_t* cr, double h, const Rgba& top, const Rgba& bottom) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
  AddStop(g, 0, top);
  AddStop(g, 1, bottom);
  cairo_set_source(cr, g);
  // Paint fills the whole clip area, so the caller's clip is what keeps the colour inside the
  // rounded rectangle.
  cairo_paint(cr);
  cairo_pattern_destroy(g);
}

// Draws in the coordinates WriteCardBacks has set: origin at the inset corner, w by h inside the
// clip. Some designs run past that box and count on being cut off there.
void Pattern(cairo_t* cr, int n, double w, double h) {
  const double cx = w / 2, cy = h / 2;
  switch (n) {
    case 1: {  // blue lattice with a web medallion
      Gradient(cr, h, Rgba::Hex(0x2F63B3), Rgba::Hex(0x1B3F7E));
      SetSource(cr, Rgba::Hex(0x6D97DA, 0.55));
      cairo_set_line_width(cr, 1.1);
      // Each line shifts sideways by h over the height, so starting at d = 0 would leave the left
      // side partly bare; from -h = -135 the lines cover it.
      for (double d = -h; d < w + h; d += 9) {
        cairo_move_to(cr, d, 0); cairo_line_to(cr, d + h, h);
        cairo_move_to(cr, d, h); cairo_line_to(cr, d + h, 0);
      }
      cairo_stroke(cr);
      cairo_save(cr);
      cairo_translate(cr, cx, cy);
      // Stretches the circle into an oval with half-axes of 27 and 33.75. The restore comes before
      // the stroke, so the outline keeps an even width instead of being stretched too.
      cairo_scale(cr, 1.0, 1.25);
      CirclePath(cr, 0, 0, 27);
      cairo_restore(cr);
      SetSource(cr, Rgba::Hex(0x1B3F7E));
      cairo_fill_preserve(cr);
      SetSource(cr, Rgba::Hex(0xFFFFFF, 0.9));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      Web(cr, cx, cy, 22, Rgba::Hex(0xFFFFFF, 0.85));
      break;
    }
    case 2: {  // crimson frames with a gold star
      Gradient(cr, h, Rgba::Hex(0xC02C42), Rgba::Hex(0x86162A));
      for (int i = 0; i < 9; ++i) {
        const double in = 4 + i * 5.5;
        // With w = 92 the eighth frame starts at 42.5 and is 7 wide; the ninth, at 48, would have
        // a negative width, so the loop ends.
        if (in * 2 >= w - 6) break;
        RoundedRect(cr, in, in, w - 2 * in, h - 2 * in, 6);
        SetSource(cr, i % 2 ? Rgba::Hex(0xFFFFFF, 0.12) : Rgba::Hex(0xF3C35A, 0.35));
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
      }
      StarPath(cr, cx, cy, 20, 8, 8);
      SetSource(cr, Rgba::Hex(0xF3C35A));
      cairo_fill_preserve(cr);
      SetSource(cr, Rgba::Hex(0x86162A, 0.6));
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      break;
    }
    case 3: {  // emerald dots in a gold frame
      Gradient(cr, h, Rgba::Hex(0x23875E), Rgba::Hex(0x11563B));
      SetSource(cr, Rgba::Hex(0x55C08F, 0.55));
      int row = 0;
      // Odd rows start 4 pixels further right, half the step, which staggers the dots; they all go
      // into one path and are filled once.
      for (double y = 3; y < h; y += 8, ++row)
        for (double x = (row % 2 ? 7.5 : 3.5); x < w; x += 8) CirclePath(cr, x, y, 1.7);
      cairo_fill(cr);
      RoundedRect(cr, 6, 6, w - 12, h - 12, 5);
      SetSource(cr, Rgba::Hex(0xE9C062, 0.9));
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      // A clover of four hearts in the middle.
      for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, i * M_PI / 2);
        // Before its turn each heart's box lies 6 to 21 pixels above the centre, so the four stand
        // round a small gap. Their paths outlast the restore and are filled together.
        HeartPath(cr, -7, -21, 14, 15);
        cairo_restore(cr);
      }
      SetSource(cr, Rgba::Hex(0xE9C062));
      cairo_fill(cr);
      break;
    }
    default: {  // midnight sunburst with moon and stars
      Gradient(cr, h, Rgba::Hex(0x3A2F6E), Rgba::Hex(0x191333));
      for (int i = 0; i < 24; ++i) {
        // Each ray is 7.5 degrees wide in a 15-degree step, leaving an equal gap. Its length of
        // 200 passes the corners, about 82 pixels from the middle, and the clip trims it.
        const double a0 = i * 2 * M_PI / 24, a1 = a0 + M_PI / 24;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a0) * 200, cy + std::sin(a0) * 200);
        cairo_line_to(cr, cx + std::cos(a1) * 200, cy + std::sin(a1) * 200);
        cairo_close_path(cr);
      }
      SetSource(cr, Rgba::Hex(0xFFFFFF, 0.05));
      cairo_fill(cr);
      CirclePath(cr, cx, cy, 19);
      SetSource(cr, Rgba::Hex(0xF2CF6B));
      cairo_fill(cr);
      // This disc cuts the moon to a crescent by painting over it. It reaches some 6 pixels past
      // the moon's edge, so its colour is close to the middle of the gradient.
      CirclePath(cr, cx + 8, cy - 5, 16);
      SetSource(cr, Rgba::Hex(0x2B2354));
      cairo_fill(cr);
      const double stars[][3] = {{18, 22, 4}, {80, 30, 3}, {24, 118, 3}, {78, 112, 4.5}, {52, 20, 2.5},
                                 {50, 126, 2.5}, {14, 70, 2.5}, {88, 72, 2.5}};
      for (const auto& s : stars) StarPath(cr, s[0], s[1], s[2], s[2] * 0.42, 5);
      SetSource(cr, Rgba::Hex(0xF2CF6B, 0.95));
      cairo_fill(cr);
      break;
    }
  }
}

}  // namespace

void WriteCardBacks(const Output& out) {
  for (int n = 1; n <= CardBackCount(); ++n) {
    Surface s(kCardW, kCardH);
    cairo_t* cr = s.cr();
    CardOutline(cr, 0, 0, kCardW, kCardH, kBackCorner);
    SetSource(cr, Rgba::Hex(0xFFFFFF));
    cairo_fill_preserve(cr);
    SetSource(cr, Rgba::Hex(0xA9AFB8));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    const double iw = kCardW - 2 * kInset, ih = kCardH - 2 * kInset;
    cairo_save(cr);
    RoundedRect(cr, kInset, kInset, iw, ih, kBackCorner - 3);
    cairo_clip(cr);
    cairo_translate(cr, kInset, kInset);
    Pattern(cr, n, iw, ih);
    cairo_restore(cr);
    // cairo_clip used up the first outline, so it is built again for the thin dark edge.
    RoundedRect(cr, kInset, kInset, iw, ih, kBackCorner - 3);
    SetSource(cr, Rgba::Hex(0x000000, 0.18));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    out.Png(s, BackPack(n), BackEntry(n));
  }
}

// Has to run before WriteCardStyle, which reads poker_shadow.png back from the common pack.
void WriteCommonCardPictures(const Output& out) {
  const std::string dir = kCommonTextures;
  {
    // A soft shadow, a little below the card; sliced so columns can stretch it.
    Surface s(kShadowW, kShadowH);
    // The card stands in a margin of 7.5 at the sides, 12 above and 8 below, which gives the blur
    // room to spread.
    RoundedRect(s.cr(), (kShadowW - kCardW) / 2.0, (kShadowH - kCardH) / 2.0 + 2, kCardW, kCardH, 9);
    SetSource(s.cr(), Rgba::Hex(0x000000, 0.5));
    cairo_fill(s.cr());
    s.Blur(6);
    out.Png(s, kCommonPack, dir + "poker_shadow.png");
    out.Meta(kCommonPack, dir + "poker_shadow.png", {30, 30, 30, 30});
  }
  {
    // The empty column: a faint frame on the table.
    Surface s(kCardW, kCardH);
    CardOutline(s.cr(), 1, 1, kCardW - 2, kCardH - 2, 8);
    SetSource(s.cr(), Rgba::Hex(0xFFFFFF, 0.10));
    cairo_fill_preserve(s.cr());
    SetSource(s.cr(), Rgba::Hex(0xFFFFFF, 0.42));
    cairo_set_line_width(s.cr(), 2);
    cairo_stroke(s.cr());
    RoundedRect(s.cr(), 7, 7, kCardW - 14, kCardH - 14, 5);
    SetSource(s.cr(), Rgba::Hex(0xFFFFFF, 0.16));
    cairo_set_line_width(s.cr(), 1);
    cairo_stroke(s.cr());
    out.Png(s, kCommonPack, dir + "image_paidi.png");
  }
  {
    // Hint light over an empty column: a warm glowing frame.
    Surface glow(kCardW, kCardH);
    CardOutline(glow.cr(), 4, 4, kCardW - 8, kCardH - 8, 8);
    SetSource(glow.cr(), Rgba::Hex(0xFFD54A, 0.95));
    cairo_set_line_width(glow.cr(), 6);
    cairo_stroke(glow.cr());
    glow.Blur(5);
    Surface s(kCardW, kCardH);
    CardOutline(s.cr(), 3, 3, kCardW - 6, kCardH - 6, 8);
    SetSource(s.cr(), Rgba::Hex(0xFFE680, 0.18));
    cairo_fill(s.cr());
    // Painted twice to make the glow stronger; the sharp line drawn after it stays clear on top.
    s.Paint(glow, 0, 0);
    s.Paint(glow, 0, 0, 1.0, 0.6);
    CardOutline(s.cr(), 4, 4, kCardW - 8, kCardH - 8, 8);
    SetSource(s.cr(), Rgba::Hex(0xFFF7CF));
    cairo_set_line_width(s.cr(), 2.5);
    cairo_stroke(s.cr());
    out.Png(s, kCommonPack, dir + "hint_light.png");
  }
}

}  // namespace art
