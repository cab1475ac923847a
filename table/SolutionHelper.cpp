#include "table/SolutionHelper.h"

#include "engine/assets/TextAsset.h"
#include "framework/LoaderHelper.h"

void SolutionHelper::StartInitialized() {
    const auto table = Tarnwick::Helpers::LoaderHelper::GetAsset<engine::TextAsset>(kDailyTable);
    if (!table) return;
    std::vector<std::string> lines;
    const std::string& text = table->text();
    std::size_t from = 0;
    for (std::size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
        lines.push_back(text.substr(from, at - from));
    lines.push_back(text.substr(from));
    daily_solitaire_datas = std::move(lines);
}

SolitaireStart SolutionHelper::DailySolitaireStart(const engine::DateTime& date_time) {
    SolitaireStart start;
    start.daily_challenges = true;
    start.three_hand_mode_setting = false;
    start.daily_challenge_date = date_time;
    return start;
}
