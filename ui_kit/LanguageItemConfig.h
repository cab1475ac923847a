#pragma once
#include <string>

namespace Tarnwick::Configs {

// One offered language of "languages.json".
struct LanguageItemConfig {
    // The language's own name, as the picker lists it.
    std::string Title;
    // Its string table's file name and the value stored under "Language": a
    // name of the platform's language enumeration ("English", "ChineseSimplified").
    std::string FileName;
    // A font asset name; nothing reads it.
    std::string FontName;
};

}  // namespace Tarnwick::Configs
