/*
 * Supplies the deals for the seven-pile game as SolitaireStart records. RandomSolitaireStart tries
 * the stored level for the player's next game, then a line drawn from the mode's list, then a
 * shuffled deck. DailySolitaireStart instead picks a line by date from the table StartInitialized
 * loads, so that has to run first for the day's cards to be there. Lines drawn from the mode lists
 * are removed, so they are not drawn again from the same list.
 */
#include "table/SolutionHelper.h"

#include "framework/GameData.h"
#include "framework/LoaderHelper.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <numeric>

namespace {

constexpr const char* kTutorialDeal = "assets/builds/local/levels/{0}/{1}.json";

std::string_view Trim(std::string_view text) {
    const char* space = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    // A first character was found, so a last one exists too and the length cannot wrap. Trimming
    // also removes the "\r" that splitting at "\n" leaves on lines ending in "\r\n".
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::optional<int> Whole(std::string_view piece) {
    piece = Trim(piece);
    int value = 0;
    const char* end = piece.data() + piece.size();
    const auto [at, error] = std::from_chars(piece.data(), end, value);
    // The whole piece has to be used up, so "12a" is refused, as are an empty piece and a number
    // too large for int.
    if (piece.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

std::vector<int> RandomOrder() {
    std::vector<int> cards(SolutionHelper::kDeck);
    std::iota(cards.begin(), cards.end(), 1);
    engine::Random::Global().Shuffle(cards);
    return cards;
}

// Takes one of the lines (those `chosen` lets through) out of the list.
std::optional<std::string> TakeLine(std::vector<std::string>& lines, bool (*chosen)(const std::string&)) {
    std::vector<std::size_t> picks;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (chosen(lines[i])) picks.push_back(i);
    if (picks.empty()) return std::nullopt;
    // The draw is among the eligible lines only; picks turns it back into a position in the full
    // list, which the erase needs.
    const std::size_t at = picks[engine::Random::Global().Below(picks.size())];
    std::string line = std::move(lines[at]);
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(at));
    return line;
}

bool Any(const std::string&) { return true; }
// A test for the start of the line, comma included, so a line beginning "11," does not count.
bool Easy(const std::string& line) { return line.rfind("1,", 0) == 0; }

}  // namespace

void SolutionHelper::StartInitialized() {
    const auto table = Tarnwick::Helpers::LoaderHelper::GetAsset<engine::TextAsset>(kDailyTable);
    if (!table) return;
    std::vector<std::string> lines;
    const std::string& text = table->text();
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
        lines.push_back(text.substr(from, at - from));
    // What follows the last newline is a line too, so a file without a closing newline keeps its
    // last one.
    lines.push_back(text.substr(from));
    daily_solitaire_datas = std::move(lines);
}

// All or nothing: one piece that is no whole number, such as the empty one after a trailing comma,
// refuses the line. Neither the count nor the range of the cards is checked here.
std::optional<std::vector<int>> SolutionHelper::ParseDeal(std::string_view line) {
    std::vector<int> cards;
    for (std::size_t from = 0;;) {
        const std::size_t comma = line.find(',', from);
        const auto card = Whole(line.substr(from, comma == std::string_view::npos ? line.npos : comma - from));
        if (!card) return std::nullopt;
        cards.push_back(*card);
        if (comma == std::string_view::npos) return cards;
        from = comma + 1;
    }
}

std::vector<int> SolutionHelper::RandomNormalSolution(bool level_easy) {
    if (normal_solitaire_datas.empty()) return RandomOrder();
    engine::Log::Warning(level_easy ? "在简单模式中随机新关卡！" : "在所有模式中随机新关卡！");
    // The line leaves the list even if it then fails to parse. With level_easy set and no easy
    // line left, nothing is taken and the deal is a random order.
    const auto line = TakeLine(normal_solitaire_datas, level_easy ? Easy : Any);
    // The first two characters are the line's level mark.
    auto deal = line && line->size() >= 2 ? ParseDeal(std::string_view(*line).substr(2)) : std::nullopt;
    return deal ? *deal : RandomOrder();
}

std::vector<int> SolutionHelper::RandomThreeSolution() {
    if (three_solitaire_datas.empty()) return RandomOrder();
    const auto line = TakeLine(three_solitaire_datas, Any);
    auto deal = line ? ParseDeal(*line) : std::nullopt;
    return deal ? *deal : RandomOrder();
}

std::optional<std::vector<int>> SolutionHelper::TutorialSolitaireStart(bool three_hand_mode_setting) {
    const GameData& data = GameData::Get();
    // Levels count from 1: with no games played in the normal mode, the asset is
    // "assets/builds/local/levels/normal_hand_mode/1.json".
    const int n = (three_hand_mode_setting ? data.three_play_count : data.normal_play_count) + 1;
    std::string name = kTutorialDeal;
    name.replace(name.find("{0}"), 3, three_hand_mode_setting ? "three_hand_mode" : "normal_hand_mode");
    name.replace(name.find("{1}"), 3, std::to_string(n));
    const auto asset = Tarnwick::Helpers::LoaderHelper::GetAsset<engine::TextAsset>(name);
    if (!asset) return std::nullopt;
    const auto json = nlohmann::json::parse(asset->text(), nullptr, false);
    if (!json.is_array()) return std::nullopt;
    std::vector<int> cards;
    for (const auto& item : json) {
        // Cards are stored as strings; a bare number or unreadable text refuses the whole level,
        // and RandomSolitaireStart falls back to its other sources.
        const auto card = item.is_string() ? Whole(item.get_ref<const std::string&>()) : std::nullopt;
        if (!card) return std::nullopt;
        cards.push_back(*card);
    }
    return cards;
}

SolitaireStart SolutionHelper::RandomSolitaireStart() {
    const GameData& data = GameData::Get();
    auto deal = TutorialSolitaireStart(data.three_hand_mode_setting);
    if (!deal) deal = data.three_hand_mode_setting ? RandomThreeSolution() : RandomNormalSolution(data.level_easy);
    return SolitaireStart(std::move(*deal));
}

SolitaireStart SolutionHelper::DailySolitaireStart(const engine::DateTime& date_time) {
    const double days = std::round((date_time - engine::DateTime(2020, 1, 1)).totalDays());
    const std::size_t d = days > 0 ? static_cast<std::size_t>(days) : 0;
    std::optional<std::vector<int>> deal;
    if (daily_solitaire_datas && !daily_solitaire_datas->empty())
        deal = ParseDeal((*daily_solitaire_datas)[d % daily_solitaire_datas->size()]);
    // Without a table or a readable line the record has seven empty piles and no draw pile.
    SolitaireStart start(deal ? std::move(*deal) : std::vector<int>{});
    start.daily_challenges = true;
    // The constructor copied the player's own setting, so this has to come after it.
    start.three_hand_mode_setting = false;
    start.daily_challenge_date = date_time;
    return start;
}
