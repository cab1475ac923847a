#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine {

// What a PNG or JPEG says of itself, read without decoding. Pictures may come
// from downloaded packs: bytes reach a decoder only once their structure holds,
// since a decoder reading past the end of a buffer can spin for ever.
struct PictureHeader {
    enum class Format { Png, Jpeg };
    Format format = Format::Png;
    int width = 0;
    int height = 0;

    // nullopt, with the reason in *why, unless the bytes are a PNG whose
    // chunks all lie inside them from IHDR first to IEND, or a JPEG whose
    // segments lie inside them up to a frame header; either claiming a width
    // and height of at least 1.
    static std::optional<PictureHeader> Read(std::span<const std::uint8_t> bytes, std::string* why = nullptr);
};

}  // namespace engine
