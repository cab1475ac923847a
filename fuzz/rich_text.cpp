// Rich text: with markup off the text is one run as it stands; with it on,
// tags only take characters away and set sizes from 1 to 1000 and colours
// with components in 0..1. Input: one byte (markup on when odd), the text.
#include "FuzzSupport.h"
#include "engine/core/Utf8.h"
#include "engine/ui/canvas/TextMarkup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    if (size == 0) return 0;
    const bool rich = data[0] & 1;
    const std::string_view text = spider::fuzz::Text(data + 1, size - 1);
    const engine::Color base(0.25f, 0.5f, 0.75f, 1);
    const auto runs = engine::ParseTextMarkup(text, rich, 14, false, base);

    std::size_t characters = 0;
    for (const auto& run : runs) {
        FUZZ_CHECK(!run.text.empty());
        characters += run.text.size();
        FUZZ_CHECK(run.size == 14 || (run.size >= 1 && run.size <= 1000));
        for (float v : {run.color.r, run.color.g, run.color.b, run.color.a}) FUZZ_CHECK(v >= 0 && v <= 1);
    }
    if (rich) {
        FUZZ_CHECK(characters <= engine::Utf8::Length(text));
        return 0;
    }
    FUZZ_CHECK(runs.size() == (text.empty() ? 0u : 1u));
    if (!runs.empty()) {
        FUZZ_CHECK(runs[0].text == engine::Utf8::ToCodePoints(text));
        FUZZ_CHECK(runs[0].size == 14 && !runs[0].bold && runs[0].color == base);
    }
    return 0;
}
