/*
 * Picks one of several texts by the language name in the default string table, with fixed
 * fallbacks.
 */
#include "ui_kit/MultiLanguage.h"

#include "ui_kit/LocalizationHelper.h"

namespace Tarnwick::Localization {

std::string MultiLanguage::multi_language() const {
    const std::string language = LocalizationHelper::Get(LocalizationHelper::kDefaultPath)->GetString("language", "");
    // A column that exists but is empty still counts as found and returns "".
    for (const std::string& key : {language, std::string(kFallbackLanguage)})
        if (auto it = multi_languages.find(key); it != multi_languages.end()) return it->second;
    return multi_languages.empty() ? std::string() : multi_languages.begin()->second;
}

}  // namespace Tarnwick::Localization
