/*
 * Builds card fronts and backs by stacking PNG pictures on a cairo context. The drawing methods
 * set a transform from card units to the wanted position and scale, then Load fetches each picture
 * and Place paints it. Load keeps decoded surfaces by path until the composer is destroyed, so a
 * picture shared by many cards is read once. Later pictures cover earlier ones, so call order is
 * stacking order.
 */
#include "art/Composer.h"

#include <stdexcept>

namespace art {

// out is held by reference and must outlive the composer.
CardComposer::CardComposer(const Output& out, CardLayout layout, std::string pack)
    : out_(out), layout_(std::move(layout)), pack_(std::move(pack)) {}

CardComposer::~CardComposer() {
  for (auto& [name, s] : cache_) cairo_surface_destroy(s);
}

// The cache owns the returned surface, so callers must not destroy it.
cairo_surface_t* CardComposer::Load(const std::string& pack, const std::string& entry) {
  const std::string path = out_.PackPath(pack, entry);
  auto it = cache_.find(path);
  if (it != cache_.end()) return it->second;
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot read " + path);
  cache_[path] = s;
  return s;
}

void CardComposer::Place(cairo_t* cr, cairo_surface_t* pic, Vec2 pos, Vec2 size) {
  // pos is the offset between the two centres with y pointing up, so {0, 10} moves the picture 10
  // units towards the card's top.
  const double left = kCardW / 2.0 + pos.x - size.x / 2;
  const double top = kCardH / 2.0 - pos.y - size.y / 2;
  const double pw = cairo_image_surface_get_width(pic);
  const double ph = cairo_image_surface_get_height(pic);
  cairo_save(cr);
  cairo_translate(cr, left, top);
  cairo_scale(cr, size.x / pw, size.y / ph);
  cairo_set_source_surface(cr, pic, 0, 0);
  // The filter belongs to the source pattern, which the line above has just replaced, so it has to
  // be set again for each picture.
  cairo_pattern_set_filter(cairo_get_source(cr), filter_);
  cairo_paint(cr);
  cairo_restore(cr);
}

void CardComposer::DrawShadow(cairo_t* cr, double x, double y, double scale) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  Place(cr, Load(kCommonPack, std::string(kCommonTextures) + "poker_shadow.png"), {0, 0},
        {static_cast<double>(kShadowW), static_cast<double>(kShadowH)});
  cairo_restore(cr);
}

void CardComposer::DrawFace(cairo_t* cr, Suit suit, int rank, double x, double y, double scale, bool shadow,
                            bool masked) {
  // DrawShadow applies x, y and scale itself, so it has to run before the card's own transform is
  // set.
  if (shadow) DrawShadow(cr, x, y, scale);
  const std::string dir = "Assets/Builds/themes/poker_fronts/" + layout_.name + "/";
  const bool red = IsRed(suit);
  const Vec2 card{static_cast<double>(kCardW), static_cast<double>(kCardH)};
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  Place(cr, Load(pack_, dir + (red ? "poker_front_2.png" : "poker_front.png")), {0, 0}, card);
  Place(cr, Load(pack_, dir + (red ? "red" : "black") + "_poker_" + std::to_string(rank) + ".png"),
        layout_.rank_pos, layout_.rank_size);
  cairo_surface_t* sign = Load(pack_, dir + SuitName(suit) + ".png");
  Place(cr, sign, kSmallPipPos, kSmallPipSize);
  // Without court pictures in the layout, ranks above 10 get the big sign like the others.
  if (rank > 10 && layout_.has_court)
    Place(cr, Load(pack_, dir + SuitName(suit) + "_" + std::to_string(rank) + ".png"), layout_.man_pos,
          layout_.man_size);
  else
    Place(cr, sign, kBigPipPos, kBigPipSize);
  if (masked) Place(cr, Load(pack_, dir + "bg_05.png"), {0, 0}, card);
  cairo_restore(cr);
}

void CardComposer::DrawBack(cairo_t* cr, int back, double x, double y, double scale, bool shadow) {
  if (shadow) DrawShadow(cr, x, y, scale);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  Place(cr, Load(BackPack(back), BackEntry(back)), {0, 0},
        {static_cast<double>(kCardW), static_cast<double>(kCardH)});
  cairo_restore(cr);
}

}  // namespace art
