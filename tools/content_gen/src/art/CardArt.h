#pragma once
#include <string>
#include <vector>

#include "art/Color.h"
#include "art/Fonts.h"
#include "art/Output.h"
#include "art/Shapes.h"

namespace art {

// Card geometry in reference pixels (the table's constants).
constexpr int kCardW = 102;
constexpr int kCardH = 145;
constexpr int kShadowW = 117;
constexpr int kShadowH = 165;

struct Vec2 { double x = 0, y = 0; };

// Where the card view places its child pictures: anchored positions from the
// card's centre (y up) and sizes. The big suit sign's place is fixed by the
// table; the small sign's place is the card view template's.
struct CardLayout {
  std::string name;  // face folder, "Suit_<id>"
  Vec2 rank_pos, rank_size;
  bool has_court = false;
  Vec2 man_pos, man_size;
};
constexpr Vec2 kBigPipPos{2.2, -19.44};
constexpr Vec2 kBigPipSize{92.22, 78.62};
constexpr Vec2 kSmallPipPos{26, 47};
constexpr Vec2 kSmallPipSize{36, 31};
// A column shows this much of the top of every face-up card but the last.
constexpr double kFaceUpStep = 56;

enum class CourtLook { Classic, Flat };

struct CardStyle {
  int id = 1;
  std::string title;
  CardLayout layout;
  Rgba face_top, face_bottom;          // black cards' face
  Rgba face_red_top, face_red_bottom;  // red cards' face
  Rgba border;
  Rgba frame_line{0, 0, 0, 0};  // an inner frame line, when not transparent
  FontId rank_font = FontId::SansBold;
  Rgba ink_black, ink_red;
  double corner = 8;
  bool glossy_pips = false;
  CourtLook court_look = CourtLook::Classic;
};

std::vector<CardStyle> CardStyles();
int CardBackCount();

std::string FrontPack(int id);  // "poker_front_suit_<id>"
std::string FrontFolder(int id);  // "Assets/Builds/themes/poker_fronts/Suit_<id>/"
std::string BackPack(int n);
std::string BackEntry(int n);
extern const char* const kCommonPack;
extern const char* const kCommonTextures;

void WriteCardStyle(const Output& out, const CardStyle& style);
void WriteCardBacks(const Output& out);
void WriteCommonCardPictures(const Output& out);
// The older theme model's configuration, whose face styles carry the layout above.
void WriteThemeConfig(const Output& out);

// The card outline every card picture shares.
void CardOutline(cairo_t* cr, double x, double y, double w, double h, double corner);
void DrawCourt(cairo_t* cr, Suit suit, int rank, double x, double y, double w, double h, CourtLook look);

}  // namespace art
