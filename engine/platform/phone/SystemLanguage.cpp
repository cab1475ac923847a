/*
 * Maps languages to names and back, and picks one from a POSIX locale name, all by walking one
 * table from the top. The environment lookup takes the first variable with a value and hands it to
 * the locale lookup, which cuts out the language code, treats Chinese on its own and searches the
 * table for the rest. Whatever finds no match ends as English, so callers of the locale functions
 * get a usable language.
 */
#include "engine/platform/phone/SystemLanguage.h"

#include <cstdlib>
#include <utility>

namespace engine {
namespace {

struct Named {
    SystemLanguage language;
    const char* name;
    const char* codes;  // ISO 639-1 codes, space separated
};

// The first match wins, so a code belongs in one row only. Rows with empty codes cannot be reached
// by code: Chinese is settled by territory in LanguageFromLocale, and Unknown is found by name
// alone.
const Named kLanguages[] = {
    {SystemLanguage::Afrikaans, "Afrikaans", "af"},     {SystemLanguage::Arabic, "Arabic", "ar"},
    {SystemLanguage::Basque, "Basque", "eu"},           {SystemLanguage::Belarusian, "Belarusian", "be"},
    {SystemLanguage::Bulgarian, "Bulgarian", "bg"},     {SystemLanguage::Catalan, "Catalan", "ca"},
    {SystemLanguage::Chinese, "Chinese", ""},           {SystemLanguage::Czech, "Czech", "cs"},
    {SystemLanguage::Danish, "Danish", "da"},           {SystemLanguage::Dutch, "Dutch", "nl"},
    {SystemLanguage::English, "English", "en"},         {SystemLanguage::Estonian, "Estonian", "et"},
    {SystemLanguage::Faroese, "Faroese", "fo"},         {SystemLanguage::Finnish, "Finnish", "fi"},
    {SystemLanguage::French, "French", "fr"},           {SystemLanguage::German, "German", "de"},
    {SystemLanguage::Greek, "Greek", "el"},             {SystemLanguage::Hebrew, "Hebrew", "he iw"},
    {SystemLanguage::Hungarian, "Hungarian", "hu"},     {SystemLanguage::Icelandic, "Icelandic", "is"},
    {SystemLanguage::Indonesian, "Indonesian", "id in"}, {SystemLanguage::Italian, "Italian", "it"},
    {SystemLanguage::Japanese, "Japanese", "ja"},       {SystemLanguage::Korean, "Korean", "ko"},
    {SystemLanguage::Latvian, "Latvian", "lv"},         {SystemLanguage::Lithuanian, "Lithuanian", "lt"},
    {SystemLanguage::Norwegian, "Norwegian", "nb nn no"}, {SystemLanguage::Polish, "Polish", "pl"},
    {SystemLanguage::Portuguese, "Portuguese", "pt"},   {SystemLanguage::Romanian, "Romanian", "ro"},
    {SystemLanguage::Russian, "Russian", "ru"},         {SystemLanguage::SerboCroatian, "SerboCroatian", "sh sr hr bs"},
    {SystemLanguage::Slovak, "Slovak", "sk"},           {SystemLanguage::Slovenian, "Slovenian", "sl"},
    {SystemLanguage::Spanish, "Spanish", "es"},         {SystemLanguage::Swedish, "Swedish", "sv"},
    {SystemLanguage::Thai, "Thai", "th"},               {SystemLanguage::Turkish, "Turkish", "tr"},
    {SystemLanguage::Ukrainian, "Ukrainian", "uk"},     {SystemLanguage::Vietnamese, "Vietnamese", "vi"},
    {SystemLanguage::ChineseSimplified, "ChineseSimplified", ""},
    {SystemLanguage::ChineseTraditional, "ChineseTraditional", ""},
    {SystemLanguage::Hindi, "Hindi", "hi"},             {SystemLanguage::Unknown, "Unknown", ""},
};

// Compares whole codes, so "fil" does not match "fi". With "he iw" and "iw", the first word "he"
// fails, three characters are dropped, and the remaining "iw" matches.
bool HasCode(const char* codes, std::string_view code) {
    std::string_view list(codes);
    while (!list.empty()) {
        auto space = list.find(' ');
        if (list.substr(0, space) == code) return true;
        // The last code has no space after it. Without this exit npos + 1 would wrap to 0, nothing
        // would be removed and the loop would not end.
        if (space == std::string_view::npos) break;
        list.remove_prefix(space + 1);
    }
    return false;
}

}  // namespace

const char* SystemLanguageName(SystemLanguage language) {
    for (const auto& l : kLanguages) {
        if (l.language == language) return l.name;
    }
    return "Unknown";
}

// The match is exact and case-sensitive. "Unknown" is a name in the table, so it gives
// SystemLanguage::Unknown; nullopt means the text is no name at all.
std::optional<SystemLanguage> ParseSystemLanguage(std::string_view name) {
    for (const auto& l : kLanguages) {
        if (name == l.name) return l.language;
    }
    return std::nullopt;
}

SystemLanguage LanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier]
    std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    std::string lower(code);
    // Plain ASCII lowering, which does not depend on the C locale in force.
    for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (lower == "zh") {
        auto under = locale.find('_');
        // For "zh_TW.UTF-8" the underscore is at 2, so the two characters from 3 give "TW". A bare
        // "zh" has no territory and falls to simplified.
        std::string_view territory = under == std::string_view::npos ? "" : locale.substr(under + 1, 2);
        // The script name is searched for separately, because in "zh_Hant_TW" the two characters
        // after the first underscore are "Ha".
        bool traditional = territory == "TW" || territory == "HK" || territory == "MO" ||
                           locale.find("Hant") != std::string_view::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    if (!lower.empty()) {
        for (const auto& l : kLanguages) {
            if (HasCode(l.codes, lower)) return l.language;
        }
    }
    return SystemLanguage::English;
}

SystemLanguage LanguageFromEnvironment(const char* lcAll, const char* lcMessages, const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        // An empty variable counts as unset and the next one is tried. A value such as "C" does
        // count: it ends the search, with English.
        if (value && value[0]) return LanguageFromLocale(value);
    }
    return SystemLanguage::English;
}

SystemLanguage LanguageFromEnvironment() {
    return LanguageFromEnvironment(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

}  // namespace engine
