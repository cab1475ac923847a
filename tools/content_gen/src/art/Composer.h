#pragma once
#include <cairo.h>
#include <map>
#include <string>

#include "art/CardArt.h"

namespace art {

// Puts a card together from the pictures on disk the way the card view does:
// face background, rank, small sign, big sign or court picture.
class CardComposer {
 public:
  CardComposer(const Output& out, CardLayout layout, std::string pack);
  ~CardComposer();
  CardComposer(const CardComposer&) = delete;
  CardComposer& operator=(const CardComposer&) = delete;

  // (x, y) is the card's top-left corner; scale 1 is reference size.
  void DrawFace(cairo_t* cr, Suit suit, int rank, double x, double y, double scale, bool shadow = false,
                bool masked = false);
  void DrawBack(cairo_t* cr, int back, double x, double y, double scale, bool shadow = false);
  void DrawShadow(cairo_t* cr, double x, double y, double scale);
  void SetFilter(cairo_filter_t f) { filter_ = f; }

 private:
  cairo_surface_t* Load(const std::string& pack, const std::string& entry);
  // Draws a picture into a card-space rectangle given by anchored centre and size.
  void Place(cairo_t* cr, cairo_surface_t* pic, Vec2 pos, Vec2 size);

  const Output& out_;
  CardLayout layout_;
  std::string pack_;
  std::map<std::string, cairo_surface_t*> cache_;
  cairo_filter_t filter_ = CAIRO_FILTER_GOOD;
};

}  // namespace art
