#include "engine/assets/ImageCodec.h"
#include "engine/assets/PictureHeader.h"
#include "engine/core/Log.h"

#include "HostilePictures.h"
#include "PackTestData.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace spider::test;

namespace {

// Pictures come from packs that may be downloaded: only PNG and JPEG are
// decoded, and nothing else ever reaches a decoder that guesses the format.
TEST(ImageCodec, HostilePicturesAreRefused) {
    for (const HostilePicture& picture : HostilePictures()) {
        LogCapture log;
        auto image = ImageCodec::Decode(picture.bytes, picture.name);
        if (image) ADD_FAILURE() << picture.name << " decoded to " << image->width << " x " << image->height;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, picture.name)) << picture.name;
    }
}

// libpng, reading past the end of a buffer, spins for ever on these. The
// decode is only tried once the header check has refused them, so that a
// regression fails here instead of hanging the suite.
TEST(ImageCodec, PngsLeavingTheirBytesNeverReachTheDecoder) {
    for (const HostilePicture& picture : PngsLeavingTheirBytes()) {
        ASSERT_EQ(PictureHeader::Read(picture.bytes), std::nullopt) << picture.name;
        LogCapture log;
        EXPECT_EQ(ImageCodec::Decode(picture.bytes, picture.name), std::nullopt);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, picture.name));
    }
}

TEST(ImageCodec, HeaderTellsFormatAndSizeOfWellFormedPictures) {
    const std::pair<std::vector<std::uint8_t>, PictureHeader::Format> cases[] = {
        {*ImageCodec::EncodePng(SmallImage()), PictureHeader::Format::Png},
        {*ImageCodec::EncodeJpeg(SmallImage()), PictureHeader::Format::Jpeg},
    };
    for (const auto& [bytes, format] : cases) {
        auto header = PictureHeader::Read(bytes);
        ASSERT_TRUE(header);
        EXPECT_EQ(header->format, format);
        EXPECT_EQ(header->width, 3);
        EXPECT_EQ(header->height, 2);
    }
}

// The chunk walk steps over chunks it does not know and ignores what
// follows the end chunk.
TEST(ImageCodec, PngWithExtraChunksAndTrailingBytesDecodes) {
    auto png = *ImageCodec::EncodePng(SmallImage());
    auto note = PngChunk("tEXt", Bytes("Title"));
    png.insert(png.begin() + 33, note.begin(), note.end());  // right after IHDR
    png.insert(png.end(), {'j', 'u', 'n', 'k'});
    auto image = ImageCodec::Decode(png, "noted.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->rgba, SmallImage().rgba);
}

// A few bytes can claim a picture too large for memory; it is refused unread.
TEST(ImageCodec, PicturesClaimingAHugeSizeAreRefused) {
    auto png = *ImageCodec::EncodePng(SmallImage());
    auto huge = png;
    for (int i = 16; i < 24; ++i) huge[static_cast<std::size_t>(i)] = 0;
    huge[17] = 0x01;  // width 65536
    huge[21] = 0x01;  // height 65536 (the chunk CRC no longer matches, but the size check comes first)
    LogCapture log;
    EXPECT_EQ(ImageCodec::Decode(huge, "huge.png"), std::nullopt);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "65536 x 65536"));

    auto jpeg = *ImageCodec::EncodeJpeg(SmallImage());
    EXPECT_TRUE(ImageCodec::Decode(jpeg, "small.jpg")) << "the JPEG header walk finds the real size";
    for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {  // baseline frame: height, width follow the precision byte
            jpeg[i + 5] = 0xFF;
            jpeg[i + 7] = 0xFF;
            break;
        }
    }
    EXPECT_EQ(ImageCodec::Decode(jpeg, "huge.jpg"), std::nullopt);
}

}  // namespace
