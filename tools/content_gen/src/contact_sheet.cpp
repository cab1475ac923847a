// Lays out one card style as a player would meet it: every card, the backs,
// columns of one, two and four suits on the table at reference size and at the
// default window's half size, and the table backgrounds.
// Usage: contact_sheet <content folder> <style id> <out.png>
//        contact_sheet <content folder> ui <out.png>   (the interface kit)
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "art/CardArt.h"
#include "art/Composer.h"
#include "art/Fonts.h"
#include "art/NineSlice.h"
#include "art/Surface.h"

using namespace art;

namespace {

// Style ids count from 1, so style 3 is entry 2 of frontTypes. A missing key or an index past the
// end makes at() throw, which main turns into a message and exit status 1.
CardLayout LayoutFromConfig(const Output& out, int id) {
  std::ifstream f(out.PackPath("local", "Assets/Builds/local/config/ThemeConfigA.asset"));
  const auto j = nlohmann::json::parse(f);
  const auto& t = j.at("frontTypes").at(id - 1);
  auto v = [](const nlohmann::json& p) { return Vec2{p.at("x").get<double>(), p.at("y").get<double>()}; };
  CardLayout l;
  l.name = t.at("name").get<std::string>();
  l.rank_pos = v(t.at("Vertical_Position"));
  l.rank_size = v(t.at("Vertical_Size"));
  l.has_court = t.at("IsHadMan").get<bool>();
  l.man_pos = v(t.at("Vertical_Man_Position"));
  l.man_size = v(t.at("Vertical_Man_Size"));
  return l;
}

// The y here is the text baseline, since cairo_show_text starts at the current point. That is why
// callers pass y - 8, which leaves a small gap above the row they name.
void Label(cairo_t* cr, const std::string& text, double x, double y, double size = 22) {
  cairo_set_font_face(cr, Font(FontId::SansBold));
  cairo_set_font_size(cr, size);
  SetSource(cr, Rgba::Hex(0xFFFFFF, 0.92));
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

struct CardRef { Suit suit; int rank; };

// Suit of card number v under a suit count, as the table deals them.
Suit SuitFor(int v, int suits) {
  // Folds any number onto one 52-card deck in blocks of thirteen, so 60 behaves like 8.
  const int a = v % 52;
  if (suits == 1) return Suit::Spade;
  // With two suits, the second and fourth blocks become hearts and the others spades: 22 and 45
  // are hearts, 30 is a spade.
  if (suits == 2) return ((a >= 13 && a <= 25) || a >= 39) ? Suit::Heart : Suit::Spade;
  // Relies on the Suit enumerators being numbered 0 to 3; 45 / 13 gives suit 3.
  return static_cast<Suit>(a / 13);
}

// Three columns: face-down cards then a face-up run, with the column steps.
void Columns(CardComposer& comp, cairo_t* cr, int suits, double x, double y, double scale, int back) {
  // The first row supplies only suits, because its ranks come from k in the loop below. Its
  // numbers 39, 12, 24, 10, 9 and 47 fall in blocks 3, 0, 1, 0, 0 and 3.
  const int samples[3][6] = {{13 + 26, 12, 11 + 13, 10, 9, 8 + 39}, {51, 37, 22, 8, 45, 30},
                             {4, 16, 29, 42, 3, 15}};
  for (int col = 0; col < 3; ++col) {
    const double cx = x + col * 112 * scale;
    double cy = y;
    // One shadow per column, drawn before the cards so that they cover it.
    comp.DrawShadow(cr, cx, cy, scale);
    // The loop leaves cy at 3 * 23 = 69 scaled units below the top, which is where the face-up run
    // starts.
    for (int d = 0; d < 3; ++d, cy += 23 * scale) comp.DrawBack(cr, back, cx, cy, scale);
    for (int k = 0; k < 6; ++k, cy += 56 * scale) {
      const int v = samples[col][k];
      // A descending run on the first column, mixed ranks elsewhere.
      const int rank = col == 0 ? 13 - k : v % 13 + 1;
      // The final flag is set just for the first two face-up cards of the third column, so one
      // group shows both of its values.
      comp.DrawFace(cr, SuitFor(v, suits), rank, cx, cy, scale, false, col == 2 && k < 2);
    }
  }
}

void Background(const Output& out, cairo_t* cr, double x, double y, double w, double h) {
  const std::string path = out.PackPath("play_backgrounds_1", "assets/builds/themes/play_backgrounds/1.png");
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  // The picture is scaled by width alone, so its height may exceed h. The clip cuts off the excess
  // and also keeps cairo_paint from filling the whole sheet.
  cairo_clip(cr);
  if (std::filesystem::exists(path)) {
    cairo_surface_t* bg = cairo_image_surface_create_from_png(path.c_str());
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / cairo_image_surface_get_width(bg), w / cairo_image_surface_get_width(bg));
    cairo_set_source_surface(cr, bg, 0, 0);
    cairo_paint(cr);
    // Drops only this function's reference; the context keeps its own for as long as the surface
    // is its source.
    cairo_surface_destroy(bg);
  } else {
    SetSource(cr, Rgba::Hex(0x1F6B45));
    cairo_paint(cr);
  }
  // Undoes the clip, offset and scale together, so the caller goes on drawing in sheet
  // coordinates.
  cairo_restore(cr);
}

void Thumbs(const Output& out, cairo_t* cr, double x, double y) {
  for (int n = 1; n <= 4; ++n) {
    const std::string p = out.PackPath("play_backgrounds_" + std::to_string(n),
                                       "assets/builds/themes/play_backgrounds/" + std::to_string(n) + ".png");
    // A missing background leaves its slot empty. The position comes from n, so the remaining
    // thumbnails don't shift.
    if (!std::filesystem::exists(p)) continue;
    cairo_surface_t* s = cairo_image_surface_create_from_png(p.c_str());
    cairo_save(cr);
    // Moving before scaling keeps the 190 step in sheet pixels; the other way round it would
    // shrink by 0.16 as well. A picture 1080 wide comes out about 173 wide and fits the step.
    cairo_translate(cr, x + (n - 1) * 190, y);
    cairo_scale(cr, 0.16, 0.16);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
  }
}

void TextAt(cairo_t* cr, const std::string& t, double size, double cx, double cy, const Rgba& c) {
  SetSource(cr, c);
  CenteredText(cr, t, FontId::SansBold, size, cx, cy);
}

// A popup and the bottom bar put together from the kit, on the table.
void KitSheet(const Output& out, const char* file) {
  // Everything below is painted back to front, so the order of the calls decides what covers what.
  const int W = 1080, H = 1920;
  Surface sheet(W, H);
  cairo_t* cr = sheet.cr();
  Background(out, cr, 0, 0, W, H);
  auto ui = [&](const std::string& n) { return out.PackPath("common", "assets/builds/common/ui/" + n); };
  const std::string skin = out.PackPath("theme_skins_1", "assets/builds/themes/play_theme_skins/theme_skins_1/");
  // Dim layer, then the dialog.
  SetSource(cr, Rgba::Hex(0x000000, 0.45));
  // Dims only what is already on the sheet. The dialog, button rows and bottom bar are drawn later
  // and keep their full brightness.
  cairo_paint(cr);
  // The shadow reaches 16 pixels past the panel on each side: 140 - 16 = 124 and 800 + 32 = 832.
  // It has to come before the panel, which hides its middle.
  DrawSliced(cr, ui("panel_shadow.png"), 124, 504, 832, 752);
  DrawSliced(cr, ui("panel.png"), 140, 520, 800, 720);
  DrawSliced(cr, ui("panel_header.png"), 140, 520, 800, 120);
  // Centred on the header: 140 + 800 / 2 = 540 and 520 + 120 / 2 = 580. Moving the panel means
  // moving these numbers by hand.
  TextAt(cr, "Daily Bonus", 56, 540, 580, Rgba::Hex(0xFFFFFF));
  DrawPicture(cr, ui("button_close.png"), 872, 496);
  DrawSliced(cr, ui("panel_inset.png"), 200, 680, 680, 260);
  DrawPicture(cr, ui("icon_booster_coins.png"), 260, 760);
  TextAt(cr, "x 120", 44, 430, 800, Rgba::Hex(0x4A3B36));
  DrawPicture(cr, ui("icon_booster_magic.png"), 560, 760);
  TextAt(cr, "x 2", 44, 710, 800, Rgba::Hex(0x4A3B36));
  SetSource(cr, Rgba::Hex(0x4A3B36));
  CenteredText(cr, "Come back tomorrow for more.", FontId::Sans, 36, 540, 990);
  DrawSliced(cr, ui("button_secondary.png"), 190, 1060, 320, 104);
  TextAt(cr, "Collect", 44, 350, 1106, Rgba::Hex(0xFFFFFF));
  DrawSliced(cr, ui("button_primary.png"), 570, 1060, 320, 104);
  TextAt(cr, "x5 Video", 44, 730, 1106, Rgba::Hex(0xFFFFFF));
  // Button states and small pictures.
  const char* states[] = {"button_primary.png", "button_primary_pressed.png", "button_primary_disabled.png",
                          "button_secondary.png", "button_secondary_pressed.png", "button_secondary_disabled.png"};
  // Six buttons 160 wide at a step of 170 end at 40 + 5 * 170 + 160 = 1050, inside the 1080 sheet.
  for (int i = 0; i < 6; ++i) DrawSliced(cr, ui(states[i]), 40 + i * 170, 100, 160, 104);
  const char* smalls[] = {"icon_booster_coins.png", "icon_star.png", "icon_booster_magic.png", "red_dot.png",
                          "check.png", "lock.png", "arrow_left.png", "arrow_right.png", "arrow_up.png",
                          "arrow_down.png", "button_close.png", "button_close_pressed.png"};
  for (int i = 0; i < 12; ++i) DrawPicture(cr, ui(smalls[i]), 40 + i * 86, 250);
  DrawSliced(cr, ui("toast_bg.png"), 290, 380, 500, 80);
  TextAt(cr, "No video right now", 36, 540, 420, Rgba::Hex(0xFFFFFF));
  // Bottom bar with its icons and labels, as on the table.
  if (std::filesystem::exists(skin + "bottom_bar.png")) DrawSliced(cr, skin + "bottom_bar.png", 0, 1700, W, 220);
  const char* bar[] = {"bar_settings.png", "bar_daily_bonus.png", "bar_wand.png", "bar_themes.png",
                       "bar_missions.png", "bar_new_game.png", "bar_hint.png", "bar_undo.png"};
  const char* labels[] = {"Settings", "Bonus", "Wand", "Themes", "Missions", "New", "Hint", "Undo"};
  for (int i = 0; i < 8; ++i) {
    DrawPicture(cr, ui(bar[i]), 12 + i * 133, 1730);
    SetSource(cr, Rgba::Hex(0xFFFFFF));
    CenteredText(cr, labels[i], FontId::SansBold, 26, 60 + i * 133, 1850);
  }
  // 12 + 3 * 133 is the left edge of the fourth icon, bar_themes.png. The dot comes after the icon
  // loop so that it lies on top.
  DrawPicture(cr, ui("red_dot.png"), 12 + 3 * 133 + 66, 1722, 0.8);
  sheet.WritePng(file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <content folder> <style id> <out.png>\n", argv[0]);
    return 2;
  }
  try {
    const Output out(argv[1]);
    // Tested before std::stoi, which would throw on the word "ui".
    if (std::string(argv[2]) == "ui") {
      KitSheet(out, argv[3]);
      return 0;
    }
    const int id = std::stoi(argv[2]);
    const CardLayout layout = LayoutFromConfig(out, id);
    CardComposer comp(out, layout, FrontPack(id));
    const int W = 1500, H = 2260;
    Surface sheet(W, H);
    cairo_t* cr = sheet.cr();
    Background(out, cr, 0, 0, W, H);
    SetSource(cr, Rgba::Hex(0x000000, 0.25));
    cairo_paint(cr);
    Label(cr, "Card style " + layout.name, 30, 44, 30);
    // Every card of the style.
    for (int s = 0; s < 4; ++s)
      for (int r = 1; r <= 13; ++r)
        comp.DrawFace(cr, static_cast<Suit>(s), r, 24 + (r - 1) * 112.0, 70 + s * 160.0, 1.0, true);
    // Backs and the common pictures.
    double y = 730;
    // The four suit rows start at 70 and step by 160, so the last begins at 550 and this row at
    // 730 follows it.
    Label(cr, "Backs 1-4, empty pile, hint light", 30, y - 8);
    for (int n = 1; n <= CardBackCount(); ++n) comp.DrawBack(cr, n, 24 + (n - 1) * 112.0, y, 1.0, true);
    {
      cairo_surface_t* paidi = cairo_image_surface_create_from_png(
          out.PackPath(kCommonPack, std::string(kCommonTextures) + "image_paidi.png").c_str());
      cairo_surface_t* hint = cairo_image_surface_create_from_png(
          out.PackPath(kCommonPack, std::string(kCommonTextures) + "hint_light.png").c_str());
      // Slots 4 and 5 continue the 112 step of the backs, with 20 extra pixels to set these two
      // pictures apart.
      cairo_set_source_surface(cr, paidi, 24 + 4 * 112.0 + 20, y);
      cairo_paint(cr);
      cairo_set_source_surface(cr, hint, 24 + 5 * 112.0 + 20, y);
      cairo_paint(cr);
      cairo_surface_destroy(paidi);
      cairo_surface_destroy(hint);
    }
    // Columns at reference size, then at the default window's scale.
    y = 930;
    const char* names[] = {"1 suit", "2 suits", "4 suits"};
    for (int g = 0; g < 3; ++g) {
      Label(cr, names[g], 30 + g * 360.0, y - 8);
      // Group g uses 1, 2 or 4 suits and back 1, 2 or 3. Its three columns take 3 * 112 = 336 of
      // the 360 step.
      Columns(comp, cr, g == 0 ? 1 : g == 1 ? 2 : 4, 24 + g * 360.0, y, 1.0, 1 + g);
    }
    Label(cr, "at the default window (x0.5, bilinear)", 1110, y - 8, 18);
    // The filter stays set on the composer, so it also applies to the fan further down. The
    // reference-size columns must therefore be drawn before this call.
    comp.SetFilter(CAIRO_FILTER_BILINEAR);
    for (int g = 0; g < 3; ++g) Columns(comp, cr, g == 0 ? 1 : g == 1 ? 2 : 4, 1110, y + g * 300.0, 0.5, 1 + g);
    y = 1620;
    // Steps of 40 across and 60 down make the half-size cards overlap, leaving the earlier ones
    // partly covered.
    Label(cr, "fan at x0.5", 30, y - 8, 18);
    for (int s = 0; s < 4; ++s)
      for (int r = 1; r <= 13; ++r)
        comp.DrawFace(cr, static_cast<Suit>(s), r, 24 + (r - 1) * 40.0, y + s * 60.0, 0.5);
    Label(cr, "Table backgrounds 1-4", 30, 1892);
    Thumbs(out, cr, 24, 1900);
    // The picture is written only once everything is drawn, so an earlier exception leaves any
    // existing output file untouched.
    sheet.WritePng(argv[3]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "contact_sheet: %s\n", e.what());
    return 1;
  }
  return 0;
}
