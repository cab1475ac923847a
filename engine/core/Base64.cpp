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

// The text without white space; nullopt when it is not well formed.
std::optional<std::string> Compact(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const int v = kTable[static_cast<unsigned char>(c)];
        if (v == kBad) return std::nullopt;
        if (v != kSpace) out += c;
    }
    if (out.size() % 4 != 0) return std::nullopt;
    // At most two pads, and nothing after them.
    const std::size_t firstPad = out.find('=');
    if (firstPad == std::string::npos) return out;
    if (firstPad + 2 < out.size() || out.find_first_not_of('=', firstPad) != std::string::npos) return std::nullopt;
    return out;
}

template <typename Bytes>
void DecodeInto(std::string_view compact, Bytes& out) {
    out.reserve(compact.size() / 4 * 3);
    for (std::size_t i = 0; i < compact.size(); i += 4) {
        std::uint32_t group = 0;
        int chars = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const int v = kTable[static_cast<unsigned char>(compact[i + k])];
            if (v < 0) break;
            group |= static_cast<std::uint32_t>(v) << (18 - 6 * k);
            ++chars;
        }
        // Two characters make one byte, three two, four three.
        for (int b = 0; b < chars - 1; ++b)
            out.push_back(static_cast<typename Bytes::value_type>((group >> (16 - 8 * b)) & 0xFF));
    }
}

}  // namespace

std::string Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (n > 1) group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (n > 2) group |= bytes[i + 2];
        for (std::size_t k = 0; k < 4; ++k) out += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 0x3F] : '=';
    }
    return out;
}

std::string Encode(std::string_view bytes) {
    return Encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<std::uint8_t>> Decode(std::string_view text) {
    const auto compact = Compact(text);
    if (!compact) return std::nullopt;
    std::vector<std::uint8_t> out;
    DecodeInto(*compact, out);
    return out;
}

std::optional<std::string> DecodeToString(std::string_view text) {
    const auto compact = Compact(text);
    if (!compact) return std::nullopt;
    std::string out;
    DecodeInto(*compact, out);
    return out;
}

}  // namespace engine::Base64
