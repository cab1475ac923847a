#pragma once
#include "engine/render/sdl/PictureOps.h"

#include <vector>

namespace engine {

// What later opaque rectangles leave visible of an earlier one, for drawing
// a frame back to front in thought and front to back on screen: a card under
// a stack shows its top strip only, and the rest of it need not be blended.
// Rectangles are whole pixels; the visible part of one stays a rectangle
// (cut down from a side that a cover spans from edge to edge, or nothing).
class Occlusion {
public:
    using PixelRect = picture_ops::PixelRect;

    // Forgets every cover; frames are width x height.
    void Reset(int width, int height);
    // An opaque rectangle drawn after everything asked about from now on.
    void Add(const PixelRect& cover);
    // The part of `r` no cover hides (width or height 0 when none).
    PixelRect Visible(PixelRect r) const;

private:
    static constexpr int kCell = 64;  // pixels a side of the grid that finds covers near a rectangle
    bool Cut(PixelRect& r, const PixelRect& cover) const;
    void Cells(const PixelRect& r, int& x0, int& x1, int& y0, int& y1) const;

    int columns_ = 0, rows_ = 0;
    std::vector<PixelRect> covers_;
    std::vector<std::vector<int>> cells_;  // covers by the cells they touch
};

}  // namespace engine
