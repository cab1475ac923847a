// A string table's text (a flat JSON object of key to text). Besides not
// failing: every JSON object reads as a table and nothing else does, its
// keys come once each and are found, a present key ignores the default, a
// missing one shows itself, and an arc text loses only doubled braces.
#include "FuzzSupport.h"
#include "ui_kit/LocalizationHelper.h"
#include "ui_kit/LocalizationRoundLabel.h"

#include <nlohmann/json.hpp>

#include <set>

using Tarnwick::Localization::LocalizationHelper;
using Tarnwick::Localization::LocalizationRoundLabel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    const std::string_view text = spider::fuzz::Text(data, size);
    const auto table = LocalizationHelper::Parse(text);
    FUZZ_CHECK(table.has_value() == nlohmann::json::parse(text, nullptr, false).is_object());
    if (!table) return 0;
    const auto keys = table->GetKeys();
    FUZZ_CHECK(std::set<std::string>(keys.begin(), keys.end()).size() == keys.size());
    for (const std::string& key : keys) {
        FUZZ_CHECK(table->ContainsKey(key));
        const std::string value = table->GetString(key, "");
        FUZZ_CHECK(key.empty() ? value.empty() : table->GetString(key, "default") == value);
        const std::string arc = LocalizationRoundLabel::WithoutArguments(value);
        FUZZ_CHECK(arc.size() <= value.size());
        if (value.find_first_of("{}") == std::string::npos) FUZZ_CHECK(arc == value);
    }
    const std::string absent = "\x01no such key";
    if (!table->ContainsKey(absent)) FUZZ_CHECK(table->GetString(absent, "") == absent);
    table->GetCultureInfo();
    return 0;
}
