// The sound table "sounds.csv" (field 2 the key, field 3 the file). Besides
// not failing: keys and files hold no separator or line feed and are
// trimmed, and every non-empty line's key is in the table.
#include "FuzzSupport.h"
#include "framework/StringExtension.h"
#include "ui_kit/MyAudioHelper.h"

using Tarnwick::Extensions::StringExtension;

namespace {

bool Plain(std::string_view text) { return text.find_first_of(",\n") == std::string_view::npos; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    const std::string_view text = spider::fuzz::Text(data, size);
    const auto table = MyAudioHelper::Parse(text);
    for (const auto& [key, file] : table) {
        FUZZ_CHECK(Plain(key) && Plain(file));
        FUZZ_CHECK(StringExtension::ReadSplitString(key, 0) == key);
        FUZZ_CHECK(StringExtension::ReadSplitString(file, 0) == file);
    }
    for (std::string_view line : spider::fuzz::Split(text, '\n'))
        if (!line.empty()) FUZZ_CHECK(table.contains(StringExtension::ReadSplitString(line, 1)));
    return 0;
}
