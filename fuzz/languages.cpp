// The language list "languages.json". Besides not failing: entries come
// only from objects of the list, and with nothing stored and an English
// device the current language is English, from the list when it has one.
#include "FuzzSupport.h"
#include "framework/JsonRecord.h"
#include "ui_kit/LanguageConfig.h"

#include <nlohmann/json.hpp>

using Tarnwick::Configs::LanguageConfig;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    const std::string_view text = spider::fuzz::Text(data, size);
    const auto config = Tarnwick::Helpers::RecordFromJsonText<LanguageConfig>(text);
    const auto json = nlohmann::json::parse(text, nullptr, false);
    FUZZ_CHECK(config != nullptr || json.is_discarded());
    if (!config) return 0;
    const bool listed = json.is_object() && json.contains("Configs") && json["Configs"].is_array();
    FUZZ_CHECK(config->Configs.size() <= (listed ? json["Configs"].size() : 0));
    const auto item = config->GetLanguageItemConfig();
    FUZZ_CHECK(item.FileName == LanguageConfig::kEnglish);
    return 0;
}
