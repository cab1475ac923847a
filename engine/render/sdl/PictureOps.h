#pragma once
#include <cstdint>
#include <vector>

// Work on RGBA pixels (8 bits a channel, straight alpha, rows top to bottom)
// before they are uploaded; for the SDL back-end's own sources.
namespace engine::picture_ops {

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Whether every pixel's alpha is 255.
bool Opaque(const std::uint8_t* rgba, std::size_t pixels);
// Whether every pixel is the same; its value in `pixel`.
bool Flat(const std::uint8_t* rgba, std::size_t pixels, std::uint8_t pixel[4]);
// The longest run of rows that are opaque all across, and of columns that
// are opaque all down: what a picture with clear corners covers for sure
// (a card's body). Empty rectangles when there are none.
void OpaqueBands(const std::uint8_t* rgba, int width, int height, PixelRect& rows, PixelRect& columns);
// Rec. 601 luma in place of the colour, as the grey UI material shows it.
void Desaturate(std::vector<std::uint8_t>& rgba);
// The `from` pixels of a picture `stride` pixels wide, resampled to
// width x height by area averaging: each new pixel is the mean of the old
// ones it covers, weighted by alpha so clear pixels lend no colour.
std::vector<std::uint8_t> AreaScale(const std::uint8_t* rgba, int stride, PixelRect from, int width, int height);

}  // namespace engine::picture_ops
