#pragma once
#include <nlohmann/ordered_map.hpp>

#include <string>

namespace Tarnwick::Localization {

// A text in several languages, keyed by each language's "language" text of
// its string table ("English", or "英语" as the fallback column).
class MultiLanguage {
public:
    static constexpr const char* kFallbackLanguage = "英语";

    // In the order added: the first entry is the last resort.
    nlohmann::ordered_map<std::string, std::string> multi_languages;

    // The current language's text, else the fallback column's, else the
    // first entry's; "" when there is none.
    std::string multi_language() const;
};

}  // namespace Tarnwick::Localization
