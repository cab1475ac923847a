/*
 * Holds the list of languages and picks the current one by comparing each FileName with a stored
 * setting. The choice falls back in steps, from the stored or device language to the English entry
 * and then to a built-in one, so callers get a usable item even from an empty list. The two JSON
 * functions map the list to and from an array under "Configs".
 */
#include "ui_kit/LanguageConfig.h"

#include "engine/platform/phone/DeviceInfo.h"
#include "engine/platform/phone/SystemLanguage.h"
#include "framework/MyStateManager.h"

namespace Tarnwick::Configs {
namespace {

std::string TextMember(const Helpers::RecordJson& item, const char* name) {
    auto it = item.find(name);
    // A number or null under the name gives an empty string, so one bad member does not lose the
    // whole entry.
    return it != item.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::shared_ptr<LanguageConfig> LanguageConfig::GetLanguageConfig() {
    auto config = Get(kFileName);
    // Callers need no null check, since a failed read gives an object with no languages.
    return config ? config : std::make_shared<LanguageConfig>();
}

// Returns a copy, because the pointers from Find lead into `Configs` and would not outlive it.
LanguageItemConfig LanguageConfig::GetLanguageItemConfig() const {
    const std::string chosen = Spider::MyStateManager::GetString(kLanguageKey, DeviceLanguage());
    // If "French" is stored but not listed, the search goes on to the English entry; the stored
    // setting is left alone.
    if (const auto* item = Find(chosen)) return *item;
    if (const auto* item = Find(kEnglish)) return *item;
    return {kEnglish, kEnglish, ""};
}

std::string LanguageConfig::DeviceLanguage() {
    engine::SystemLanguage language = engine::DeviceInfo::systemLanguage();
    // Done before the name is taken, so a generic Chinese device can match an entry for
    // ChineseSimplified.
    if (language == engine::SystemLanguage::Chinese) language = engine::SystemLanguage::ChineseSimplified;
    return engine::SystemLanguageName(language);
}

const LanguageItemConfig* LanguageConfig::Find(std::string_view fileName) const {
    // If two entries share a FileName, the first one wins.
    for (const auto& item : Configs)
        if (item.FileName == fileName) return &item;
    return nullptr;
}

void from_json(const Helpers::RecordJson& json, LanguageConfig& config) {
    if (!json.is_object()) return;
    auto list = json.find("Configs");
    if (list == json.end() || !list->is_array()) return;
    // Reached only with a valid array: bad input leaves the present list untouched, while good
    // input replaces it instead of adding to it.
    config.Configs.clear();
    for (const auto& item : *list) {
        if (!item.is_object()) continue;
        config.Configs.push_back({TextMember(item, "Title"), TextMember(item, "FileName"), TextMember(item, "FontName")});
    }
}

void to_json(Helpers::RecordJson& json, const LanguageConfig& config) {
    json = Helpers::RecordJson::object();
    // Assigned before the loop, so an empty list is still written as an empty array.
    auto& list = json["Configs"] = Helpers::RecordJson::array();
    for (const auto& item : config.Configs)
        list.push_back({{"Title", item.Title}, {"FileName", item.FileName}, {"FontName", item.FontName}});
}

}  // namespace Tarnwick::Configs
