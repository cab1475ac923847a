/*
 * Converts colours between float components, bytes, a packed integer and HTML text. The packed and
 * textual outputs go through the same rounding helper, so they agree on each component's byte.
 * Parsing treats text without a leading '#' as a name; hex text is checked for length and digits
 * before it is converted, so the arithmetic that follows never meets the -1 of a bad digit.
 */
#include "engine/core/Color.h"

#include "engine/core/Mathf.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

// Clamping comes first so that the cast cannot wrap: 1.5 gives 255 and -0.2 gives 0.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f)); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::optional<Color> NamedColor(std::string_view name) {
    // The names must be lower case, since the loop below folds only the caller's text. "yellow" is
    // pure (1, 1, 0) here, while Color::yellow() holds another shade.
    static const std::array<std::pair<std::string_view, Color>, 13> names = {{
        {"red", Color::red()}, {"cyan", {0, 1, 1, 1}}, {"blue", Color::blue()},
        {"darkblue", {0, 0, 0.627451f, 1}}, {"lightblue", {0.678431f, 0.847059f, 0.901961f, 1}},
        {"purple", {0.501961f, 0, 0.501961f, 1}}, {"yellow", {1, 1, 0, 1}}, {"lime", {0, 1, 0, 1}},
        {"fuchsia", {1, 0, 1, 1}}, {"white", Color::white()}, {"silver", {0.752941f, 0.752941f, 0.752941f, 1}},
        {"grey", {0.501961f, 0.501961f, 0.501961f, 1}}, {"black", Color::black()},
    }};
    for (auto& [n, c] : names) {
        // Equal lengths are what makes indexing name by the positions of n valid.
        if (n.size() != name.size()) continue;
        bool same = true;
        for (size_t i = 0; i < n.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(name[i])) == n[i];
        if (same) return c;
    }
    if (name == "gray" || name == "Gray") return Color{0.501961f, 0.501961f, 0.501961f, 1};
    if (name == "green" || name == "Green") return Color{0, 0.501961f, 0, 1};
    return std::nullopt;
}

}  // namespace

Color Color::FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// A t outside 0..1 extrapolates past x or y, and the components may then leave 0..1.
Color Color::LerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

Color Color::Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

std::uint32_t Color::ToRGBA32() const {
    // Widening to 32 unsigned bits before the shift keeps a red of 128 or more out of a signed
    // int's sign bit. Opaque red gives 0xFF0000FF.
    return (std::uint32_t{ToByte(r)} << 24) | (std::uint32_t{ToByte(g)} << 16) | (std::uint32_t{ToByte(b)} << 8) |
           ToByte(a);
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text[0] != '#') return NamedColor(text);
    std::string_view hex = text.substr(1);
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    for (char c : hex)
        if (HexDigit(c) < 0) return std::nullopt;
    // Starts at 255 throughout so that alpha stays opaque when the text has only three components.
    std::array<int, 4> v{255, 255, 255, 255};
    if (hex.size() <= 4) {
        // Times 17 repeats the digit, as the short form means: 'F' becomes 255 and '8' becomes
        // 136, which is 0x88.
        for (size_t i = 0; i < hex.size(); ++i) v[i] = HexDigit(hex[i]) * 17;
    } else {
        for (size_t i = 0; i < hex.size() / 2; ++i) v[i] = HexDigit(hex[2 * i]) * 16 + HexDigit(hex[2 * i + 1]);
    }
    return Color::FromBytes(static_cast<std::uint8_t>(v[0]), static_cast<std::uint8_t>(v[1]),
                            static_cast<std::uint8_t>(v[2]), static_cast<std::uint8_t>(v[3]));
}

std::string ToHtmlStringRGB(const Color& c) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", ToByte(c.r), ToByte(c.g), ToByte(c.b));
    return buf;
}

std::string ToHtmlStringRGBA(const Color& c) {
    char buf[10];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
    return buf;
}

}  // namespace engine
