#include "engine/render/GameArea.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(GameAreaTest, IsTheLargestCentred9By16Rectangle) {
    struct Case {
        int w, h;
        GameArea want;
    };
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},      // exact
        {1080, 1920, {0, 0, 1080, 1920}},
        {800, 960, {130, 0, 540, 960}},    // wide: bars left and right
        {540, 1200, {0, 120, 540, 960}},   // tall: bars above and below
        {1920, 1080, {656, 0, 608, 1080}}, // landscape desktop
        {541, 961, {0, 0, 541, 961}},      // within rounding of 9:16: no bar
        {1, 1, {0, 0, 1, 1}},
        {0, 0, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        GameArea a = GameArea::Fit(c.w, c.h);
        EXPECT_EQ(a.x, c.want.x) << c.w << "x" << c.h;
        EXPECT_EQ(a.y, c.want.y) << c.w << "x" << c.h;
        EXPECT_EQ(a.width, c.want.width) << c.w << "x" << c.h;
        EXPECT_EQ(a.height, c.want.height) << c.w << "x" << c.h;
    }
}

}  // namespace
