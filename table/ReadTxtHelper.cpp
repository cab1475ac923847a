/*
 * Replaces a table's shuffled order with a stored one: the shipped file is read as text, one
 * element of its JSON array is picked, and that element's number list is parsed and checked.
 * Failure at one stage ends the chain, and the table is touched only after the last stage
 * succeeds.
 */
#include "table/ReadTxtHelper.h"

#include "table/PokerTable.h"

#include "engine/core/Log.h"
#include "engine/core/NumberParse.h"
#include "engine/platform/Application.h"
#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>

#include <array>

bool ReadTxtHelper::PokerGameByIndex(int newPlayerTime, PokerTable& table) {
    // A plain read of a fixed name among the shipped files.
    const std::string path = engine::Application::streamingAssetsPath() + "/" + kFileName;
    const std::optional<std::string> content = engine::Files::ReadText(path);
    if (!content || content->empty()) {
        engine::Log::Warning(std::string(kFileName) + " cannot be read; the shuffled deal stays");
        return false;
    }
    const auto deal = ReadJson(*content, newPlayerTime);
    if (!deal) {
        engine::Log::Warning(std::string(kFileName) + " holds no sound deal " + std::to_string(newPlayerTime) +
                             "; the shuffled deal stays");
        return false;
    }
    engine::Log::Info("成功获取" + path + "数据");
    table.SetIdentities(*deal);
    return true;
}

std::optional<std::vector<int>> ReadTxtHelper::ReadJson(std::string_view content, int newPlayerTime) {
    // With exceptions off, malformed text parses to a discarded value, which is not an array, so
    // the next test covers it too.
    const auto deals = nlohmann::json::parse(content, nullptr, false);
    if (!deals.is_array() || newPlayerTime < 0 || static_cast<std::size_t>(newPlayerTime) >= deals.size())
        return std::nullopt;
    const auto& deal = deals[static_cast<std::size_t>(newPlayerTime)];
    if (!deal.is_object()) return std::nullopt;
    const auto text = deal.find("PokerData");
    if (text == deal.end() || !text->is_string()) return std::nullopt;
    return ReadDeal(text->get_ref<const std::string&>());
}

std::optional<std::vector<int>> ReadTxtHelper::ReadDeal(std::string_view text) {
    constexpr int kCards = 104;
    std::vector<int> values;
    std::array<bool, kCards> held{};
    std::size_t start = 0;
    while (start <= text.size() && values.size() < kCards) {
        // The last number has no comma behind it; the min turns npos into the text's end, and
        // start then becomes size + 1.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const auto value = engine::ParseInt32(text.substr(start, comma - start), engine::Culture::Invariant());
        // The range test has to come before held is indexed.
        if (!value || *value < 0 || *value >= kCards || held[*value]) return std::nullopt;
        held[*value] = true;
        values.push_back(*value);
        start = comma + 1;
    }
    // Only a last number without a comma behind it moves start past the size, so a 105th number or
    // a trailing comma is refused here.
    if (values.size() != kCards || start <= text.size()) return std::nullopt;
    return values;
}
