#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The platform's language enumeration; the names are the texts the game
// stores and names its string tables by ("English", "ChineseSimplified").
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
    Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
    Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
    Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
    ChineseTraditional, Hindi, Unknown
};

const char* SystemLanguageName(SystemLanguage language);
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name);

// From a POSIX locale name ("zh_TW.UTF-8", "fr_CA", "C"): zh_TW and zh_HK are
// ChineseTraditional, other zh ChineseSimplified; unknown languages English.
SystemLanguage LanguageFromLocale(std::string_view locale);
// The first set of LC_ALL, LC_MESSAGES and LANG decides, as the C library does.
SystemLanguage LanguageFromEnvironment(const char* lcAll, const char* lcMessages, const char* lang);
SystemLanguage LanguageFromEnvironment();

}  // namespace engine
