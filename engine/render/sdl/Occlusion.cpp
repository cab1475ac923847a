/*
 * Finds how much of a rectangle stays in view under opaque ones drawn over it. Add files each
 * cover under the grid cells it touches, and Visible tests only the covers in the cells of the
 * rectangle asked about. Reset has to come first, since it sizes the grid. Queries see just the
 * covers added so far, so a frame is walked from its last drawing to its first.
 */
#include "engine/render/sdl/Occlusion.h"

#include <algorithm>

namespace engine {

void Occlusion::Reset(int width, int height) {
    // Rounded up: a width of 100 needs (100 + 63) / 64 = 2 columns.
    columns_ = std::max(1, (width + kCell - 1) / kCell);
    rows_ = std::max(1, (height + kCell - 1) / kCell);
    covers_.clear();
    cells_.resize(std::size_t(columns_) * std::size_t(rows_));
    for (auto& c : cells_) c.clear();
}

void Occlusion::Cells(const PixelRect& r, int& x0, int& x1, int& y0, int& y1) const {
    // Parts outside the frame fall into the edge cells, for covers and queries alike, so the two
    // still meet there.
    x0 = std::clamp(r.x / kCell, 0, columns_ - 1);
    x1 = std::clamp((r.x + r.width - 1) / kCell, 0, columns_ - 1);
    y0 = std::clamp(r.y / kCell, 0, rows_ - 1);
    y1 = std::clamp((r.y + r.height - 1) / kCell, 0, rows_ - 1);
}

void Occlusion::Add(const PixelRect& cover) {
    if (cover.width <= 0 || cover.height <= 0 || cells_.empty()) return;
    const int index = int(covers_.size());
    covers_.push_back(cover);
    int x0, x1, y0, y1;
    Cells(cover, x0, x1, y0, y1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) cells_[std::size_t(y) * std::size_t(columns_) + std::size_t(x)].push_back(index);
}

// Cuts the part of r that the cover hides, when what is left is a rectangle.
bool Occlusion::Cut(PixelRect& r, const PixelRect& c) const {
    const int rx1 = r.x + r.width, ry1 = r.y + r.height, cx1 = c.x + c.width, cy1 = c.y + c.height;
    if (c.x >= rx1 || cx1 <= r.x || c.y >= ry1 || cy1 <= r.y) return false;
    const bool acrossX = c.x <= r.x && cx1 >= rx1, acrossY = c.y <= r.y && cy1 >= ry1;
    if (acrossX && acrossY) {
        r.width = r.height = 0;
        return true;
    }
    // A rectangle over rows 0 to 99 under a cover over rows 0 to 59 keeps 40 rows, from 60 on.
    if (acrossX && c.y <= r.y) return r.height = ry1 - cy1, r.y = cy1, true;
    if (acrossX && cy1 >= ry1) return r.height = c.y - r.y, true;
    if (acrossY && c.x <= r.x) return r.width = rx1 - cx1, r.x = cx1, true;
    if (acrossY && cx1 >= rx1) return r.width = c.x - r.x, true;
    return false;
}

Occlusion::PixelRect Occlusion::Visible(PixelRect r) const {
    if (covers_.empty()) return r;
    // Cuts may open the way for others (a cover spanning what another left): go again while any cuts.
    for (bool cut = true; cut && r.width > 0 && r.height > 0;) {
        cut = false;
        int x0, x1, y0, y1;
        // The range is from before this pass's cuts; as cuts only shrink r, it still takes in
        // every cell r touches. A cover met again in another cell no longer overlaps and cuts
        // nothing.
        Cells(r, x0, x1, y0, y1);
        for (int y = y0; y <= y1 && r.width > 0 && r.height > 0; ++y)
            for (int x = x0; x <= x1 && r.width > 0 && r.height > 0; ++x)
                for (int i : cells_[std::size_t(y) * std::size_t(columns_) + std::size_t(x)])
                    cut = Cut(r, covers_[std::size_t(i)]) || cut;
    }
    if (r.width <= 0 || r.height <= 0) r.width = r.height = 0;
    return r;
}

}  // namespace engine
