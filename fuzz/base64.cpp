// Base64: any bytes encode and decode back; any text either decodes (to bytes
// that encode and decode back) or is refused, the same way by both decoders.
#include "FuzzSupport.h"
#include "engine/core/Base64.h"

namespace Base64 = engine::Base64;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    const std::vector<std::uint8_t> bytes(data, data + size);
    const std::string encoded = Base64::Encode(std::span(bytes));
    FUZZ_CHECK(encoded.size() % 4 == 0);
    FUZZ_CHECK(Base64::Decode(encoded) == bytes);

    const std::string_view text = spider::fuzz::Text(data, size);
    const auto decoded = Base64::Decode(text);
    const auto decodedText = Base64::DecodeToString(text);
    FUZZ_CHECK(decoded.has_value() == decodedText.has_value());
    if (!decoded) return 0;
    FUZZ_CHECK(std::string(decoded->begin(), decoded->end()) == *decodedText);
    FUZZ_CHECK(decoded->size() <= size / 4 * 3);
    FUZZ_CHECK(Base64::Decode(Base64::Encode(std::span(*decoded))) == decoded);
    return 0;
}
