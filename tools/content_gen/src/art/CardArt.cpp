/*
 * Defines the card styles and paints each one's face pack: backgrounds, mask, ranks, suit signs,
 * court pictures, shadow and shop preview. CardStyles supplies the colours and layout;
 * WriteCardStyle passes one style through the painters, which name their files through FrontPack
 * and FrontFolder. WriteThemeConfig writes the same layouts as JSON, so the pictures' sizes and
 * the places given to the card view come from one source. The common shadow must exist before
 * WriteCardStyle runs, since it is copied from there.
 */
#include "art/CardArt.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "art/Composer.h"
#include "art/Fonts.h"
#include "art/Surface.h"

namespace art {

const char* const kCommonPack = "common";
const char* const kCommonTextures = "Assets/Builds/common/textures/";

std::string FrontPack(int id) { return "poker_front_suit_" + std::to_string(id); }
std::string FrontFolder(int id) { return "Assets/Builds/themes/poker_fronts/Suit_" + std::to_string(id) + "/"; }
std::string BackPack(int n) { return "poker_backgrounds_poker_back_" + std::to_string(n); }
std::string BackEntry(int n) {
  return "assets/builds/themes/poker_backgrounds/poker_back_" + std::to_string(n) + ".png";
}

std::vector<CardStyle> CardStyles() {
  // Sized up front, so the references c, b and m stay valid while the styles are filled in. Each
  // id must agree with its layout name, as FrontFolder builds "Suit_" from the id.
  std::vector<CardStyle> styles(3);
  // 1: classic white faces with court pictures.
  CardStyle& c = styles[0];
  c.id = 1;
  c.title = "Classic";
  c.layout = {"Suit_1", {-27, 47}, {42, 42}, true, {2, -28}, {80, 88}};
  c.face_top = Rgba::Hex(0xFFFFFF);
  c.face_bottom = Rgba::Hex(0xF1F2F4);
  c.face_red_top = c.face_top;
  c.face_red_bottom = c.face_bottom;
  c.border = Rgba::Hex(0xA9AFB8);
  c.ink_black = Rgba::Hex(0x1C1E24);
  c.ink_red = Rgba::Hex(0xD0232E);
  c.corner = 8;
  // 2: large print on warm cream, plain letters for the court cards.
  CardStyle& b = styles[1];
  b.id = 2;
  b.title = "Large print";
  // The rank's centre is 45 above the card's centre and it is 50 high, so it spans 2.5 to 52.5
  // pixels from the top of the 145-pixel card, within the 56 that a column shows.
  b.layout = {"Suit_2", {-24, 45}, {50, 50}, false, {0, 0}, {0, 0}};
  b.face_top = Rgba::Hex(0xFFFCF3);
  b.face_bottom = Rgba::Hex(0xF6EEDB);
  b.face_red_top = Rgba::Hex(0xFFFAF5);
  b.face_red_bottom = Rgba::Hex(0xF8EBE0);
  b.border = Rgba::Hex(0xB7A98C);
  b.ink_black = Rgba::Hex(0x111111);
  b.ink_red = Rgba::Hex(0xC8102E);
  b.corner = 8;
  // 3: elegant ivory faces with a gold frame, serif ranks and flat court pictures.
  CardStyle& m = styles[2];
  m.id = 3;
  m.title = "Elegant";
  m.layout = {"Suit_3", {-27, 47}, {42, 42}, true, {2, -28}, {80, 88}};
  m.face_top = Rgba::Hex(0xFFFDF6);
  m.face_bottom = Rgba::Hex(0xF3ECD8);
  m.face_red_top = m.face_top;
  m.face_red_bottom = m.face_bottom;
  m.border = Rgba::Hex(0xA8956A);
  m.frame_line = Rgba::Hex(0xC9A54A, 0.9);
  m.ink_black = Rgba::Hex(0x1E1A1A);
  m.ink_red = Rgba::Hex(0xB3122B);
  m.corner = 9;
  m.rank_font = FontId::SerifBold;
  m.glossy_pips = true;
  m.court_look = CourtLook::Flat;
  return styles;
}

// Both the card back writer and the configuration count by this. Pattern has designs for 1 to 3
// and one for the rest, so a fifth back would look like the fourth until it gets its own case.
int CardBackCount() { return 4; }

void CardOutline(cairo_t* cr, double x, double y, double w, double h, double corner) {
  RoundedRect(cr, x + 0.5, y + 0.5, w - 1, h - 1, corner);
}

namespace {

// The empty first entry lets the rank serve as the index directly, so 1 is the ace and 13 the
// king; the caller must stay within that range.
const char* RankText(int rank) {
  static const char* texts[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  return texts[rank];
}

void FaceBackground(const Output& out, const CardStyle& st, bool red, const std::string& entry) {
  Surface s(kCardW, kCardH);
  cairo_t* cr = s.cr();
  CardOutline(cr, 0, 0, kCardW, kCardH, st.corner);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, kCardH);
  AddStop(g, 0, red ? st.face_red_top : st.face_top);
  AddStop(g, 1, red ? st.face_red_bottom : st.face_bottom);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  SetSource(cr, st.border);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // A thin inner light line lifts the face from the table.
  RoundedRect(cr, 2, 2, kCardW - 4, kCardH - 4, st.corner - 1.5);
  SetSource(cr, Rgba::Hex(0xFFFFFF, 0.7));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  if (st.frame_line.a > 0) {
    RoundedRect(cr, 4.5, 4.5, kCardW - 9, kCardH - 9, st.corner - 3);
    SetSource(cr, st.frame_line);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  out.Png(s, FrontPack(st.id), FrontFolder(st.id) + entry);
}

// One mask for every style: the card view asks for "<style>/bg_05.png", which
// a lookup by bare name may answer from any face pack.
void Mask(const Output& out, const CardStyle& st) {
  Surface s(kCardW, kCardH);
  CardOutline(s.cr(), 0, 0, kCardW, kCardH, 8);
  SetSource(s.cr(), Rgba::Hex(0x141822, 0.28));
  cairo_fill(s.cr());
  out.Png(s, FrontPack(st.id), FrontFolder(st.id) + "bg_05.png");
}

void RankPicture(const Output& out, const CardStyle& st, bool red, int rank) {
  const int w = static_cast<int>(std::lround(st.layout.rank_size.x));
  const int h = static_cast<int>(std::lround(st.layout.rank_size.y));
  Surface s(w, h);
  SetSource(s.cr(), red ? st.ink_red : st.ink_black);
  // The glyph keeps a small margin so its edge survives scaling.
  const double m = 2;
  const std::string text = RankText(rank);
  const bool wide = text.size() > 1;
  // Only "10" has two characters; its box gets one pixel more on each side, so in a 42-pixel
  // picture it is 40 wide instead of 38.
  FitText(s.cr(), text, st.rank_font, m - (wide ? 1 : 0), m, w - 2 * m + (wide ? 2 : 0), h - 2 * m);
  const std::string entry = std::string(red ? "red" : "black") + "_poker_" + std::to_string(rank) + ".png";
  out.Png(s, FrontPack(st.id), FrontFolder(st.id) + entry);
}

void SuitPicture(const Output& out, const CardStyle& st, Suit suit) {
  const int w = static_cast<int>(std::lround(kBigPipSize.x));
  const int h = static_cast<int>(std::lround(kBigPipSize.y));
  Surface s(w, h);
  cairo_t* cr = s.cr();
  const Rgba ink = IsRed(suit) ? st.ink_red : st.ink_black;
  // The big sign's box starts inside the face-up step; the rows that show
  // there stay empty (half a pixel more for the edge's smoothing), so a
  // column shows only rank and small sign of a covered card.
  const double box_top = kCardH / 2.0 - kBigPipPos.y - kBigPipSize.y / 2;
  // The box top lies at 72.5 + 19.44 - 39.31 = 52.63 pixels down the card, so 3.37 pixels of it
  // are within the 56 shown. On the 79-row picture that is 3.39 rows, rounded up to 4, and with
  // the half pixel the sign starts at 4.5.
  const double clear = std::ceil((kFaceUpStep - box_top) * h / kBigPipSize.y) + 0.5;
  SuitPath(cr, suit, 1.5, clear, w - 3, h - clear - 1);
  if (st.glossy_pips) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(g, 0, ink.Shade(0.25));
    AddStop(g, 1, ink.Shade(-0.18));
    cairo_set_source(cr, g);
    // The path is kept here because the clip below needs the sign's shape; the clip uses it up,
    // and the restore lifts the clip again.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    // A soft highlight on the upper half of the sign.
    cairo_save(cr);
    cairo_clip(cr);
    cairo_pattern_t* hl = cairo_pattern_create_radial(w * 0.35, h * 0.25, 0, w * 0.35, h * 0.25, w * 0.45);
    AddStop(hl, 0, Rgba::Hex(0xFFFFFF, 0.35));
    AddStop(hl, 1, Rgba::Hex(0xFFFFFF, 0.0));
    cairo_set_source(cr, hl);
    cairo_paint(cr);
    cairo_pattern_destroy(hl);
    cairo_restore(cr);
  } else {
    SetSource(cr, ink);
    cairo_fill(cr);
  }
  out.Png(s, FrontPack(st.id), FrontFolder(st.id) + SuitName(suit) + ".png");
}

void CourtPicture(const Output& out, const CardStyle& st, Suit suit, int rank) {
  const int w = static_cast<int>(std::lround(st.layout.man_size.x));
  const int h = static_cast<int>(std::lround(st.layout.man_size.y));
  Surface s(w, h);
  DrawCourt(s.cr(), suit, rank, 0, 0, w, h, st.court_look);
  out.Png(s, FrontPack(st.id), FrontFolder(st.id) + SuitName(suit) + "_" + std::to_string(rank) + ".png");
}

}  // namespace

// The order counts: WriteCommonCardPictures must have written the common shadow before this copies
// it, and the preview comes last, once the style's own pictures have been written.
void WriteCardStyle(const Output& out, const CardStyle& st) {
  FaceBackground(out, st, false, "poker_front.png");
  FaceBackground(out, st, true, "poker_front_2.png");
  Mask(out, st);
  for (int rank = 1; rank <= 13; ++rank) {
    RankPicture(out, st, false, rank);
    RankPicture(out, st, true, rank);
  }
  for (int s = 0; s < 4; ++s) SuitPicture(out, st, static_cast<Suit>(s));
  // Style 2 has no court pictures, and its man_size of 0 by 0 would give an empty surface.
  if (st.layout.has_court)
    for (int s = 0; s < 4; ++s)
      for (int rank = 11; rank <= 13; ++rank) CourtPicture(out, st, static_cast<Suit>(s), rank);
  // Every face folder carries the same shadow as the common one, so whichever
  // copy a bare-name lookup finds, the table looks the same.
  const std::string shadow = FrontFolder(st.id) + "poker_shadow.png";
  {
    Surface s(kShadowW, kShadowH);
    cairo_surface_t* png = cairo_image_surface_create_from_png(
        out.PackPath(kCommonPack, std::string(kCommonTextures) + "poker_shadow.png").c_str());
    cairo_set_source_surface(s.cr(), png, 0, 0);
    cairo_paint(s.cr());
    cairo_surface_destroy(png);
    out.Png(s, FrontPack(st.id), shadow);
    // The same slice borders as the common shadow's; a difference would make the stretched shadow
    // depend on which copy was found.
    out.Meta(FrontPack(st.id), shadow, {30, 30, 30, 30});
  }
  // The shop's preview: three cards of the style fanned out.
  CardComposer composer(out, st.layout, FrontPack(st.id));
  Surface show(240, 200);
  const struct { Suit suit; int rank; double angle, dx; } fan[] = {
      {Suit::Club, 12, -0.30, -58}, {Suit::Diamond, 1, 0.0, 0}, {Suit::Spade, 13, 0.30, 58}};
  // Later cards cover earlier ones, so the overlap runs from left to right. The outer two sit 58 *
  // 0.15 = 8.7 pixels lower than the middle one, which bends the row into a fan.
  for (const auto& f : fan) {
    cairo_save(show.cr());
    cairo_translate(show.cr(), 120 + f.dx, 112 + std::fabs(f.dx) * 0.15);
    cairo_rotate(show.cr(), f.angle);
    // Half a card at 1.2 times its size is 0.6 of it, so this corner puts the card's middle on the
    // point it is turned about.
    composer.DrawFace(show.cr(), f.suit, f.rank, -kCardW * 0.6, -kCardH * 0.6, 1.2, true);
    cairo_restore(show.cr());
  }
  out.Png(show, FrontPack(st.id), FrontFolder(st.id) + "image_card_show.png");
}

// The JSON is put together by hand, with member names that must match those read in
// themes/ThemeJson.cpp. Names go in unescaped, so a layout name must hold no quote or backslash.
// The horizontal fields repeat the vertical ones.
void WriteThemeConfig(const Output& out) {
  auto v3 = [](Vec2 v) {
    std::ostringstream o;
    o << "{\"x\":" << v.x << ",\"y\":" << v.y << ",\"z\":0}";
    return o.str();
  };
  auto v2 = [](Vec2 v) {
    std::ostringstream o;
    o << "{\"x\":" << v.x << ",\"y\":" << v.y << "}";
    return o.str();
  };
  const std::string unlocked = "\"lockTheme\":{\"IsLock\":false,\"lockType\":0,\"lockCount\":0}";
  std::ostringstream j;
  j << "{\n  \"frontTypes\": [\n";
  const auto styles = CardStyles();
  for (size_t i = 0; i < styles.size(); ++i) {
    const CardLayout& l = styles[i].layout;
    j << "    {" << unlocked << ",\"name\":\"" << l.name << "\",\"Vertical_Position\":" << v3(l.rank_pos)
      << ",\"Vertical_Size\":" << v2(l.rank_size) << ",\"Horizontal_Position\":" << v3(l.rank_pos)
      << ",\"Horizontal_Size\":" << v2(l.rank_size) << ",\"IsHadMan\":" << (l.has_court ? "true" : "false")
      << ",\"Vertical_Man_Position\":" << v3(l.man_pos) << ",\"Vertical_Man_Size\":" << v2(l.man_size)
      << ",\"Horizontal_Man_Position\":" << v3(l.man_pos) << ",\"Horizontal_Man_Size\":" << v2(l.man_size)
      << "}" << (i + 1 < styles.size() ? "," : "") << "\n";
  }
  j << "  ],\n  \"backTypes\": [\n";
  for (int n = 1; n <= CardBackCount(); ++n)
    j << "    {" << unlocked << ",\"name\":\"poker_back_" << n << "\"}" << (n < CardBackCount() ? "," : "") << "\n";
  j << "  ],\n  \"backGroundTypes\": [\n";
  for (int n = 1; n <= 4; ++n)
    j << "    {" << unlocked << ",\"name\":\"play_background_" << n << "\"}" << (n < 4 ? "," : "") << "\n";
  j << "  ]\n}\n";
  const std::string path = out.PackPath("local", "Assets/Builds/local/config/ThemeConfigA.asset");
  MakeParents(path);
  std::ofstream(path, std::ios::binary) << j.str();
}

}  // namespace art
