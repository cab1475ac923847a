#pragma once
// Small pictures built to hurt a decoder, as a downloaded pack could hold
// them. Each is also kept as a file under fuzz/corpus/pictures/ (named
// below), so the fuzz targets replay them; rebuild those files when one
// changes here.
#include "PackTestData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace spider::test {

struct HostilePicture {
    std::string name;  // its file name in the fuzz corpus
    std::vector<std::uint8_t> bytes;
};

inline void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

inline std::uint32_t PngCrc(const std::uint8_t* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c ^ 0xFFFFFFFFu;
}

// One PNG chunk with its CRC; `claimed` overrides the length field.
inline std::vector<std::uint8_t> PngChunk(const std::string& type, const std::vector<std::uint8_t>& data,
                                          std::uint32_t claimed = 0) {
    std::vector<std::uint8_t> out;
    PutBigEndian(out, claimed ? claimed : static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, PngCrc(out.data() + 4, out.size() - 4));
    return out;
}

inline std::vector<std::uint8_t> PngSignatureAndHeader(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<std::uint8_t> ihdr;
    PutBigEndian(ihdr, width);
    PutBigEndian(ihdr, height);
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    auto chunk = PngChunk("IHDR", ihdr);
    out.insert(out.end(), chunk.begin(), chunk.end());
    return out;
}

// GIMP's format: signature, width, height, colour mode, then empty lists of
// properties, layers and channels; the decoder allocates the canvas at once.
inline std::vector<std::uint8_t> Xcf(std::uint32_t width, std::uint32_t height) {
    const std::string magic("gimp xcf file\0", 14);
    std::vector<std::uint8_t> out(magic.begin(), magic.end());
    for (std::uint32_t v : {width, height, 0u, 0u, 0u, 0u, 0u}) PutBigEndian(out, v);
    return out;
}

inline std::vector<std::uint8_t> Svg(int width, int height) {
    return Bytes("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
                 std::to_string(height) + "\"/>");
}

// Pictures that must be refused whole. Sizes past the limits stay modest, so
// that a regression decodes them in a blink instead of filling the memory.
inline std::vector<HostilePicture> HostilePictures() {
    std::vector<std::uint8_t> jpegThenSvg = {0xFF, 0xD8, 0xFF};
    auto svg = Svg(20000, 1);
    jpegThenSvg.insert(jpegThenSvg.end(), svg.begin(), svg.end());
    auto zeroWidthPng = PngSignatureAndHeader(0, 4);
    for (const auto& chunk : {PngChunk("IDAT", {0x78, 0x01, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}), PngChunk("IEND", {})}) {
        zeroWidthPng.insert(zeroWidthPng.end(), chunk.begin(), chunk.end());
    }
    return {
        {"huge-xcf.xcf", Xcf(20000, 1)},
        {"crash-xcf-zero-width.xcf", Xcf(0, 4)},
        {"huge-svg.svg", svg},
        {"guessed-svg.svg", Svg(2, 2)},
        {"huge-svg-behind-jpeg-signature.jpg", jpegThenSvg},
        {"zero-width.png", zeroWidthPng},
    };
}

// PNGs on which the decoder, reading past the end of the bytes, spins for
// ever: the chunk walk must refuse them before the decoder starts.
inline std::vector<HostilePicture> PngsLeavingTheirBytes() {
    auto words = Bytes("Comment");
    words.push_back(0);
    for (char c : std::string("no picture follows")) words.push_back(static_cast<std::uint8_t>(c));

    auto past = PngSignatureAndHeader(1, 1);
    auto text = PngChunk("tEXt", words, 1000);
    text.resize(text.size() - 4);  // its CRC would lie past the end anyway
    past.insert(past.end(), text.begin(), text.end());

    // Every chunk lies inside, but the decoder goes on looking for pixels.
    auto noEnd = PngSignatureAndHeader(1, 1);
    text = PngChunk("tEXt", words);
    noEnd.insert(noEnd.end(), text.begin(), text.end());
    return {{"hang-png-chunk-past-end.png", past}, {"hang-png-without-iend.png", noEnd}};
}

}  // namespace spider::test
