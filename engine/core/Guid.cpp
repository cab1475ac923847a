/*
 * Turns two 64-bit random draws into a GUID text and checks the shape of given texts. Writing and
 * checking share one table of hyphen positions, so both agree on the layout.
 */
#include "engine/core/Guid.h"

#include <array>
#include <cstdint>

namespace engine::Guid {
namespace {

constexpr std::string_view kHex = "0123456789abcdef";
constexpr std::array<std::size_t, 4> kHyphens = {8, 13, 18, 23};
constexpr std::size_t kLength = 36;

bool IsHyphenAt(std::size_t i) {
    for (std::size_t h : kHyphens)
        if (h == i) return true;
    return false;
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

std::string NewGuid() { return NewGuid(Random::Global()); }

std::string NewGuid(Random& random) {
    std::array<std::uint8_t, 16> bytes{};
    for (std::size_t half = 0; half < 2; ++half) {
        std::uint64_t bits = random.NextU64();
        for (std::size_t i = 0; i < 8; ++i, bits >>= 8) bytes[half * 8 + i] = static_cast<std::uint8_t>(bits);
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    // Keeps the low six bits and sets the top two to 10, so 0xFF becomes 0xBF and the digit
    // written is 8, 9, a or b.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    std::string out;
    out.reserve(kLength);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The output length tells when a hyphen is due: 8 after four bytes, then 13 after the
        // hyphen and two more.
        if (IsHyphenAt(out.size())) out += '-';
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 0x0F];
    }
    return out;
}

bool IsValid(std::string_view text) {
    if (text.size() != kLength) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsHyphenAt(i) ? text[i] != '-' : !IsHexDigit(text[i])) return false;
    }
    return true;
}

}  // namespace engine::Guid
