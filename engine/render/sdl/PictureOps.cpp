/*
 * Examines and reworks RGBA pixels in plain memory, without SDL. One group of functions tells
 * whether a picture is opaque, a single colour, or opaque over a band of rows or columns; the
 * other turns it grey or resamples it. Scaling first works out, for each axis on its own, which
 * old pixels feed each new one and by how much, then applies those weights across and down in a
 * single pass over the source.
 */
#include "engine/render/sdl/PictureOps.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine::picture_ops {

bool Opaque(const std::uint8_t* rgba, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels; ++i)
        if (rgba[i * 4 + 3] != 255) return false;
    return true;
}

// Compares each pixel with the first. `pixel` is written only on success, and no pixels at all
// count as not flat.
bool Flat(const std::uint8_t* rgba, std::size_t pixels, std::uint8_t pixel[4]) {
    if (pixels == 0) return false;
    for (std::size_t i = 1; i < pixels; ++i)
        if (std::memcmp(rgba, rgba + i * 4, 4) != 0) return false;
    std::memcpy(pixel, rgba, 4);
    return true;
}

namespace {

// The longest run of true values: first and count.
void LongestRun(const std::vector<bool>& v, int& first, int& count) {
    first = count = 0;
    // Goes one step past the end so that a run reaching the last element is closed too. Of runs
    // equally long the first wins.
    for (int i = 0, start = 0; i <= int(v.size()); ++i) {
        if (i < int(v.size()) && v[std::size_t(i)]) continue;
        if (i - start > count) first = start, count = i - start;
        start = i + 1;
    }
}

}  // namespace

void OpaqueBands(const std::uint8_t* rgba, int width, int height, PixelRect& rows, PixelRect& columns) {
    // Every row and column starts out opaque; one pixel below 255 rules out both its own.
    std::vector<bool> row(std::size_t(std::max(height, 0)), true), column(std::size_t(std::max(width, 0)), true);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4 + 3] != 255)
                row[std::size_t(y)] = column[std::size_t(x)] = false;
    int first, count;
    LongestRun(row, first, count);
    rows = count > 0 ? PixelRect{0, first, width, count} : PixelRect{};
    LongestRun(column, first, count);
    columns = count > 0 ? PixelRect{first, 0, count, height} : PixelRect{};
}

void Desaturate(std::vector<std::uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        // The weights add up to 1000 and the 500 rounds to nearest: white stays 255, pure red
        // gives (76245 + 500) / 1000 = 76.
        const int y = (299 * rgba[i] + 587 * rgba[i + 1] + 114 * rgba[i + 2] + 500) / 1000;
        rgba[i] = rgba[i + 1] = rgba[i + 2] = static_cast<std::uint8_t>(y);
    }
}

namespace {

// Which old pixels each new one covers, and how much of it each makes up.
struct Taps {
    std::vector<int> first, count;
    std::vector<float> weights;  // count[i] weights for new pixel i, one after another
};

Taps AreaTaps(int from, int to) {
    Taps t;
    const double step = double(from) / double(to);
    for (int i = 0; i < to; ++i) {
        const double a = i * step, b = (i + 1) * step;
        // From 3 pixels to 2 the step is 1.5: new pixel 0 covers 0 to 1.5 and takes old 0 and 1 at
        // 2/3 and 1/3, new pixel 1 takes old 1 and 2 at 1/3 and 2/3. The min keeps a rounded-up
        // end from reading past the last pixel.
        const int j0 = int(std::floor(a)), j1 = std::min(from, int(std::ceil(b)));
        t.first.push_back(j0);
        t.count.push_back(j1 - j0);
        for (int j = j0; j < j1; ++j)
            t.weights.push_back(float((std::min(b, double(j + 1)) - std::max(a, double(j))) / step));
    }
    return t;
}

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); }

}  // namespace

std::vector<std::uint8_t> AreaScale(const std::uint8_t* rgba, int stride, PixelRect from, int width, int height) {
    // `from` must lie inside the picture; only empty sizes are turned away here.
    if (width <= 0 || height <= 0 || from.width <= 0 || from.height <= 0) return {};
    const Taps across = AreaTaps(from.width, width), down = AreaTaps(from.height, height);
    // One old row at a time, resampled across into alpha-weighted sums, then
    // added into the new row it falls in: the picture is read once, in order.
    std::vector<float> row(std::size_t(width) * 4), sum(std::size_t(width) * 4);
    int rowIn = -1;  // the old row `row` holds
    auto resample = [&](int y) {
        const std::uint8_t* in = rgba + (std::size_t(from.y + y) * std::size_t(stride) + std::size_t(from.x)) * 4;
        std::fill(row.begin(), row.end(), 0.0f);
        std::size_t w = 0;
        for (std::size_t i = 0; i < std::size_t(width); ++i)
            for (int k = 0; k < across.count[i]; ++k, ++w) {
                const std::uint8_t* p = in + std::size_t(across.first[i] + k) * 4;
                // Colour is summed times alpha, and divided by the alpha sum at the end.
                const float a = across.weights[w] * float(p[3]);
                row[i * 4] += a * float(p[0]);
                row[i * 4 + 1] += a * float(p[1]);
                row[i * 4 + 2] += a * float(p[2]);
                row[i * 4 + 3] += a;
            }
        rowIn = y;
    };
    std::vector<std::uint8_t> result(std::size_t(width) * std::size_t(height) * 4);
    std::size_t w = 0;
    for (int j = 0; j < height; ++j) {
        std::fill(sum.begin(), sum.end(), 0.0f);
        for (int k = 0; k < down.count[std::size_t(j)]; ++k, ++w) {
            const int y = down.first[std::size_t(j)] + k;
            // An old row on the border between two new ones feeds both. They ask for it one right
            // after the other, so keeping the last row resampled spares doing it twice.
            if (y != rowIn) resample(y);
            for (std::size_t c = 0; c < sum.size(); ++c) sum[c] += down.weights[w] * row[c];
        }
        std::uint8_t* out = result.data() + std::size_t(j) * std::size_t(width) * 4;
        for (std::size_t i = 0; i < sum.size(); i += 4, out += 4) {
            const float a = sum[i + 3];
            if (a <= 0) continue;  // clear: stays 0, 0, 0, 0
            // Half opaque red and half clear sums to red 32512.5 and alpha 127.5: the division
            // gives back a full 255, and the alpha rounds to 128.
            for (std::size_t c = 0; c < 3; ++c) out[c] = ToByte(sum[i + c] / a);
            out[3] = ToByte(a);
        }
    }
    return result;
}

}  // namespace engine::picture_ops
