#include "engine/render/sdl/QuadCopy.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

using namespace engine;

namespace {

TexturePtr Picture(int w, int h) {
    auto t = std::make_shared<Texture>();
    t->width = w;
    t->height = h;
    return t;
}

// One quad as the UI builds it: bottom-left, top-left, top-right, bottom-right
// of the picture's rectangle placed by `map`, texture coordinates of `uv`
// (u0, v0, u1, v1; v0 is the picture's top).
DrawCommand Quad(TexturePtr tex, const std::function<Vector2(float, float)>& map, float w, float h,
                 std::array<float, 4> uv = {0, 0, 1, 1}) {
    DrawCommand cmd;
    cmd.texture = std::move(tex);
    const Vector2 corner[4] = {map(0, h), map(0, 0), map(w, 0), map(w, h)};
    const Vector2 uvs[4] = {{uv[0], uv[3]}, {uv[0], uv[1]}, {uv[2], uv[1]}, {uv[2], uv[3]}};
    for (int k = 0; k < 4; ++k) cmd.vertices.push_back({corner[k], Color::white(), uvs[k]});
    cmd.indices = {0, 1, 2, 2, 3, 0};
    return cmd;
}

// Turned by `degrees` clockwise on screen (y down) about (cx, cy), scaled by (sx, sy) first.
std::function<Vector2(float, float)> Placed(float cx, float cy, float degrees, float sx = 1, float sy = 1) {
    const float a = degrees * std::numbers::pi_v<float> / 180, c = std::cos(a), s = std::sin(a);
    return [=](float x, float y) {
        const float lx = (x - 10) * sx, ly = (y - 20) * sy;  // a 20 x 40 rectangle about its centre
        return Vector2{cx + lx * c - ly * s, cy + lx * s + ly * c};
    };
}

struct Case {
    const char* name;
    float degrees, sx, sy;
    bool upright;
    double angle;
    bool flipX, flipY;
};

TEST(QuadCopyTest, RectanglesReadAsUprightOrTurnedCopiesWithTheirFlips) {
    const Case cases[] = {
        {"upright", 0, 1, 1, true, 0, false, false},
        {"mirrored across", 0, -1, 1, true, 0, true, false},
        {"mirrored upside down", 0, 1, -1, true, 0, false, true},
        {"half a turn", 180, 1, 1, true, 0, true, true},
        {"a quarter turn", 90, 1, 1, false, 90, false, false},
        {"turned a little", 12, 1, 1, false, 12, false, false},
        {"turned back", -30, 1, 1, false, 330, false, false},
        {"turned and mirrored", 12, -1, 1, false, 12, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawCommand cmd = Quad(Picture(20, 40), Placed(100, 200, c.degrees, c.sx, c.sy), 20, 40);
        ASSERT_EQ(QuadCount(cmd), 1u);
        auto q = ReadQuad(cmd, 0, 1, 1);
        ASSERT_TRUE(q);
        EXPECT_EQ(q->upright, c.upright);
        if (!c.upright) {
            EXPECT_NEAR(q->angle, c.angle, 0.01);
        }
        EXPECT_EQ(q->flipX, c.flipX);
        EXPECT_EQ(q->flipY, c.flipY);
        // The rectangle before the turn, about the same centre, at the picture's size.
        EXPECT_NEAR(q->x0, 90, 0.01);
        EXPECT_NEAR(q->x1, 110, 0.01);
        EXPECT_NEAR(q->y0, 180, 0.01);
        EXPECT_NEAR(q->y1, 220, 0.01);
        EXPECT_EQ(q->from.width, 20);
        EXPECT_EQ(q->from.height, 40);
    }
}

TEST(QuadCopyTest, SourcePixelsAndScaleComeFromTheCoordinates) {
    // A piece of a sliced picture: pixels 8..24 across, 0..8 down of a 32 x 32 one, drawn at twice the size.
    DrawCommand cmd = Quad(Picture(32, 32), [](float x, float y) { return Vector2{5 + x, 7 + y}; }, 32, 16,
                           {0.25f, 0, 0.75f, 0.25f});
    auto q = ReadQuad(cmd, 0, 0.5f, 0.5f);  // the list drawn at half its size
    ASSERT_TRUE(q);
    EXPECT_EQ(q->from.x, 8);
    EXPECT_EQ(q->from.y, 0);
    EXPECT_EQ(q->from.width, 16);
    EXPECT_EQ(q->from.height, 8);
    EXPECT_FLOAT_EQ(q->x0, 2.5f);
    EXPECT_FLOAT_EQ(q->y1, 11.5f);
}

TEST(QuadCopyTest, WhatNoCopyDrawsStaysTriangles) {
    auto upright = Placed(100, 200, 0);
    DrawCommand slanted = Quad(Picture(20, 40), [](float x, float y) { return Vector2{x + y * 0.3f, y}; }, 20, 40);
    DrawCommand shaded = Quad(Picture(20, 40), upright, 20, 40);
    shaded.vertices[2].color = Color::red();
    DrawCommand between = Quad(Picture(20, 40), upright, 20, 40, {0, 0, 0.5125f, 1});  // 10.25 pixels
    DrawCommand repeating = Quad(Picture(20, 40), upright, 20, 40, {0, 0, 2, 1});
    DrawCommand edgeShared = Quad(Picture(20, 40), upright, 20, 40);
    edgeShared.indices = {0, 1, 2, 0, 1, 3};  // two triangles on one edge, not over a diagonal
    for (const DrawCommand* cmd : {&slanted, &shaded, &between, &repeating})
        EXPECT_FALSE(ReadQuad(*cmd, 0, 1, 1));
    EXPECT_EQ(QuadCount(edgeShared), 0u);

    // Meshes made of such quads read quad by quad; a fan is no such mesh.
    DrawCommand sliced;
    for (int i = 0; i < 9; ++i) {
        DrawCommand piece = Quad(Picture(30, 30), [i](float x, float y) { return Vector2{x + 10.0f * float(i % 3), y}; },
                                 10, 10);
        for (std::uint32_t k : piece.indices) sliced.indices.push_back(k + std::uint32_t(sliced.vertices.size()));
        sliced.vertices.insert(sliced.vertices.end(), piece.vertices.begin(), piece.vertices.end());
    }
    EXPECT_EQ(QuadCount(sliced), 9u);
    DrawCommand fan;
    for (int k = 0; k < 6; ++k) fan.vertices.push_back({{float(k), float(k * k)}, Color::white(), {}});
    fan.indices = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5};
    EXPECT_EQ(QuadCount(fan), 0u);
}

TEST(QuadCopyTest, ColourQuadsNeedNoCoordinates) {
    DrawCommand flat = Quad(nullptr, Placed(50, 50, 0), 20, 40);
    for (DrawVertex& v : flat.vertices) v.uv = {};
    auto q = ReadQuad(flat, 0, 1, 1);
    ASSERT_TRUE(q);
    EXPECT_TRUE(q->upright);
    EXPECT_NEAR(q->x0, 40, 0.01);
    EXPECT_NEAR(q->y1, 70, 0.01);
}

}  // namespace
