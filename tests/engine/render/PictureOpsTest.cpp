#include "engine/render/sdl/Occlusion.h"
#include "engine/render/sdl/PictureOps.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;
using namespace engine::picture_ops;

namespace {

using Pixels = std::vector<std::uint8_t>;

std::vector<int> Channels(const Pixels& p) { return {p.begin(), p.end()}; }

TEST(PictureOpsTest, AreaScaleAveragesWhatEachNewPixelCoversWeightedByAlpha) {
    // Two pixels to one: the mean.
    const Pixels pair = {200, 0, 0, 255, 100, 50, 0, 255};
    EXPECT_EQ(Channels(AreaScale(pair.data(), 2, {0, 0, 2, 1}, 1, 1)), (std::vector<int>{150, 25, 0, 255}));
    // A clear pixel lends no colour, only its clearness.
    const Pixels half = {0, 0, 255, 255, 255, 0, 0, 0};
    EXPECT_EQ(Channels(AreaScale(half.data(), 2, {0, 0, 2, 1}, 1, 1)), (std::vector<int>{0, 0, 255, 128}));
    // Three to two: the middle pixel is split between both.
    const Pixels three = {0, 0, 0, 255, 90, 90, 90, 255, 180, 180, 180, 255};
    EXPECT_EQ(Channels(AreaScale(three.data(), 3, {0, 0, 3, 1}, 2, 1)),
              (std::vector<int>{30, 30, 30, 255, 150, 150, 150, 255}));
    // Only the rectangle asked for: the right column of a 2 x 2 picture, made twice as tall.
    const Pixels square = {1, 1, 1, 255, 10, 20, 30, 255, 1, 1, 1, 255, 40, 50, 60, 255};
    EXPECT_EQ(Channels(AreaScale(square.data(), 2, {1, 0, 1, 2}, 1, 4)),
              (std::vector<int>{10, 20, 30, 255, 10, 20, 30, 255, 40, 50, 60, 255, 40, 50, 60, 255}));
}

TEST(PictureOpsTest, OpaqueFlatAndBandsDescribeThePixels) {
    // 4 x 3, opaque but for the top-left corner: rows 1..2 and columns 1..3 are opaque all through.
    Pixels p(4 * 3 * 4, 255);
    p[3] = 0;
    PixelRect rows, columns;
    OpaqueBands(p.data(), 4, 3, rows, columns);
    EXPECT_EQ(rows.y, 1);
    EXPECT_EQ(rows.height, 2);
    EXPECT_EQ(rows.width, 4);
    EXPECT_EQ(columns.x, 1);
    EXPECT_EQ(columns.width, 3);
    EXPECT_EQ(columns.height, 3);
    EXPECT_FALSE(Opaque(p.data(), 12));
    std::uint8_t pixel[4];
    EXPECT_FALSE(Flat(p.data(), 12, pixel));
    p[3] = 255;
    EXPECT_TRUE(Opaque(p.data(), 12));
    EXPECT_TRUE(Flat(p.data(), 12, pixel));
    EXPECT_EQ(pixel[0], 255);
    // A clear middle row leaves no row band, and columns no longer reach down.
    for (int x = 0; x < 4; ++x) p[std::size_t((4 + x) * 4 + 3)] = 0;
    OpaqueBands(p.data(), 4, 3, rows, columns);
    EXPECT_EQ(rows.height, 1);
    EXPECT_EQ(columns.width, 0);
}

struct Cut {
    const char* name;
    PixelRect cover;
    PixelRect visible;
};

// A card at (10, 10), 50 x 70, under one other rectangle.
TEST(OcclusionTest, CoversCutWhatTheySpanFromSideToSide) {
    const PixelRect card{10, 10, 50, 70};
    const Cut cuts[] = {
        {"the next card in a column", {10, 30, 50, 70}, {10, 10, 50, 20}},
        {"a card above", {10, 0, 50, 40}, {10, 40, 50, 40}},
        {"a card beside, over its right part", {40, 0, 50, 100}, {10, 10, 30, 70}},
        {"a card on top of it", {5, 5, 60, 80}, {10, 10, 0, 0}},
        {"a band across the middle", {0, 30, 100, 10}, card},
        {"a narrower card below", {20, 30, 30, 70}, card},
        {"a card elsewhere", {200, 200, 50, 70}, card},
    };
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.name);
        Occlusion o;
        o.Reset(540, 960);
        o.Add(c.cover);
        const PixelRect v = o.Visible(card);
        EXPECT_EQ(v.width == 0 || v.height == 0, c.visible.width == 0);
        if (c.visible.width > 0) {
            EXPECT_EQ(v.x, c.visible.x);
            EXPECT_EQ(v.y, c.visible.y);
            EXPECT_EQ(v.width, c.visible.width);
            EXPECT_EQ(v.height, c.visible.height);
        }
    }
    // Covers cut one after another, whichever was added first: a narrower
    // cover counts once another has cut the card down to its width.
    Occlusion o;
    o.Reset(540, 960);
    o.Add({20, 10, 40, 70});  // the right part, not all the way across
    o.Add({0, 0, 25, 100});   // the left part
    const PixelRect v = o.Visible(card);
    EXPECT_TRUE(v.width == 0 || v.height == 0);
}

}  // namespace
