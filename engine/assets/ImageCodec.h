#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows top to bottom
};

// PNG and JPEG in memory through SDL2_image; needs no window or renderer.
class ImageCodec {
public:
    // nullopt (with a log line naming `what`) unless the bytes are a PNG or
    // JPEG whose structure holds (see PictureHeader) and whose size is within
    // the limits, both as its header claims and as decoded.
    static std::optional<DecodedImage> Decode(const std::vector<std::uint8_t>& bytes, const std::string& what);
    static std::optional<std::vector<std::uint8_t>> EncodePng(const DecodedImage& image);
    static std::optional<std::vector<std::uint8_t>> EncodeJpeg(const DecodedImage& image, int quality = 90);
};

}  // namespace engine
