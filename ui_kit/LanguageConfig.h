#pragma once
#include "framework/JsonConfig.h"
#include "framework/JsonRecord.h"
#include "ui_kit/LanguageItemConfig.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Configs {

// The offered languages, read from the text asset "languages.json", and the
// player's current one.
class LanguageConfig : public JsonConfig<LanguageConfig> {
public:
    static constexpr const char* kFileName = "languages.json";
    // The stored setting that holds the chosen language's FileName.
    static constexpr const char* kLanguageKey = "Language";
    static constexpr const char* kEnglish = "English";

    std::vector<LanguageItemConfig> Configs;

    // Read afresh on every call. A missing or unreadable list is an empty one.
    static std::shared_ptr<LanguageConfig> GetLanguageConfig();

    // The item whose FileName is exactly the stored "Language" (by default the
    // device's language), else the English item. Without an English item an
    // English one is made up, so a table is always looked for and a missing
    // one shows the keys.
    LanguageItemConfig GetLanguageItemConfig() const;
    std::string GetLanguageFile() const { return GetLanguageItemConfig().FileName; }

    // The device's language as its enumeration name, generic Chinese taken as
    // ChineseSimplified.
    static std::string DeviceLanguage();

private:
    const LanguageItemConfig* Find(std::string_view fileName) const;
};

// Members that are missing or not of their type read as empty; list entries
// that are not objects are skipped.
void from_json(const Helpers::RecordJson& json, LanguageConfig& config);
void to_json(Helpers::RecordJson& json, const LanguageConfig& config);

}  // namespace Tarnwick::Configs
