// The picture decoder, on the bytes of a pack entry: it decodes to a picture
// whose pixels fill its size, or refuses.
#include "FuzzSupport.h"
#include "engine/assets/ImageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    const auto image = engine::ImageCodec::Decode({data, data + size}, "fuzz.png");
    if (!image) return 0;
    FUZZ_CHECK(image->width > 0 && image->height > 0);
    FUZZ_CHECK(image->rgba.size() == std::size_t(image->width) * std::size_t(image->height) * 4);
    return 0;
}
