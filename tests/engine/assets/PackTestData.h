#pragma once
#include "engine/assets/ImageCodec.h"
#include "engine/assets/PackWriter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace spider::test {

// A 3 x 2 picture with distinct pixels, so decoding errors show.
inline engine::DecodedImage SmallImage() {
    engine::DecodedImage image;
    image.width = 3;
    image.height = 2;
    for (int i = 0; i < 6; ++i) {
        image.rgba.push_back(static_cast<std::uint8_t>(40 * i));
        image.rgba.push_back(static_cast<std::uint8_t>(255 - 40 * i));
        image.rgba.push_back(static_cast<std::uint8_t>(i * 7));
        image.rgba.push_back(i == 5 ? 128 : 255);
    }
    return image;
}

inline std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

inline std::vector<std::uint8_t> BuildPack(const engine::PackWriter& writer) {
    auto bytes = writer.Build();
    return bytes ? *bytes : std::vector<std::uint8_t>{};
}

// Replaces every occurrence of `from` by `to` (same length) in the raw bytes:
// a way to make archives the writer itself would refuse.
inline void PatchBytes(std::vector<std::uint8_t>& bytes, const std::string& from, const std::string& to) {
    for (std::size_t i = 0; i + from.size() <= bytes.size(); ++i) {
        if (std::equal(from.begin(), from.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i))) {
            std::copy(to.begin(), to.end(), bytes.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

}  // namespace spider::test
