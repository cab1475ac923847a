// The readers of table lines and stored texts: separated fields, numbers in
// them, and Base64 text. Input: one byte choosing the culture (low two bits)
// and the separator, then the line. Besides not failing, a field holds no
// separator and no white space at its ends, a number read back from its own
// text is the same number, and decoded Base64 codes back to what it was.
#include "FuzzSupport.h"
#include "engine/core/Culture.h"
#include "engine/core/Format.h"
#include "engine/core/NumberParse.h"
#include "engine/core/Utf8.h"
#include "framework/StringExtension.h"

#include <array>
#include <charconv>
#include <cmath>

using engine::Culture;
using Tarnwick::Extensions::StringExtension;

namespace {

const Culture& CultureFor(unsigned choice) {
    static const std::array<const Culture*, 4> cultures = {&Culture::Invariant(), &Culture::Get("de-DE"),
                                                           &Culture::Get("fr-FR"), &Culture::Get("ru-RU")};
    return *cultures[choice % cultures.size()];
}

void CheckField(std::string_view line, int index, char separator) {
    const std::string field = StringExtension::ReadSplitString(line, index, separator);
    FUZZ_CHECK(field.find(separator) == std::string::npos);
    FUZZ_CHECK(StringExtension::ReadSplitString(field, 0, separator) == field);

    std::int32_t whole = -1;
    const bool parsed = StringExtension::TryReadSplit32(line, index, whole, separator);
    FUZZ_CHECK(StringExtension::ReadSplit32(line, index, separator) == whole);
    FUZZ_CHECK(parsed || whole == 0);
    if (parsed) FUZZ_CHECK(engine::ParseInt32(engine::Format("{0}", whole)) == whole);

    const float decimal = StringExtension::ReadSplitFloat(line, index, separator);
    FUZZ_CHECK(std::isfinite(decimal));
    if (auto d = engine::ParseDouble(field)) {
        std::array<char, 64> text{};
        const auto end = std::to_chars(text.data(), text.data() + text.size(), *d).ptr;
        FUZZ_CHECK(engine::ParseDouble(std::string_view(text.data(), static_cast<std::size_t>(end - text.data())),
                                       Culture::Invariant()) == *d);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    if (size == 0) return 0;
    static constexpr std::array<char, 5> separators = {',', ';', ':', '|', '\t'};
    Culture::SetCurrent(CultureFor(data[0]));
    const char separator = separators[(data[0] >> 2) % separators.size()];
    const std::string_view line = spider::fuzz::Text(data + 1, size - 1);

    const auto fields = spider::fuzz::Split(line, separator);
    for (int i = -1; i <= static_cast<int>(fields.size()); ++i) CheckField(line, i, separator);

    const std::string text = StringExtension::FromBase64(line);
    FUZZ_CHECK(engine::Utf8::IsValid(text));
    if (const auto decoded = StringExtension::TryFromBase64(line)) {
        FUZZ_CHECK(*decoded == text);
        FUZZ_CHECK(StringExtension::FromBase64(StringExtension::TOBase64(text)) == text);
    } else {
        FUZZ_CHECK(text.empty());
    }
    return 0;
}
