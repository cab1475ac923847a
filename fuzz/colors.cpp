// HTML colours: a colour that parses has components in 0..1 and writes back
// as hex that parses to the same bytes; "#RRGGBBAA" writes back as itself.
#include "FuzzSupport.h"
#include "engine/core/Color.h"

#include <cctype>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    const std::string_view text = spider::fuzz::Text(data, size);
    const auto color = engine::ParseHtmlColor(text);
    if (!color) return 0;
    for (float v : {color->r, color->g, color->b, color->a}) FUZZ_CHECK(v >= 0 && v <= 1);

    const std::string hex = engine::ToHtmlStringRGBA(*color);
    const auto again = engine::ParseHtmlColor("#" + hex);
    FUZZ_CHECK(again && again->ToRGBA32() == color->ToRGBA32());
    FUZZ_CHECK(engine::ToHtmlStringRGB(*color) == hex.substr(0, 6));
    if (text.size() == 9) {
        std::string upper(text.substr(1));
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        FUZZ_CHECK(hex == upper);
    }
    return 0;
}
