/*
 * Checks the structure of a PNG or JPEG and takes its size from the header, without touching the
 * pixels. Read picks the format by the leading bytes and hands over to ReadPng or ReadJpeg. Both
 * walk the picture piece by piece, and prove that a piece fits in the remaining bytes before they
 * read its content or step over it. Every failure goes through Refuse, which carries the reason
 * out.
 */
#include "engine/assets/PictureHeader.h"

#include <cstring>

namespace engine {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::uint32_t kPngLargest = 0x7FFFFFFFu;  // PNG's bound on chunk lengths and sides
constexpr std::size_t kPngChunkFrame = 12;          // length, type and CRC around the data

// The most significant byte comes first: 0x01 0x02 gives 258. The caller must have checked that at
// + count lies inside b, and count may be at most 4.
std::uint32_t BigEndian(Bytes b, std::size_t at, int count) {
    std::uint32_t v = 0;
    for (int i = 0; i < count; ++i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

std::optional<PictureHeader> Refuse(std::string* why, std::string reason) {
    if (why) *why = std::move(reason);
    return std::nullopt;
}

std::string Claims(std::uint32_t width, std::uint32_t height) {
    return "claims " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

// The type follows the four length bytes; the caller has made sure that the chunk's frame fits.
bool ChunkIs(Bytes b, std::size_t at, const char* type) { return std::memcmp(b.data() + at + 4, type, 4) == 0; }

std::optional<PictureHeader> ReadPng(Bytes b, std::string* why) {
    PictureHeader header;
    for (std::size_t at = sizeof(kPngSignature);;) {
        // Cannot wrap below zero: Read checked the signature's 8 bytes, and each step forward is
        // at most the bytes left.
        const std::size_t left = b.size() - at;
        const std::uint32_t length = left >= kPngChunkFrame ? BigEndian(b, at, 4) : 0;
        // The frame test comes first, because left - kPngChunkFrame would wrap round for a smaller
        // left.
        if (left < kPngChunkFrame || length > kPngLargest || length > left - kPngChunkFrame) {
            return Refuse(why, left == 0 ? "its PNG has no end chunk" : "a PNG chunk runs past the end of its bytes");
        }
        // True only for the first chunk, which must be IHDR with its 13 bytes of data.
        if (at == sizeof(kPngSignature)) {
            if (!ChunkIs(b, at, "IHDR") || length != 13) return Refuse(why, "its PNG does not start with a header");
            const std::uint32_t w = BigEndian(b, at + 8, 4), h = BigEndian(b, at + 12, 4);
            // The upper bound also makes both sides fit an int for the casts below.
            if (w == 0 || h == 0 || w > kPngLargest || h > kPngLargest) return Refuse(why, "its PNG header " + Claims(w, h));
            header.width = static_cast<int>(w);
            header.height = static_cast<int>(h);
        }
        // Bytes after the end chunk are not looked at, and the CRCs are not checked.
        if (ChunkIs(b, at, "IEND")) return header;
        // After the header chunk this moves from 8 to 8 + 12 + 13 = 33.
        at += kPngChunkFrame + length;
    }
}

// The three markers left out lie in the same range but are no frame headers: Huffman tables, a
// reserved code and arithmetic coding conditions.
bool IsFrame(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// These markers have no length field, so ReadJpeg must step over just their two bytes.
bool StandsAlone(std::uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

// A frame header: length, precision, height, width, ...
std::optional<PictureHeader> ReadFrame(Bytes b, std::size_t at, std::size_t length, std::string* why) {
    // The length counts from at + 2, so 8 covers bytes up to at + 9; the sides read below end at
    // at + 8.
    if (length < 8) return Refuse(why, "its JPEG frame header is cut short");
    // JPEG puts the height before the width, the reverse of PNG.
    const std::uint32_t h = BigEndian(b, at + 5, 2), w = BigEndian(b, at + 7, 2);
    if (w == 0 || h == 0) return Refuse(why, "its JPEG frame " + Claims(w, h));
    return PictureHeader{PictureHeader::Format::Jpeg, static_cast<int>(w), static_cast<int>(h)};
}

// Segments are a marker (0xFF, kind) and, for most kinds, a length that
// counts itself; the frame header comes before the first scan.
std::optional<PictureHeader> ReadJpeg(Bytes b, std::string* why) {
    // Starts behind the two-byte start marker that Read has checked.
    for (std::size_t at = 2; at + 2 <= b.size();) {
        if (b[at] != 0xFF) return Refuse(why, "its JPEG has other bytes where a marker belongs");
        const std::uint8_t marker = b[at + 1];
        if (marker == 0xFF) {  // fill byte
            // Moves one byte only, as the second 0xFF may itself begin the real marker.
            ++at;
            continue;
        }
        if (StandsAlone(marker)) {
            at += 2;
            continue;
        }
        // A second start, the end or a scan before any frame header means that no size can be
        // found.
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA) break;
        const std::size_t length = b.size() - at >= 4 ? BigEndian(b, at + 2, 2) : 0;
        // The length includes its own two bytes, so less than 2 is invalid; 0 also stands for a
        // length field that does not fit.
        if (length < 2 || length > b.size() - at - 2) return Refuse(why, "a JPEG segment runs past the end of its bytes");
        if (IsFrame(marker)) return ReadFrame(b, at, length, why);
        at += 2 + length;
    }
    return Refuse(why, "its JPEG has no frame header");
}

}  // namespace

std::optional<PictureHeader> PictureHeader::Read(std::span<const std::uint8_t> bytes, std::string* why) {
    if (bytes.size() >= sizeof(kPngSignature) && std::memcmp(bytes.data(), kPngSignature, sizeof(kPngSignature)) == 0) {
        return ReadPng(bytes, why);
    }
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) return ReadJpeg(bytes, why);
    return Refuse(why, "it is neither a PNG nor a JPEG");
}

}  // namespace engine
