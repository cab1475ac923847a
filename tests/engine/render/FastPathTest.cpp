// What the renderer's fast paths decide, frame by frame: which pictures are
// copied at the size they are drawn at, which copies go when room runs out,
// and what opaque pictures hide.
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/ScaledCopyCache.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/sdl/SdlTextureCache.h"
#include "engine/render/sdl/TtfFontLibrary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace engine;

namespace {

struct Rgba {
    int r, g, b, a;
};

TexturePtr Picture(int w, int h, Rgba fill, const std::string& name = "picture") {
    auto t = std::make_shared<Texture>();
    t->width = w;
    t->height = h;
    t->name = name;
    for (int i = 0; i < w * h; ++i)
        for (int v : {fill.r, fill.g, fill.b, fill.a}) t->rgba.push_back(std::uint8_t(v));
    return t;
}

void Set(Texture& t, int x, int y, Rgba p) {
    std::uint8_t* q = t.rgba.data() + (std::size_t(y) * std::size_t(t.width) + std::size_t(x)) * 4;
    q[0] = std::uint8_t(p.r), q[1] = std::uint8_t(p.g), q[2] = std::uint8_t(p.b), q[3] = std::uint8_t(p.a);
}

Rgba At(const Texture& t, int x, int y) {
    const std::uint8_t* p = t.rgba.data() + (std::size_t(y) * std::size_t(t.width) + std::size_t(x)) * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool Near(Rgba a, Rgba b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

class FastPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto created = OffscreenTarget::Create(90, 160);  // no bars: list pixels are frame pixels
        ASSERT_TRUE(created) << created.error().message;
        target = std::move(created).value();
        renderer = std::make_unique<SdlRenderer>(target->renderer(), fonts);
        list.width = 90;
        list.height = 160;
        list.clearColor = Color::black();
    }
    DrawCommand& Rect(float x, float y, float w, float h, TexturePtr tex, Color c = Color::white()) {
        const Vector2 corners[4] = {{x, y + h}, {x, y}, {x + w, y}, {x + w, y + h}};  // as the UI orders them
        const Vector2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        return list.AddQuad(std::move(tex), corners, uvs, c);
    }
    Texture Frame() {
        renderer->Render(list);
        return renderer->ReadPixels();
    }

    LogCapture log;
    TtfFontLibrary fonts;
    std::unique_ptr<OffscreenTarget> target;
    std::unique_ptr<SdlRenderer> renderer;
    DrawList list;
};

// A red square under something drawn over its lower half: what shows of it.
struct Cover {
    const char* name;
    Rgba picture;            // the cover's pixels
    bool clearCorner;        // its top-left pixel clear
    Color tint;
    BlendMode blend;
    Rgba middle;             // what the middle of the cover shows
    bool hides;
};

TEST_F(FastPathTest, OpaquePicturesHideWhatIsUnderThemAndNothingElseDoes) {
    const Cover covers[] = {
        {"an opaque picture", {255, 255, 255, 255}, false, Color::white(), BlendMode::Alpha, {255, 255, 255, 255}, true},
        {"a tinted opaque picture", {255, 255, 255, 255}, false, Color(0, 0, 1, 1), BlendMode::Alpha, {0, 0, 255, 255},
         true},
        {"a card with clear corners", {255, 255, 255, 255}, true, Color::white(), BlendMode::Alpha, {255, 255, 255, 255},
         true},
        {"an opaque picture fading", {255, 255, 255, 255}, false, Color(1, 1, 1, 0.5f), BlendMode::Alpha,
         {255, 128, 128, 255}, false},
        {"a see-through picture", {0, 0, 255, 128}, false, Color::white(), BlendMode::Alpha, {127, 0, 128, 255}, false},
        {"a glow", {0, 0, 255, 255}, false, Color::white(), BlendMode::Additive, {255, 0, 255, 255}, false},
    };
    for (const Cover& c : covers) {
        SCOPED_TRACE(c.name);
        list.Clear();
        Rect(10, 10, 40, 40, Picture(40, 40, {255, 0, 0, 255}));
        auto picture = std::const_pointer_cast<Texture>(Picture(40, 40, c.picture));
        if (c.clearCorner) Set(*picture, 0, 0, {0, 0, 0, 0});
        Rect(10, 30, 40, 40, picture, c.tint).blend = c.blend;
        Texture f = Frame();
        EXPECT_TRUE(Near(At(f, 30, 20), {255, 0, 0, 255}));  // the top half shows
        EXPECT_TRUE(Near(At(f, 30, 40), c.middle));
        if (c.clearCorner) {
            EXPECT_TRUE(Near(At(f, 10, 30), {255, 0, 0, 255}));  // through the clear corner
        }
        EXPECT_EQ(renderer->stats().coveredQuads, c.hides ? 1 : 0);
    }
    // A clip keeps a cover to itself.
    list.Clear();
    Rect(10, 10, 40, 40, Picture(40, 40, {255, 0, 0, 255}));
    Rect(60, 100, 20, 20, Picture(20, 20, {0, 255, 0, 255}));
    list.PushClip({0, 0, 90, 20});
    Rect(0, 0, 90, 160, Picture(1, 1, {0, 0, 255, 255}, "clipped"));
    list.PopClip();
    Texture f = Frame();
    EXPECT_TRUE(Near(At(f, 30, 15), {0, 0, 255, 255}));
    EXPECT_TRUE(Near(At(f, 30, 30), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(At(f, 70, 110), {0, 255, 0, 255}));
    EXPECT_EQ(renderer->stats().coveredQuads, 1);  // the red square's top, under the clipped cover
    // Wholly under a later picture: not drawn at all.
    Rect(0, 0, 90, 160, Picture(90, 160, {255, 255, 255, 255}));
    f = Frame();
    EXPECT_TRUE(Near(At(f, 30, 30), {255, 255, 255, 255}));
    EXPECT_EQ(renderer->stats().rectCopies, 1);
    EXPECT_EQ(renderer->stats().coveredQuads, 3);
}

TEST_F(FastPathTest, PicturesAtAnotherSizeAreAveragedCopiesFromTheirSecondFrame) {
    // A 2 x 2 checker drawn as one pixel: SDL's scaling picks one of the four,
    // the copy made at that size is their mean.
    auto checker = std::const_pointer_cast<Texture>(Picture(2, 2, {0, 0, 0, 255}));
    Set(*checker, 0, 0, {200, 200, 200, 255});
    Set(*checker, 1, 1, {200, 200, 200, 255});
    Rect(5, 5, 1, 1, checker);
    Texture first = Frame();
    EXPECT_EQ(renderer->stats().preScaledCopies, 0);
    Texture second = Frame();
    EXPECT_EQ(renderer->stats().preScaledCopies, 1);
    EXPECT_EQ(renderer->stats().scaledCopies, 1u);
    EXPECT_TRUE(At(first, 5, 5).r == 0 || At(first, 5, 5).r == 200);
    EXPECT_TRUE(Near(At(second, 5, 5), {100, 100, 100, 255}, 2));

    // A picture growing frame by frame makes no copies; one at rest again does.
    list.Clear();
    for (int size = 10; size < 20; ++size) {
        list.Clear();
        Rect(0, 0, float(size), float(size), Picture(4, 4, {9, 9, 9, 255}));
        Frame();
        EXPECT_EQ(renderer->stats().preScaledCopies, 0);
    }
}

TEST_F(FastPathTest, CopiesBeyondTheirRoomGoLeastRecentlyDrawnFirst) {
    SdlTextureCache uploads(target->renderer());
    ScaledCopyCache copies(uploads, 3 * 40 * 40 * 4);  // room for three 40 x 40 copies
    auto picture = Picture(20, 20, {10, 20, 30, 255});
    const picture_ops::PixelRect all{0, 0, 20, 20};
    long frame = 1;
    auto copyAt = [&](int size) { return copies.Find(picture, false, all, size, size, frame); };
    for (int size : {37, 38, 39, 40}) EXPECT_FALSE(copyAt(size));  // first asked for
    ++frame;
    for (int size : {37, 38, 39}) EXPECT_TRUE(copyAt(size));
    ++frame;
    EXPECT_TRUE(copyAt(37));  // 37 drawn lately, 38 not
    EXPECT_TRUE(copyAt(40));  // no room for a fourth: 38 goes
    EXPECT_EQ(copies.size(), 3u);
    EXPECT_LE(copies.bytes(), std::size_t(3 * 40 * 40 * 4));
    const int made = copies.made();
    EXPECT_TRUE(copyAt(37) && copyAt(39) && copyAt(40));
    EXPECT_EQ(copies.made(), made);  // kept ones are not made again
    EXPECT_FALSE(copyAt(38));        // asked for afresh
    // Copies go with their picture.
    picture.reset();
    copies.Sweep(frame);
    EXPECT_EQ(copies.size(), 0u);
    EXPECT_EQ(copies.bytes(), 0u);
}

}  // namespace
