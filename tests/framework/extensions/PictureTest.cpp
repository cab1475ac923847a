/*
 * Checks the picture operations of SpriteExtension: thumbnails, cuts, overlays, sprites from
 * textures and sprites loaded from a file. The first tests build textures whose pixels encode
 * their own coordinates, so each output pixel tells which source pixel it was taken from. The file
 * tests write real or altered PNGs into a temporary folder and read the captured log, because a
 * refused file yields only an empty sprite and the message alone tells why.
 */
#include "engine/assets/ImageCodec.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "framework/SpriteExtension.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

using engine::TexturePtr;
using Tarnwick::Extensions::SpriteExtension;

namespace {

using Rgba = std::array<std::uint8_t, 4>;

// Pixels given from the bottom-left, as the picture operations count them.
TexturePtr MakeTexture(int w, int h, const std::function<Rgba(int, int)>& at) {
    // The bytes are stored with the top row first, while the callback counts y from the bottom, so
    // row y goes to h - 1 - y. In a 4 x 4 texture the pixel (1, 0) lands at byte ((3 - 0) * 4 + 1)
    // * 4 = 52.
    auto t = std::make_shared<engine::Texture>();
    t->width = w;
    t->height = h;
    t->rgba.resize(static_cast<std::size_t>(w * h * 4));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba c = at(x, y);
            std::copy(c.begin(), c.end(), t->rgba.begin() + ((h - 1 - y) * w + x) * 4);
        }
    return t;
}

// Reads a pixel with the same bottom-left counting and the same row flip as MakeTexture; the two
// must agree, or the expected coordinates in the tests would come out upside down.
Rgba At(const TexturePtr& t, int x, int y) {
    const auto p = t->Pixels();
    const std::size_t i = static_cast<std::size_t>(((t->height - 1 - y) * t->width + x) * 4);
    return {p[i], p[i + 1], p[i + 2], p[i + 3]};
}

// A pixel that names its own place: red x, green y (each below 256).
Rgba Place(int x, int y) { return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7, 128}; }

constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kClear{0, 0, 0, 0};

}  // namespace

TEST(PictureTest, ThumbnailsTakeEveryNthPixel) {
    // 100 x 50 to 20 x 20: steps 5 and 2, so x = 0, 5, ..., 95 and y = 0, 2, ..., 38.
    const TexturePtr source = MakeTexture(100, 50, Place);
    const TexturePtr thumb = SpriteExtension::GetThumbnails(source, 20, 20);
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->width, 20);
    EXPECT_EQ(thumb->height, 20);
    for (int j = 0; j < 20; ++j)
        for (int i = 0; i < 20; ++i) ASSERT_EQ(At(thumb, i, j), Place(5 * i, 2 * j)) << i << "," << j;

    struct Row {
        int width, height, scale;  // scale 0: by size
        int outWidth, outHeight;   // 0: none
    };
    const Row rows[] = {
        {400, 400, 0, 100, 50},  // never larger than the source
        {0, 10, 0, 0, 0},        // a size of 0 would divide by zero
        {10, -3, 0, 0, 0},
        {0, 0, 4, 25, 12},       // by scale: whole-number quotients
        {0, 0, -1, 0, 0},
        {0, 0, 200, 0, 0},       // a scale larger than the picture leaves nothing
    };
    for (const Row& row : rows) {
        // A scale of 0 marks a row tested by size, so the table cannot hold a real scale of 0;
        // that case is checked after the loop.
        TexturePtr out = row.scale ? SpriteExtension::GetThumbnails(source, row.scale)
                                   : SpriteExtension::GetThumbnails(source, row.width, row.height);
        if (!row.outWidth) {
            EXPECT_FALSE(out) << row.width << " " << row.height << " " << row.scale;
            continue;
        }
        ASSERT_TRUE(out);
        EXPECT_EQ(out->width, row.outWidth);
        EXPECT_EQ(out->height, row.outHeight);
    }
    EXPECT_FALSE(SpriteExtension::GetThumbnails(source, 0));  // scale 0
}

TEST(PictureTest, ACutFitsTheWholePictureWithWhiteBands) {
    // The step is how many source pixels one target pixel spans, the larger of the two sides'
    // ratios: 1000 x 500 into 100 x 100 needs 10 across and 5 down, so 10 is used and the picture
    // fills 500 / 10 = 50 rows.
    struct Row {
        int sw, sh, step;
        int firstRow, lastRow;  // rows of the target the picture covers
        int firstCol, lastCol;
    };
    const Row rows[] = {
        {1000, 500, 10, 25, 74, 0, 99},  // wide: the middle band of 50 rows
        {200, 400, 4, 0, 99, 25, 74},    // tall: the middle 50 columns
        {50, 50, 1, 25, 74, 25, 74},     // smaller than the target: at its own size, centred (not one flat colour)
    };
    for (const Row& row : rows) {
        // A colour byte holds at most 255, so coordinates wrap at 256 here and again in the
        // expected value.
        const TexturePtr source = MakeTexture(row.sw, row.sh, [](int x, int y) { return Place(x % 256, y % 256); });
        const TexturePtr cut = SpriteExtension::GetCut(source, 100, 100);
        ASSERT_TRUE(cut);
        ASSERT_EQ(cut->width, 100);
        // The sampled square is centred on the source and may reach past its edges, which makes an
        // offset negative. For 1000 x 500, oy = (500 - 1000) / 2 = -250, so target row 25 reads y
        // = 0 and row 74 reads y = 490. Outside those rows the coordinates fall off the picture
        // and white is expected.
        const int ox = (row.sw - 100 * row.step) / 2, oy = (row.sh - 100 * row.step) / 2;
        for (int j = 0; j < 100; ++j)
            for (int i = 0; i < 100; ++i) {
                const bool inside = j >= row.firstRow && j <= row.lastRow && i >= row.firstCol && i <= row.lastCol;
                const int x = row.step * i + ox, y = row.step * j + oy;
                ASSERT_EQ(At(cut, i, j), inside ? Place(x % 256, y % 256) : kWhite) << row.sw << " " << i << "," << j;
            }
    }
    EXPECT_FALSE(SpriteExtension::GetCut(MakeTexture(4, 4, Place), 0, 10));
}

TEST(PictureTest, WriteToCentresTheSourceFullyOpaque) {
    const TexturePtr small = MakeTexture(2, 2, Place);
    const TexturePtr big = MakeTexture(4, 4, [](int, int) { return kClear; });
    const TexturePtr out = SpriteExtension::WriteTo(small, big);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            // The 2 x 2 source starts at (4 - 2) / 2 = 1 in both directions. Its pixels carry an
            // alpha of 128 and must arrive with 255, while the clear border keeps its alpha of 0.
            const bool inside = x >= 1 && x <= 2 && y >= 1 && y <= 2;
            Rgba want = inside ? Place(x - 1, y - 1) : kClear;
            if (inside) want[3] = 255;
            EXPECT_EQ(At(out, x, y), want) << x << "," << y;
        }
    EXPECT_EQ(At(big, 1, 1), kClear);  // a new texture: the destination is left as it was
}

TEST(PictureTest, ASpriteCoversItsWholeTextureFromTheMiddle) {
    const auto sprite = SpriteExtension::ToSprite(MakeTexture(30, 20, Place));
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->rect, (engine::Rect{0, 0, 30, 20}));
    EXPECT_EQ(sprite->pivot, (engine::Vector2{0.5f, 0.5f}));
    EXPECT_FALSE(SpriteExtension::ToSprite(TexturePtr{}));
    const auto thumb = SpriteExtension::GetThumbnails(sprite, 3);
    ASSERT_TRUE(thumb);
    // The scale of 3 divides with whole numbers, 30 / 3 = 10 and 20 / 3 = 6, and the new rect
    // covers the smaller texture.
    EXPECT_EQ(thumb->rect, (engine::Rect{0, 0, 10, 6}));
}

namespace {

// Each test gets its own folder and log capture, so files and messages from one test cannot
// satisfy another.
class PersonalPictureTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::string path = folder / name;
        EXPECT_TRUE(engine::Files::ReplaceWhole(path, bytes));
        return path;
    }
    // The pixels are one flat value, since these tests look at sizes and refusals and not at
    // colours.
    static std::vector<std::uint8_t> Png(int w, int h) {
        engine::DecodedImage image{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), 200)};
        return *engine::ImageCodec::EncodePng(image);
    }
    // A small PNG whose header claims another size (the chunks still hold together).
    static std::vector<std::uint8_t> Claiming(std::uint32_t w, std::uint32_t h) {
        std::vector<std::uint8_t> png = Png(4, 4);
        for (int i = 0; i < 4; ++i) {
            // In a PNG the header's width sits in bytes 16 to 19 and the height in 20 to 23, most
            // significant byte first. For 6000, which is 0x1770, the width bytes become 0, 0,
            // 0x17, 0x70.
            png[16 + i] = static_cast<std::uint8_t>(w >> (24 - 8 * i));
            png[20 + i] = static_cast<std::uint8_t>(h >> (24 - 8 * i));
        }
        return png;
    }
    // Looks for a fragment, so a test need not repeat the whole message with its temporary path.
    bool Said(const std::string& words) const {
        for (const auto& r : log.Records())
            if (r.message.find(words) != std::string::npos) return true;
        return false;
    }

    spider::test::TempFolder folder;
    engine::LogCapture log;
};

}  // namespace

TEST_F(PersonalPictureTest, AGoodPictureBecomesASpriteOfItsSize) {
    const auto sprite = SpriteExtension::GetSpriteByPath(Write("PersonalBackGroundPicture.png", Png(12, 7)));
    ASSERT_TRUE(sprite);
    // The uneven 12 x 7 would show up a swap of width and height.
    EXPECT_EQ(sprite->size(), (engine::Vector2{12, 7}));
    EXPECT_EQ(sprite->texture->width, 12);
}

TEST_F(PersonalPictureTest, HostileOrOversizedFilesAreRefusedBeforeDecoding) {
    struct Row {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* said;
    };
    const std::vector<std::uint8_t> png = Png(8, 8);
    // The rows meet different limits. 6000 x 6000 keeps each side under kMaxSide and is refused
    // for its 36 million pixels, while 8193 x 1 has few pixels but one side too long. The last two
    // have no complete picture header or data to go by.
    const Row rows[] = {
        {"huge_claim.png", Claiming(100000, 100000), "claims 100000 x 100000 pixels, more than a picture may have"},
        {"many_pixels.png", Claiming(6000, 6000), "claims 6000 x 6000 pixels, more than a picture may have"},
        {"too_wide.png", Png(SpriteExtension::kMaxSide + 1, 1), "claims 8193 x 1 pixels"},
        {"no_picture.png", {'h', 'e', 'l', 'l', 'o'}, "is no picture"},
        {"cut_short.png", std::vector<std::uint8_t>(png.begin(), png.begin() + 40), "is no picture"},
    };
    for (const Row& row : rows) {
        EXPECT_FALSE(SpriteExtension::GetSpriteByPath(Write(row.name, row.bytes))) << row.name;
        EXPECT_TRUE(Said(row.said)) << row.name;
    }
    // A side of exactly kMaxSide is still accepted, so the limit is inclusive.
    EXPECT_TRUE(SpriteExtension::GetSpriteByPath(Write("widest.png", Png(SpriteExtension::kMaxSide, 1))));
}

TEST_F(PersonalPictureTest, AFileTooLargeIsNotEvenReadAndAMissingOneIsNone) {
    const std::string big = Write("big.png", Png(2, 2));
    // The file still begins with a valid 2 x 2 PNG, so its length alone, one byte over the limit,
    // is the reason for the refusal.
    std::filesystem::resize_file(big, SpriteExtension::kMaxFileBytes + 1);  // sparse: no time spent writing it
    EXPECT_FALSE(SpriteExtension::GetSpriteByPath(big));
    EXPECT_TRUE(Said("more than 33554432: not read"));
    EXPECT_FALSE(SpriteExtension::GetSpriteByPath(folder / "missing.png"));
    // A missing file is also reported by name in the log, not passed over in silence.
    EXPECT_TRUE(Said("missing.png"));
}
