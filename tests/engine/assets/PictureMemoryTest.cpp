// A picture from a pack is held once: its pixels go when the renderer has its
// copy, and come back, decoded again, to whoever reads them.
#include "engine/assets/AssetPack.h"
#include "engine/assets/ImageCodec.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/sdl/OffscreenTarget.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/render/sdl/TtfFontLibrary.h"

#include "PackTestData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace engine;

namespace {

// Draws into an offscreen target of 90 x 160 and reads the result back, so a test can compare what
// was shown with what the texture still holds.
class PictureMemory : public ::testing::Test {
protected:
    void SetUp() override {
        auto created = OffscreenTarget::Create(90, 160);
        ASSERT_TRUE(created) << created.error().message;
        target = std::move(created).value();
        renderer = std::make_unique<SdlRenderer>(target->renderer(), fonts);
    }
    void TearDown() override {
        // The renderer was built on the target's own renderer, so it has to go first.
        renderer.reset();
        target.reset();
    }

    // The picture over the whole frame: each of its 3 x 2 pixels is a 30 x 80 cell.
    Texture Frame(const TexturePtr& picture, bool grey = false) {
        DrawList list;
        list.width = 90;
        list.height = 160;
        list.clearColor = Color::white();
        const Vector2 corners[4] = {{0, 0}, {90, 0}, {90, 160}, {0, 160}};
        const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        list.AddQuad(picture, corners, uvs, Color::white()).grayscale = grey;
        renderer->Render(list);
        return renderer->ReadPixels();
    }

    // Samples the centre of a cell, away from edges where scaling may blend neighbours. Cell 4
    // gives x = 45 and y = 120, so byte (120 * 90 + 45) * 4 = 43380. Each colour channel may be
    // off by 6; alpha is not compared.
    static ::testing::AssertionResult CellShows(const Texture& frame, int cell, const std::uint8_t* want) {
        const int x = 15 + 30 * (cell % 3), y = 40 + 80 * (cell / 3);
        const std::uint8_t* got = frame.rgba.data() + (std::size_t(y) * 90 + std::size_t(x)) * 4;
        for (int c = 0; c < 3; ++c)
            if (std::abs(got[c] - want[c]) > 6)
                return ::testing::AssertionFailure() << "cell " << cell << " channel " << c << ": got " << int(got[c])
                                                     << ", want " << int(want[c]);
        return ::testing::AssertionSuccess();
    }

    // Declared first, so it is already capturing when SetUp creates the renderer, and it covers
    // the whole test.
    LogCapture log;
    TtfFontLibrary fonts;
    std::unique_ptr<OffscreenTarget> target;
    std::unique_ptr<SdlRenderer> renderer;
};

TEST_F(PictureMemory, APackPictureLetsItsPixelsGoOnceDrawnAndDecodesThemAgainWhenAsked) {
    // PNG is lossless, so the decoded pixels can be compared exactly with this picture.
    const DecodedImage image = spider::test::SmallImage();
    PackWriter w;
    w.Add("pic.png", *ImageCodec::EncodePng(image));
    auto pack = AssetPack::LoadFromMemory(spider::test::BuildPack(w), "p");
    ASSERT_TRUE(pack);
    auto picture = pack->LoadAsset<Texture>("pic");
    ASSERT_TRUE(picture);
    ASSERT_EQ(picture->rgba, image.rgba);

    const Texture coloured = Frame(picture);
    EXPECT_TRUE(picture->rgba.empty()) << "the renderer holds the only copy of the pixels";
    EXPECT_EQ(picture->Pixels(), image.rgba);
    EXPECT_TRUE(picture->rgba.empty()) << "reading the pixels keeps no copy";
    // Cell 5 is left out: its pixel has alpha 128, so the white background shows through and its
    // colour differs from the source.
    for (int cell : {0, 1, 2, 3, 4}) EXPECT_TRUE(CellShows(coloured, cell, &image.rgba[std::size_t(cell) * 4]));

    // The grey copy is made after the coloured one let the pixels go.
    const Texture grey = Frame(picture, true);
    for (int cell : {0, 1, 2, 3, 4}) {
        const std::uint8_t* p = &image.rgba[std::size_t(cell) * 4];
        // The weights add up to 1000 and the 500 rounds to nearest. Pixel 1 is (40, 215, 7): 11960
        // + 126205 + 798 + 500 = 139463, which gives 139.
        const auto luma = std::uint8_t((299 * p[0] + 587 * p[1] + 114 * p[2] + 500) / 1000);
        const std::uint8_t want[3] = {luma, luma, luma};
        EXPECT_TRUE(CellShows(grey, cell, want));
    }
    EXPECT_FALSE(log.Contains(LogLevel::Error, "")) << "every upload found its pixels";
}

// The counterpart to the pack picture: this texture has no encoded entry to decode from, so
// drawing it must leave its pixels in place.
TEST_F(PictureMemory, APictureMadeInCodeKeepsItsPixels) {
    auto made = std::make_shared<Texture>();
    made->width = 3;
    made->height = 2;
    made->rgba = spider::test::SmallImage().rgba;
    Frame(made);
    EXPECT_EQ(made->rgba, spider::test::SmallImage().rgba) << "nothing could make them again";
    EXPECT_EQ(made->Pixels(), made->rgba);
}

}  // namespace
