/*
 * Builds small draw lists, renders them through SDL into an offscreen target and checks single
 * pixels of the picture read back, so no window is needed. The fixture opens a target, hangs a
 * renderer on it and sizes the list to the renderer's game area; each test then fills the list,
 * renders it and samples points chosen well inside or outside the shapes. Where pixels cannot tell
 * how a picture was made, tests read the renderer's counters or the captured log instead. The
 * renderer draws through the target's SDL renderer, so it must be dropped before the target is
 * replaced or destroyed.
 */
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/PngFile.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/sdl/TtfFontLibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

using namespace engine;

namespace {

struct Rgba {
    int r, g, b, a;
};

// Pixel checks keep a tolerance: blending and rasterisation may round differently.
::testing::AssertionResult Near(Rgba got, Rgba want, int tolerance = 6) {
    // Alpha is not compared, so the fourth number of an expected colour has no effect. The limit
    // is inclusive: with the default 6, a channel of 134 passes against 128 and 135 fails.
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << "," << got.g << "," << got.b << ") want ("
                                         << want.r << "," << want.g << "," << want.b << ")";
}

Rgba At(const Texture& t, int x, int y) {
    // Rows are stored top to bottom with four bytes per pixel and no padding. In a 90 wide
    // picture, (45, 115) starts at byte (115 * 90 + 45) * 4 = 41580. There is no bounds check, so
    // callers must stay inside the picture.
    const std::uint8_t* p = t.rgba.data() + (std::size_t(y) * std::size_t(t.width) + std::size_t(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Pixels are given row by row from the top. The list must hold w * h entries with channels in
// 0..255, because nothing checks the count and each channel is cut down to a byte.
TexturePtr MakeTexture(int w, int h, std::initializer_list<Rgba> pixels) {
    auto t = std::make_shared<Texture>();
    t->width = w;
    t->height = h;
    t->name = "test";
    for (const Rgba& p : pixels)
        for (int v : {p.r, p.g, p.b, p.a}) t->rgba.push_back(std::uint8_t(v));
    return t;
}

void AddRect(DrawList& list, float x, float y, float w, float h, Color c, TexturePtr tex = nullptr) {
    // Corners run clockwise from the top left, with y growing downwards, and the uvs follow the
    // same order so the whole texture lands upright on the rectangle. A null texture leaves the
    // plain colour.
    const Vector2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.AddQuad(std::move(tex), corners, uvs, c);
}

class SdlRendererTest : public ::testing::Test {
protected:
    // Tests may call this again for another size. A failed ASSERT here returns from this function
    // only and leaves the renderer null. Commands already in the list are kept.
    void Open(int w, int h) {
        // The old renderer has to go first, since assigning the new target below destroys the one
        // it draws through.
        renderer.reset();
        auto created = OffscreenTarget::Create(w, h);
        ASSERT_TRUE(created) << created.error().message;
        target = std::move(created).value();
        renderer = std::make_unique<SdlRenderer>(target->renderer(), fonts);
        // The list takes the size of the game area, not of the output: a 200x160 output still
        // gives a 90x160 list.
        GameArea a = renderer->Area();
        list.width = a.width;
        list.height = a.height;
        list.clearColor = Color::white();
    }
    void SetUp() override { Open(90, 160); }
    void TearDown() override {
        renderer.reset();
        target.reset();
    }
    // The list is not cleared, so calling this twice draws the same commands again; a test that
    // wants a new picture must empty the list itself.
    Texture Frame() {
        renderer->Render(list);
        return renderer->ReadPixels();
    }

    // Members are destroyed from the bottom up, so the fonts outlive the renderer that was given
    // them, and the log keeps capturing until the rest is gone.
    LogCapture log;
    TtfFontLibrary fonts;
    std::unique_ptr<OffscreenTarget> target;
    std::unique_ptr<SdlRenderer> renderer;
    DrawList list;
};

TEST_F(SdlRendererTest, LaterCommandsDrawOverEarlierOnesAndAlphaBlends) {
    AddRect(list, 0, 0, 60, 60, Color::red());
    AddRect(list, 30, 30, 60, 60, Color::green());
    AddRect(list, 0, 100, 90, 30, Color(0, 0, 1, 0.5f));
    Texture f = Frame();
    EXPECT_TRUE(Near(At(f, 10, 10), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(f, 45, 45), {0, 255, 0, 255}));   // overlap: the later quad wins
    EXPECT_TRUE(Near(At(f, 80, 20), {255, 255, 255, 255})); // clear colour
    // Half blue over white leaves red and green at 255 * 0.5, about 128, while blue stays 255.
    EXPECT_TRUE(Near(At(f, 45, 115), {128, 128, 255, 255}, 10));
}

TEST_F(SdlRendererTest, ClipsNestAsIntersectionsAndPopRestores) {
    list.PushClip({10, 10, 50, 50});
    list.PushClip({30, 30, 50, 50});  // intersection: 30..60
    AddRect(list, 0, 0, 90, 160, Color::red());
    list.PopClip();
    AddRect(list, 0, 0, 90, 160, Color(0, 0, 1, 0.5f));  // inside the outer clip only
    list.PopClip();
    AddRect(list, 0, 150, 90, 10, Color::green());       // unclipped again
    // A clip of zero width must hide what follows, not be taken for having no clip. The black quad
    // would otherwise cover the whole picture.
    list.PushClip({70, 70, 0, 10});                        // empty: draws nothing
    AddRect(list, 0, 0, 90, 160, Color::black());
    list.PopClip();
    Texture f = Frame();
    EXPECT_TRUE(Near(At(f, 45, 45), {128, 0, 128, 255}, 10));  // red, then half blue
    EXPECT_TRUE(Near(At(f, 20, 20), {128, 128, 255, 255}, 10));
    EXPECT_TRUE(Near(At(f, 5, 5), {255, 255, 255, 255}));
    // x = 65 lies inside the second clip taken alone (30..80) but outside the outer one (10..60).
    // White here shows that a nested clip narrows its parent instead of replacing it.
    EXPECT_TRUE(Near(At(f, 65, 45), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(At(f, 45, 155), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(f, 80, 100), {255, 255, 255, 255}));
    // The one skipped command is the black quad under the empty clip.
    EXPECT_EQ(renderer->stats().skippedCommands, 1);
}

TEST_F(SdlRendererTest, TexturesAreSampledByUvAndTintedByVertexColour) {
    TexturePtr quadrants =
        MakeTexture(2, 2, {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}});
    TexturePtr white = MakeTexture(1, 1, {{255, 255, 255, 255}});
    // Two texels stretched over 80 pixels give blocks of 40, so the samples at 15 and 65 stay well
    // away from the seam at 40.
    AddRect(list, 0, 0, 80, 80, Color::white(), quadrants);
    AddRect(list, 0, 100, 40, 40, Color(1, 0, 1, 1), white);
    Texture f = Frame();
    EXPECT_TRUE(Near(At(f, 15, 15), {255, 0, 0, 255}));    // uv (0,0) is the top-left row
    EXPECT_TRUE(Near(At(f, 65, 15), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(At(f, 15, 65), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(At(f, 65, 65), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(At(f, 20, 120), {255, 0, 255, 255}));
    // Uploaded once, then drawn from the cache.
    Frame();
    // The count stays at two, one for each texture object, although both have now been drawn in
    // two frames.
    EXPECT_EQ(renderer->stats().textures, 2u);
}

TEST_F(SdlRendererTest, GreyMaterialsDrawPictureAndTintInGrey) {
    TexturePtr red = MakeTexture(1, 1, {{255, 0, 0, 255}});
    AddRect(list, 0, 0, 40, 40, Color::white(), red);
    list.commands.back().grayscale = true;
    // Sharing one texture object between a grey and a coloured command catches a renderer that
    // turns the picture grey in place or caches just one version of it.
    AddRect(list, 50, 0, 40, 40, Color::white(), red);  // the same picture in colour
    AddRect(list, 0, 50, 40, 40, Color(0, 0, 1, 1));
    list.commands.back().grayscale = true;
    Texture f = Frame();
    // Grey is the weighted brightness, not the plain average of 85: red gives 0.299 * 255 = 76,
    // and the blue tint below gives 0.114 * 255 = 29.
    EXPECT_TRUE(Near(At(f, 20, 20), {76, 76, 76, 255}));
    EXPECT_TRUE(Near(At(f, 70, 20), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(f, 20, 70), {29, 29, 29, 255}));
}

// Unrotated quads take a faster path; whatever the corner order, mirroring
// or index pattern, the picture must come out the same.
TEST_F(SdlRendererTest, QuadsInAnyCornerOrderAndMirroredUvsDrawTheSame) {
    TexturePtr quadrants =
        MakeTexture(2, 2, {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}});
    auto quad = [&](float x, float y, float s, bool mirror, std::vector<std::uint32_t> indices) {
        DrawCommand& cmd = list.commands.emplace_back();
        cmd.texture = quadrants;
        // Mirroring swaps the left and right u, so the left edge samples u = 1 and the right edge
        // u = 0.
        float u0 = mirror ? 1.0f : 0.0f, u1 = 1.0f - u0;
        // Bottom-left, top-left, top-right, bottom-right, as the UI builds them.
        cmd.vertices = {{{x, y + s}, Color::white(), {u0, 1}}, {{x, y}, Color::white(), {u0, 0}},
                        {{x + s, y}, Color::white(), {u1, 0}}, {{x + s, y + s}, Color::white(), {u1, 1}}};
        cmd.indices = std::move(indices);
    };
    quad(0, 0, 40, false, {0, 1, 2, 2, 3, 0});
    quad(50, 0, 40, true, {0, 1, 2, 2, 3, 0});
    // Starting at the top-left corner splits the square along its other diagonal, yet the two
    // triangles still cover the same rectangle.
    quad(0, 50, 40, false, {1, 2, 3, 3, 0, 1});
    Texture f = Frame();
    // The counter proves that the three quads took the rectangle path; the pixels alone would look
    // the same if they had been drawn as triangles.
    EXPECT_EQ(renderer->stats().rectCopies, 3);
    EXPECT_TRUE(Near(At(f, 10, 10), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(f, 30, 30), {255, 255, 0, 255}));
    EXPECT_TRUE(Near(At(f, 60, 10), {0, 255, 0, 255}));  // mirrored
    EXPECT_TRUE(Near(At(f, 80, 30), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(At(f, 10, 80), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(At(f, 10, 60), {255, 0, 0, 255}));

    // Two triangles on one edge are not the rectangle: drawn as triangles.
    list.commands.clear();
    // Both triangles hang on the left edge, 0 to 1, so they overlap and leave a wedge open at the
    // right. The four vertices still form a rectangle, so the indices must be examined too.
    quad(0, 0, 40, false, {0, 1, 2, 0, 1, 3});
    f = Frame();
    EXPECT_EQ(renderer->stats().rectCopies, 0);
}

TEST_F(SdlRendererTest, RotatedMeshesFillTheirTrianglesWithInterpolatedColours) {
    DrawCommand& cmd = list.commands.emplace_back();
    cmd.kind = DrawCommand::Kind::Mesh;
    // A diamond (a square turned 45 degrees) around (45, 80).
    cmd.vertices = {{{45, 50}, Color::red(), {}}, {{75, 80}, Color::red(), {}},
                    {{45, 110}, Color::red(), {}}, {{15, 80}, Color::red(), {}}};
    cmd.indices = {0, 1, 2, 0, 2, 3};
    // The first command has to be complete by now, as growing the command list may invalidate the
    // reference to it.
    DrawCommand& gradient = list.commands.emplace_back();
    gradient.vertices = {{{0, 130}, Color::red(), {}}, {{90, 130}, Color::blue(), {}},
                         {{90, 160}, Color::blue(), {}}, {{0, 160}, Color::red(), {}}};
    gradient.indices = {0, 1, 2, 0, 2, 3};
    Texture f = Frame();
    EXPECT_TRUE(Near(At(f, 45, 80), {255, 0, 0, 255}));
    // The diamond holds points whose x and y distances from (45, 80) add up to at most 30. Here
    // they are 25 + 25 = 50, inside the bounding box but outside the shape.
    EXPECT_TRUE(Near(At(f, 20, 55), {255, 255, 255, 255}));  // a corner the square would cover
    EXPECT_TRUE(Near(At(f, 70, 105), {255, 255, 255, 255}));
    EXPECT_TRUE(Near(At(f, 3, 150), {255, 0, 0, 255}, 20));
    // Halfway between the red edge at x = 0 and the blue edge at x = 90, each contributes half.
    EXPECT_TRUE(Near(At(f, 45, 150), {128, 0, 128, 255}, 20));
    EXPECT_TRUE(Near(At(f, 87, 150), {0, 0, 255, 255}, 20));
}

TEST_F(SdlRendererTest, BrokenCommandsAreSkippedAndReported) {
    auto shortPixels = std::make_shared<Texture>();
    shortPixels->width = 64;
    shortPixels->height = 64;  // no pixel bytes at all
    shortPixels->name = "truncated";
    AddRect(list, 0, 0, 90, 160, Color::red(), shortPixels);
    DrawCommand& bad = list.commands.emplace_back();
    bad.vertices = {{{0, 0}, Color::black(), {}}, {{90, 0}, Color::black(), {}}, {{0, 90}, Color::black(), {}}};
    // Three vertices allow indices 0 to 2, so 7 points past the end and the whole command has to
    // be dropped.
    bad.indices = {0, 1, 7};
    bad.source = "root/bad";
    list.PopClip();  // unbalanced
    Texture f = Frame();
    // White means that neither the red quad nor the black triangle was drawn. A quad with unusable
    // pixels must not fall back to its plain tint.
    EXPECT_TRUE(Near(At(f, 10, 10), {255, 255, 255, 255}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "truncated"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "root/bad"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "never pushed"));
}

TEST_F(SdlRendererTest, WideOutputIsLetterboxedWithBlackBars) {
    // At a height of 160 the area is 90 wide, which leaves (200 - 90) / 2 = 55 on each side.
    Open(200, 160);  // game area 90x160 centred at x = 55
    EXPECT_EQ(renderer->Area().x, 55);
    EXPECT_EQ(renderer->Area().width, 90);
    AddRect(list, 0, 0, 10, 10, Color::red());
    Texture f = Frame();
    ASSERT_EQ(f.width, 200);
    EXPECT_TRUE(Near(At(f, 20, 80), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(At(f, 180, 80), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(At(f, 60, 5), {255, 0, 0, 255}));  // list coordinates start at the bar
    // The list's white clear colour fills the game area only; the bars sampled above stay black.
    EXPECT_TRUE(Near(At(f, 100, 80), {255, 255, 255, 255}));
}

TEST_F(SdlRendererTest, TextIsDrawnAtTheLayoutsGlyphOrigins) {
    Open(180, 320);
    list.clearColor = Color::black();
    const FontFace& face = fonts.Face("");
    DrawCommand& cmd = list.commands.emplace_back();
    cmd.kind = DrawCommand::Kind::Text;
    cmd.pixelSize = 40;
    cmd.color = Color::white();
    float pen = 20;
    const float baseline = 100;
    for (char32_t c : std::u32string(U"HH")) {
        cmd.glyphs.push_back({std::uint32_t(c), {pen, baseline}});
        // The pen moves by the font's own advance for the same size and weight, so the origins
        // match what a layout would produce.
        pen += face.Glyph(c, 40, false).advance;
    }
    Texture f = Frame();
    // These starting values lie outside the picture, so a frame without any bright pixel fails the
    // checks below.
    int minX = 1000, maxX = -1, minY = 1000, maxY = -1;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x)
            if (At(f, x, y).r > 128) minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y),
                                     maxY = std::max(maxY, y);
    // "HH" sits on the baseline, starts near the first origin, ends before the pen.
    EXPECT_NEAR(maxY, baseline - 1, 1.5);
    EXPECT_NEAR(minY, baseline - 29, 3);  // cap height of a 40 px face
    EXPECT_NEAR(minX, 20 + 4, 4);
    EXPECT_LT(maxX, pen);
    EXPECT_GT(maxX, pen - 10);
    // Both letters are the same glyph, so a single cached entry is enough.
    EXPECT_GE(renderer->stats().glyphs, 1u);
    EXPECT_EQ(renderer->stats().drawCalls, 1);  // one call for the run
}

TEST_F(SdlRendererTest, TextShadesFromTopToBottomAndTurnsAboutItsOrigin) {
    Open(180, 320);
    list.clearColor = Color::black();
    DrawCommand& cmd = list.commands.emplace_back();
    cmd.kind = DrawCommand::Kind::Text;
    cmd.pixelSize = 80;
    cmd.color = Color::red();
    const Vector2 origin{40, 150};
    cmd.glyphs.push_back({'I', origin});
    cmd.gradient = true;
    cmd.gradientBottomColor = Color::blue();
    // The glyph's x axis now points down the screen and its y axis points left. A point 58 above
    // the baseline, (0, -58), lands at (58, 0), to the right of the origin.
    cmd.glyphX = {0, 1};  // a quarter turn clockwise on screen
    cmd.glyphY = {-1, 0};
    // The unturned bitmap supplies the bar's bearing, width and height, so the sample points
    // follow the actual font.
    auto bar = fonts.TtfFace("")->Rasterize('I', 80, false);
    ASSERT_TRUE(bar);
    Texture f = Frame();
    // Turned a quarter clockwise, the upright bar lies to the right of the
    // origin: its top (red) at the far end, its foot (blue) near the origin.
    const int y = int(origin.y) + bar->left + bar->width / 2;
    const int height = -bar->top;
    Rgba farEnd = At(f, int(origin.x) + height - 4, y);
    Rgba nearEnd = At(f, int(origin.x) + 4, y);
    // These limits test the direction of the shading, not an exact mix of the two colours.
    EXPECT_GT(farEnd.r, 150);
    EXPECT_LT(farEnd.b, 110);
    EXPECT_GT(nearEnd.b, 90);
    EXPECT_LT(nearEnd.r, farEnd.r);
    // Nothing where the bar would stand unturned.
    EXPECT_TRUE(Near(At(f, int(origin.x) + bar->left + bar->width / 2, int(origin.y) - height / 2), {0, 0, 0, 255}));
}

TEST_F(SdlRendererTest, ScreenshotIsAPngOfTheOutputSize) {
    Open(120, 200);
    AddRect(list, 0, 0, 20, 20, Color::blue());
    renderer->Render(list);
    Texture shot = renderer->ReadPixels();
    auto path = std::filesystem::temp_directory_path() / "spider_render_test.png";
    auto saved = PngFile::Save(shot, path.string());
    ASSERT_TRUE(saved) << saved.error().message;
    auto back = PngFile::Load(path.string());
    // Removed before the result is checked, so a failed load leaves no file behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 120);
    EXPECT_EQ(back->height, 200);
    GameArea a = renderer->Area();  // 112x200 at x = 4
    EXPECT_TRUE(Near(At(*back, a.x + 5, a.y + 5), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(At(*back, 1, 100), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(At(*back, 60, 100), {255, 255, 255, 255}));
    EXPECT_FALSE(PngFile::Load("/nonexistent/file.png"));
    // A texture without pixels is refused as bad input even though the path is writable; a missing
    // folder below gives an Io error instead.
    auto empty = PngFile::Save(Texture{}, path.string());
    ASSERT_FALSE(empty);
    EXPECT_EQ(empty.error().code, ErrorCode::Invalid);
    auto unwritable = PngFile::Save(shot, "/nonexistent/folder/shot.png");
    ASSERT_FALSE(unwritable);
    EXPECT_EQ(unwritable.error().code, ErrorCode::Io);
    EXPECT_FALSE(unwritable.error().message.empty());
}

}  // namespace
