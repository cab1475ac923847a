/*
 * Encodes bytes as padded Base64 text and decodes such text in one forward pass. Both directions
 * gather up to three bytes in a 24-bit group and cut it into 6-bit digits or 8-bit bytes from the
 * top down. Decoding classifies each character through a table built at compile time, where 0 to
 * 63 are digit values and negative entries mark pads, white space and errors. The two decoders
 * share one template and differ only in the container they fill.
 */
#include "engine/core/Base64.h"

#include <algorithm>
#include <array>

namespace engine::Base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kBad = -1;
constexpr int kPad = -2;
constexpr int kSpace = -3;

constexpr std::array<int, 256> MakeTable() {
    std::array<int, 256> table{};
    for (auto& v : table) v = kBad;
    for (std::size_t i = 0; i < kAlphabet.size(); ++i)
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    table['='] = kPad;
    for (unsigned char c : {' ', '\t', '\r', '\n'}) table[c] = kSpace;
    return table;
}

constexpr std::array<int, 256> kTable = MakeTable();

// One pass, white space skipped: whole groups of four, '=' only as one or two
// closing pads, nothing but white space after them. False on anything else.
template <typename Bytes>
bool DecodeInto(std::string_view text, Bytes& out) {
    // An upper bound: each finished group uses up four characters and writes at most three bytes,
    // so the writes below stay inside the buffer. The last resize cuts it to what was written.
    out.resize(text.size() / 4 * 3);
    std::size_t size = 0;
    std::uint32_t group = 0;
    int inGroup = 0;  // characters of the current group, pads included
    int pads = 0;
    for (unsigned char c : text) {
        const int v = kTable[c];
        if (v == kSpace) continue;
        if (v == kBad || (pads > 0 && v != kPad)) return false;
        if (v == kPad) {
            // A pad can only stand third or fourth, so "A===" fails here, and so does a further
            // '=' after a closed group.
            if (inGroup < 2) return false;
            ++pads;
        } else {
            // "TWFu" has the digits 19, 22, 5 and 46, which pack to 0x4D616E, the bytes of "Man".
            group |= static_cast<std::uint32_t>(v) << (18 - 6 * inGroup);
        }
        if (++inGroup < 4) continue;
        // Two characters make one byte, three two, four three.
        for (int b = 0; b < 3 - pads; ++b)
            out[size++] = static_cast<typename Bytes::value_type>((group >> (16 - 8 * b)) & 0xFF);
        group = 0;
        inGroup = 0;
    }
    if (inGroup != 0) return false;
    out.resize(size);
    return true;
}

}  // namespace

std::string Encode(std::span<const std::uint8_t> bytes) {
    // Filled with '=' beforehand, so the loop writes only n + 1 digits per group; one leftover
    // byte gives two digits and leaves two pads.
    std::string out((bytes.size() + 2) / 3 * 4, '=');
    char* o = out.data();
    for (std::size_t i = 0; i < bytes.size(); i += 3, o += 4) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (n > 1) group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (n > 2) group |= bytes[i + 2];
        for (std::size_t k = 0; k <= n; ++k) o[k] = kAlphabet[(group >> (18 - 6 * k)) & 0x3F];
    }
    return out;
}

std::string Encode(std::string_view bytes) {
    return Encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<std::uint8_t>> Decode(std::string_view text) {
    std::vector<std::uint8_t> out;
    if (!DecodeInto(text, out)) return std::nullopt;
    return out;
}

std::optional<std::string> DecodeToString(std::string_view text) {
    std::string out;
    if (!DecodeInto(text, out)) return std::nullopt;
    return out;
}

}  // namespace engine::Base64
