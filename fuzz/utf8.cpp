// UTF-8 helpers on any bytes: decoding, sanitising and the UTF-16 forms agree
// with one another, and what they write is always valid.
#include "FuzzSupport.h"
#include "engine/core/Utf8.h"

#include <algorithm>
#include <cstring>

namespace Utf8 = engine::Utf8;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    const std::string_view text = spider::fuzz::Text(data, size);

    const std::u32string points = Utf8::ToCodePoints(text);
    const std::string clean = Utf8::Sanitize(text);
    FUZZ_CHECK(Utf8::IsValid(clean));
    FUZZ_CHECK(Utf8::IsValid(text) == (clean == text));
    FUZZ_CHECK(Utf8::FromCodePoints(points) == clean);
    FUZZ_CHECK(Utf8::Length(text) == points.size());
    FUZZ_CHECK(Utf8::ToCodePoints(clean) == points);

    std::size_t pos = 0, count = 0;
    while (pos < text.size()) {
        const std::size_t before = pos;
        FUZZ_CHECK(Utf8::DecodeNext(text, pos) == points[count++]);
        FUZZ_CHECK(pos > before && pos <= text.size());
    }
    FUZZ_CHECK(count == points.size());

    const std::u16string utf16 = Utf8::ToUtf16(text);
    FUZZ_CHECK(Utf8::Utf16Length(text) == utf16.size());
    FUZZ_CHECK(Utf8::FromUtf16(utf16) == clean);
    // Any UTF-16 units, paired or not, come back as valid UTF-8.
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    FUZZ_CHECK(Utf8::IsValid(Utf8::FromUtf16(units)));

    const std::size_t start = size ? data[0] % (points.size() + 2) : 0;
    const std::size_t length = size > 1 ? data[1] : Utf8::npos;
    const std::string piece = Utf8::Substring(text, start, length);
    FUZZ_CHECK(text.find(piece) != std::string_view::npos);
    FUZZ_CHECK(Utf8::Length(piece) == (start >= points.size() ? 0 : std::min(length, points.size() - start)));
    return 0;
}
