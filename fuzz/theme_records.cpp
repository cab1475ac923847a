// The older theme record as stored ("ThemeData_Key") and the theme
// configuration asset. Input: the JSON text, read as both. Besides not
// failing: a record that reads writes text that reads back to the same text.
#include "FuzzSupport.h"
#include "themes/ThemeConfigA.h"
#include "themes/ThemeData.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    spider::fuzz::Quiet();
    const std::string text(spider::fuzz::Text(data, size));
    if (auto record = Spider::ThemeData::FromJsonText(text)) {
        const std::string written = record->ToJsonText();
        auto again = Spider::ThemeData::FromJsonText(written);
        FUZZ_CHECK(again && again->ToJsonText() == written);
    }
    auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!json.is_discarded()) {
        Spider::Configs::ThemeConfigA config;
        from_json(json, config);
        FUZZ_CHECK(config.GetAll().size() ==
                   config.frontTypes.size() + config.backTypes.size() + config.backGroundTypes.size());
    }
    return 0;
}
