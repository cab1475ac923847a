#pragma once
#include "engine/core/Culture.h"
#include "engine/core/Event.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Localization {

// The string table of one path in the language that was current when it was
// read: the text asset "{path}/{FileName}.json", one flat JSON object of key
// to text. Tables are kept by path alone, so after a change of language the
// caller clears them. Main thread only.
class LocalizationHelper {
public:
    static constexpr const char* kDefaultPath = "normal_regions";

    // The table of `path` ("" is kDefaultPath). A table that is missing or
    // not a JSON object gives an empty table that is not kept, so the next
    // Get looks again. Reading the default path's table also makes its
    // culture the current one, so numbers and dates show in the language.
    static std::shared_ptr<const LocalizationHelper> Get(std::string_view path = "");
    // Forgets every table (a new language, new packs) and raises onClear.
    static void Clear();
    static inline engine::Event<> onClear;

    // "" for an empty key; the key's text when the table has the key (a
    // value that is no JSON text reads as ""); else the default when it is
    // not empty; else the key itself, so a missing text shows its key.
    std::string GetString(std::string_view key, std::string_view defaultVault = "") const;
    // The culture named by "CultureInfo" ("en-US" when the table lacks it).
    const engine::Culture& GetCultureInfo() const;
    // In the order of the file.
    std::vector<std::string> GetKeys() const { return keys_; }
    bool ContainsKey(std::string_view key) const { return dictionarys.find(key) != dictionarys.end(); }

    // The table a text holds; nullopt when it is no JSON object.
    static std::optional<LocalizationHelper> Parse(std::string_view text);

private:
    std::map<std::string, std::string, std::less<>> dictionarys;
    std::vector<std::string> keys_;
};

}  // namespace Tarnwick::Localization
