// The store's two tables from a pack: the link table (key in field 2) and the
// ad-id table (key in field 1, untrimmed). Input: the table text. Besides not
// failing, no key or value holds a separator or line feed, values are
// trimmed, and every link key found in a line is found again by the lookup.
#include "FuzzSupport.h"
#include "framework/StringExtension.h"
#include "ui_kit/PlatformHelper.h"
#include "ui_kit/PlatformStringHelper.h"

using Tarnwick::Extensions::StringExtension;
using Tarnwick::Platform::PlatformHelper;
using Tarnwick::Platform::PlatformStringHelper;

namespace {

bool Plain(std::string_view text) { return text.find_first_of(",\n") == std::string_view::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = spider::fuzz::Text(data, size);
    for (const auto& [key, value] : PlatformStringHelper::Parse(text)) {
        FUZZ_CHECK(Plain(key) && Plain(value));
        FUZZ_CHECK(StringExtension::ReadSplitString(value, 0) == value);
    }
    for (std::string_view line : spider::fuzz::Split(text, '\n')) {
        if (line.empty()) continue;
        const std::string key = StringExtension::ReadSplitString(line, 1);
        const auto value = PlatformHelper::FindConfig(text, key);
        FUZZ_CHECK(value.has_value());
        FUZZ_CHECK(Plain(*value) && StringExtension::ReadSplitString(*value, 0) == *value);
    }
    return 0;
}
