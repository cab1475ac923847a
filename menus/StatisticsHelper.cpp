/*
 * Counts games and wins per suit count in the player record and keeps the bests of the won ones.
 * Each public entry point first makes sure the list of records exists, because the code after it
 * dereferences the list unchecked. Both a started and a won game then go through CurrentRecord,
 * which picks the record by the current game type and logs an event on the way.
 */
#include "menus/StatisticsHelper.h"

#include "framework/GameData.h"
#include "services/FirebaseHelper.h"

#include <algorithm>

namespace {

// The style of the current suit count, after reporting its event.
int CountedStyle() {
    switch (GameData::Get().gameType) {
    case GameType::Simple:
        FirebaseHelper::LogEvent("play_sipder_1");
        return 1;
    case GameType::Normal:
        FirebaseHelper::LogEvent("play_sipder_2");
        return 2;
    default:
        FirebaseHelper::LogEvent("play_sipder_4");
        return 3;
    }
}

// A stored 0 means no win yet.
int Best(int stored, int value) { return stored == 0 ? value : std::min(stored, value); }

}  // namespace

void StatisticsHelper::UpdateStatistics() {
    auto& list = GameData::Get().statistics_datas;
    // A list with records is left as it is, even if a style is missing; that is why CurrentRecord
    // can return null.
    if (list && !list->empty()) return;
    list.emplace();
    for (int style = 0; style < 4; ++style) {
        StatisticsData record;
        record.statistics_style = style;
        list->push_back(record);
    }
}

int StatisticsHelper::PlayWinNumber() {
    UpdateStatistics();
    int total = 0;
    for (const StatisticsData& record : *GameData::Get().statistics_datas) total += record.win_number_logic;
    return total;
}

// Each call logs the suit event, so fetch the record once per counted game. The pointer leads into
// the vector and dies when the list grows or is replaced.
StatisticsData* StatisticsHelper::CurrentRecord() {
    const int style = CountedStyle();
    for (StatisticsData& record : *GameData::Get().statistics_datas)
        if (record.statistics_style == style) return &record;
    return nullptr;
}

void StatisticsHelper::NewGame2() {
    UpdateStatistics();
    GameData& data = GameData::Get();
    ++data.play_number;
    if (data.IsChanllenge) FirebaseHelper::LogEvent("play_daily_challenges");
    // A list that lost a record is not completed; the game is still counted overall.
    if (StatisticsData* record = CurrentRecord()) ++record->play_number;
}

void StatisticsHelper::LevelCompleted(const SolitaireResult& solitaire_result) {
    UpdateStatistics();
    if (solitaire_result.daily_challenges) FirebaseHelper::LogEvent("play_daily_challenges");
    StatisticsData* record = CurrentRecord();
    if (!record) return;
    ++record->win_number;
    // Raised together with win_number because PlayWinNumber sums this counter.
    ++record->win_number_logic;
    record->hight_score = std::max(record->hight_score, solitaire_result.play_score);
    // Lower is better here: a stored 0 takes 95, and a later 120 leaves 95.
    record->hight_second = Best(record->hight_second, solitaire_result.play_second);
    record->hight_moves = Best(record->hight_moves, solitaire_result.play_moves);
    record->total_seconds += solitaire_result.play_second;
}
