/*
 * Looks up strings by key in a table held in memory. The first GetString makes string_configs load
 * the asset and run it through Parse; later calls search the same map.
 */
#include "ui_kit/PlatformStringHelper.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "framework/LoaderHelper.h"
#include "framework/StringExtension.h"
#include "ui_kit/CsvLines.h"

namespace Tarnwick::Platform {

std::string PlatformStringHelper::GetString(std::string_view string_key) {
    const auto& table = string_configs();
    auto it = table.find(string_key);
    return it == table.end() ? std::string() : it->second;
}

std::map<std::string, std::string, std::less<>> PlatformStringHelper::Parse(std::string_view table) {
    std::map<std::string, std::string, std::less<>> entries;
    ForEachLine(table, [&](std::string_view line) {
        const std::size_t comma = line.find(',');
        if (comma != std::string_view::npos) {
            // The key keeps its spaces and must be asked for with them: "banner , 12" is stored as
            // "banner " with the value "12".
            entries.emplace(std::string(line.substr(0, comma)), Extensions::StringExtension::ReadSplitString(line, 1));
        }
        return true;
    });
    return entries;
}

const std::map<std::string, std::string, std::less<>>& PlatformStringHelper::string_configs() {
    // The static is set once per run, so a table missing at the first call stays empty even if the
    // asset turns up later.
    static const auto table = [] {
        auto asset = Helpers::LoaderHelper::GetAsset<engine::TextAsset>(kTableFile);
        if (!asset) {
            engine::Log::Warning(std::string("PlatformStringHelper: no ") + kTableFile + "; every id reads empty");
            return std::map<std::string, std::string, std::less<>>();
        }
        return Parse(asset->text());
    }();
    return table;
}

}  // namespace Tarnwick::Platform
