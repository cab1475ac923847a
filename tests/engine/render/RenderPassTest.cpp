// Passes drawn into render textures by the SDL renderer (offscreen, the
// software renderer a window's would match), and shown by the frame.
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/sdl/TtfFontLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>

using namespace engine;

namespace {

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

Rgba At(const Texture& t, int x, int y) {
    const std::uint8_t* p = t.rgba.data() + (std::size_t(y) * std::size_t(t.width) + std::size_t(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

void AddRect(DrawList& list, float x, float y, float w, float h, Color c, TexturePtr tex = nullptr) {
    const Vector2 corners[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.AddQuad(std::move(tex), corners, uvs, c);
}

class RenderPassTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto created = OffscreenTarget::Create(90, 160);
        ASSERT_TRUE(created) << created.error().message;
        target = std::move(created).value();
        renderer = std::make_unique<SdlRenderer>(target->renderer(), fonts);
        list.width = 90;
        list.height = 160;
        list.clearColor = Color::white();
    }
    void TearDown() override {
        renderer.reset();
        target.reset();
    }
    // A frame: a pass filling the picture with `fill` and a `dot` in its
    // corner, then the picture over the frame's top half.
    Texture Frame(const RenderTexturePtr& picture, Color fill, bool keep = false) {
        list.Clear();
        list.width = 90;
        list.height = 160;
        DrawList& pass = list.AddPass(picture->texture());
        pass.keep = keep;
        if (fill.a > 0) AddRect(pass, 0, 0, float(picture->width()), float(picture->height()), fill);
        AddRect(pass, 0, 0, 4, 4, Color::blue());
        AddRect(list, 0, 0, 90, 80, Color::white(), picture->texture());
        renderer->Render(list);
        return renderer->ReadPixels();
    }

    LogCapture log;
    TtfFontLibrary fonts;
    std::unique_ptr<OffscreenTarget> target;
    std::unique_ptr<SdlRenderer> renderer;
    DrawList list;
};

TEST_F(RenderPassTest, PassIsDrawnIntoItsPictureAndTheFrameShowsIt) {
    auto picture = RenderTexture::Create(30, 20);
    Texture frame = Frame(picture, Color::red());
    // The picture is stretched three times over the top half: its corner dot spans 12 pixels.
    EXPECT_EQ(At(frame, 45, 40), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(At(frame, 2, 2), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(At(frame, 45, 120), (Rgba{255, 255, 255, 255})) << "below it the frame's own clear";
    Texture pixels = renderer->ReadPixels(picture->texture());
    ASSERT_EQ(pixels.width, 30);
    ASSERT_EQ(pixels.height, 20);
    EXPECT_EQ(At(pixels, 20, 10), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(At(pixels, 1, 1), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// A pass starts from its clear colour (transparent by default: the frame
// shows through), or from what the picture holds when it keeps it.
TEST_F(RenderPassTest, PassClearsOrKeepsThePicture) {
    auto picture = RenderTexture::Create(30, 20);
    Frame(picture, Color::red());
    Texture kept = Frame(picture, {0, 0, 0, 0}, true);
    EXPECT_EQ(At(kept, 45, 40), (Rgba{255, 0, 0, 255}));
    Texture cleared = Frame(picture, {0, 0, 0, 0}, false);
    EXPECT_EQ(At(cleared, 45, 40), (Rgba{255, 255, 255, 255}));
    EXPECT_EQ(At(cleared, 2, 2), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(At(renderer->ReadPixels(picture->texture()), 20, 10).a, 0);
}

// The picture changes every frame: the frame shows the newest (no copy made
// at the drawn size outlives it, as a still picture's would).
TEST_F(RenderPassTest, FrameShowsThePictureOfEachFrame) {
    auto picture = RenderTexture::Create(30, 20);
    const Color colours[] = {Color::red(), Color::green(), Color::red(), Color::black()};
    for (const Color& c : colours) {
        Texture frame = Frame(picture, c);
        const Rgba want{int(c.r * 255), int(c.g * 255), int(c.b * 255), 255};
        EXPECT_EQ(At(frame, 45, 40), want);
    }
}

// Under a grey material the frame shows the picture's pixels of this frame in grey.
TEST_F(RenderPassTest, GreyDrawShowsThePictureOfThisFrameInGrey) {
    auto picture = RenderTexture::Create(30, 20);
    for (const Color& c : {Color::red(), Color::green()}) {
        list.Clear();
        list.width = 90;
        list.height = 160;
        AddRect(list.AddPass(picture->texture()), 0, 0, 30, 20, c);
        AddRect(list, 0, 0, 90, 80, Color::white(), picture->texture());
        list.commands.back().grayscale = true;
        renderer->Render(list);
        const int y = int(std::lround(255 * (0.299f * c.r + 0.587f * c.g + 0.114f * c.b)));
        const Rgba got = At(renderer->ReadPixels(), 45, 40);
        EXPECT_NEAR(got.r, y, 2);
        EXPECT_EQ(got.r, got.g);
        EXPECT_EQ(got.g, got.b);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(RenderPassTest, RendererLetsAGonePictureGo) {
    auto picture = RenderTexture::Create(30, 20);
    Frame(picture, Color::red());
    const std::size_t held = renderer->stats().textures;
    std::weak_ptr<const Texture> gone = picture->texture();
    picture.reset();
    list.Clear();
    EXPECT_TRUE(gone.expired());
    renderer->Render(list);
    EXPECT_EQ(renderer->stats().textures, held - 1);
}

// Its grey copy goes with it, and a picture's pass drawn into a gone
// picture's place leaves the frame drawn onto the output.
TEST_F(RenderPassTest, GreyCopyGoesWithItsPicture) {
    auto picture = RenderTexture::Create(30, 20);
    const std::size_t before = renderer->stats().textures;
    Frame(picture, Color::red());
    list.commands.back().grayscale = true;
    renderer->Render(list);
    EXPECT_EQ(renderer->stats().textures, before + 2);
    picture.reset();
    list.Clear();
    list.width = 90;
    list.height = 160;
    AddRect(list, 0, 0, 90, 80, Color::green());
    renderer->Render(list);
    EXPECT_EQ(renderer->stats().textures, before);
    EXPECT_EQ(At(renderer->ReadPixels(), 45, 40), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Only a render texture is drawn into or read back as one: asked of an
// ordinary picture, nothing is read and the picture still shows its pixels.
TEST_F(RenderPassTest, OrdinaryPictureIsNeverMadeARenderTarget) {
    auto red = std::make_shared<Texture>();
    red->width = red->height = 4;
    for (int i = 0; i < 16; ++i) red->rgba.insert(red->rgba.end(), {255, 0, 0, 255});
    EXPECT_EQ(renderer->ReadPixels(red).width, 0);
    list.Clear();
    list.width = 90;
    list.height = 160;
    AddRect(list.AddPass(red), 0, 0, 4, 4, Color::green());
    AddRect(list, 0, 0, 90, 80, Color::white(), red);
    renderer->Render(list);
    EXPECT_EQ(At(renderer->ReadPixels(), 45, 40), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "the pass into it, reported";
}

}  // namespace
