/*
 * Loads string tables and answers lookups in them. Get takes a table from one process-wide map, or
 * else reads the current language's asset, parses it and stores it there. Clear empties that map,
 * so the next Get reads in whatever language is then set. Tables are shared and const: one that a
 * caller still holds survives Clear and keeps its old texts.
 */
#include "ui_kit/LocalizationHelper.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/LoaderHelper.h"
#include "ui_kit/LanguageConfig.h"

#include <nlohmann/json.hpp>

namespace Tarnwick::Localization {
namespace {

using Tables = std::map<std::string, std::shared_ptr<const LocalizationHelper>, std::less<>>;

Tables& _instances() {
    static Tables tables;
    return tables;
}

// The table of the current language, or none when its asset is missing or
// does not read.
std::shared_ptr<const LocalizationHelper> Load(const std::string& path) {
    const std::string file = Configs::LanguageConfig::GetLanguageConfig()->GetLanguageFile();
    // With path "normal_regions" and file "English" the name is "normal_regions/English.json".
    const std::string name = engine::Format("{0}/{1}.json", path, file);
    auto asset = Helpers::LoaderHelper::GetAssetByBroad<engine::TextAsset>(name);
    if (!asset) return nullptr;
    auto table = LocalizationHelper::Parse(asset->text());
    if (!table) {
        engine::Log::Warning("string table '" + name + "' is no JSON object; its keys show as they are");
        return nullptr;
    }
    return std::make_shared<const LocalizationHelper>(std::move(*table));
}

}  // namespace

std::shared_ptr<const LocalizationHelper> LocalizationHelper::Get(std::string_view path) {
    const std::string key = path.empty() ? kDefaultPath : std::string(path);
    Tables& tables = _instances();
    if (auto it = tables.find(key); it != tables.end()) return it->second;
    auto table = Load(key);
    if (!table) return std::make_shared<const LocalizationHelper>();
    tables.emplace(key, table);
    // Runs only when the table is read, not when it comes from the map. After Clear the old
    // culture therefore stays current until the default table is next asked for.
    if (key == kDefaultPath) engine::Culture::SetCurrent(table->GetCultureInfo());
    return table;
}

void LocalizationHelper::Clear() {
    // The map is emptied before the event, so a listener that calls Get while refreshing does not
    // receive an old table.
    _instances().clear();
    onClear.Raise();
}

std::string LocalizationHelper::GetString(std::string_view key, std::string_view defaultVault) const {
    if (key.empty()) return {};
    if (auto it = dictionarys.find(key); it != dictionarys.end()) return it->second;
    return std::string(defaultVault.empty() ? key : defaultVault);
}

const engine::Culture& LocalizationHelper::GetCultureInfo() const {
    return engine::Culture::Get(GetString("CultureInfo", "en-US"));
}

std::optional<LocalizationHelper> LocalizationHelper::Parse(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which is no object and
    // so ends as nullopt below. The ordered type keeps the file's order, which keys_ relies on.
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    LocalizationHelper table;
    for (const auto& [key, value] : json.items()) {
        auto [it, added] = table.dictionarys.insert_or_assign(key, value.is_string() ? value.get<std::string>() : "");
        if (added) table.keys_.push_back(key);
    }
    return table;
}

}  // namespace Tarnwick::Localization
