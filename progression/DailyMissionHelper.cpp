/*
 * Draws the day's missions from the mission table, advances them and queues the missions popup
 * when one is completed. NewDailyMission fills the list in the player record; until it has run,
 * the advancing methods and the completion check find no list and do nothing. The methods for wins
 * and videos look a mission up by its type string, so the types in the table must match the
 * constants of the class.
 */
#include "progression/DailyMissionHelper.h"

#include "framework/GameData.h"
#include "framework/LoaderHelper.h"
#include "framework/MySceneManager.h"
#include "framework/MyStackHelper.h"
#include "framework/MySystemHelper.h"
#include "framework/SceneEffects.h"
#include "framework/NormalExtensions.h"
#include "framework/StringExtension.h"
#include "ui_kit/CsvLines.h"

#include "engine/assets/TextAsset.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

using Tarnwick::Extensions::StringExtension;

// Line numbers count from 0, so the tiers are the third to fifth lines of the text. Adding or
// removing a line above them, even an empty one, shifts what is read.
constexpr int kTierLines[] = {2, 3, 4};
constexpr int kMissionLines[] = {6, 7, 8};

// The missions screen itself is not there yet; only its opening.
bool OpenMissionScreen() {
    using namespace Tarnwick::ScenesManager;
    return MySceneManager::GetDefault()->Popup<BaseScene>("daily_mission_scene", SceneEffects::DownFadeInEffect, {},
                                                          {}, MySceneManager::kGrayColor) != nullptr;
}

// One more than the commas: "a,b,c" gives 3, and an empty line gives 1.
int FieldCount(std::string_view line) { return static_cast<int>(std::count(line.begin(), line.end(), ',')) + 1; }

}  // namespace

DailyMissionHelper::Table DailyMissionHelper::ReadTable(std::string_view text) {
    // Lines are read by number; empty lines count.
    std::vector<std::string_view> lines;
    Tarnwick::Platform::ForEachLine(text, [&](std::string_view line) {
        lines.push_back(line);
        return true;
    });
    // A number past the end gives no line, so a short text yields fewer rows instead of reading
    // out of range.
    const auto line = [&](int i) -> std::optional<std::string_view> {
        if (i < static_cast<int>(lines.size())) return lines[static_cast<std::size_t>(i)];
        return std::nullopt;
    };
    Table table;
    // Without a second field the points per mission stay 0.
    if (auto first = line(0); first && FieldCount(*first) >= 2)
        table.mission_reward_number = StringExtension::ReadSplit32(*first, 1);
    for (int i : kTierLines) {
        auto l = line(i);
        if (!l) continue;
        table.daily_mission_reward_configs.push_back(
            {StringExtension::ReadSplit32(*l, 0), StringExtension::ReadSplit32(*l, 1)});
    }
    for (int i : kMissionLines) {
        auto l = line(i);
        if (!l) continue;
        DailyMissionConfig row;
        // With no comma in the line, the whole line becomes the type.
        row.mission_type = std::string(l->substr(0, l->find(',')));
        // Each column is tried and just the values above 0 become targets: columns 3, 0 and 5 give
        // the targets 3 and 5.
        for (int c = 0; c < FieldCount(*l); ++c)
            if (int value = StringExtension::ReadSplit32(*l, c); value > 0) row.mission_numbers.push_back(value);
        table.daily_mission_configs.push_back(std::move(row));
    }
    return table;
}

const DailyMissionHelper::Table& DailyMissionHelper::Loaded() {
    // Read once found; before its pack is loaded there is nothing to read.
    static std::optional<Table> table;
    static const Table none;
    if (!table) {
        auto asset = Tarnwick::Helpers::LoaderHelper::GetAsset<engine::TextAsset>("mission_config.csv");
        // A missing asset is not remembered, so the next call tries again. The empty table is
        // static because the caller gets a reference.
        if (!asset) return none;
        table = ReadTable(asset->text());
    }
    return *table;
}

void DailyMissionHelper::NewDailyMission() {
    GameData& data = GameData::Get();
    const engine::DateTime today = MySystemHelper::Now().date();
    // The test is for the same day, not for a later one, so a clock set back also draws a new set.
    // A record without a list draws whatever day is stored.
    if (data.daily_mission_datas && engine::DateTime::FromTicks(data.daily_mission_ticks).date() == today) return;
    std::vector<DailyMissionData> missions;
    for (const DailyMissionConfig& row : Loaded().daily_mission_configs) {
        DailyMissionData mission;
        mission.mission_type = row.mission_type;
        // One target is drawn from the row's candidates; progress starts again at 0.
        mission.mission_number = Tarnwick::Extensions::NormalExtensions::RandomOne(row.mission_numbers);
        missions.push_back(mission);
    }
    data.daily_mission_datas = std::move(missions);
    data.daily_mission_ticks = today.ticks();
    data.daily_mission_view = false;
}

void DailyMissionHelper::ViewMission() { OpenMissionScreen(); }

void DailyMissionHelper::LevelCompleted() {
    if (!HasUnshownCompletion()) return;
    MyStackHelper::AppendStack([] {
        // Set when the step runs, not when it is queued.
        GameData::Get().daily_mission_view = true;
        return OpenMissionScreen();
    });
}

bool DailyMissionHelper::HasUnshownCompletion() {
    const auto& missions = GameData::Get().daily_mission_datas;
    if (!missions) return false;
    return std::any_of(missions->begin(), missions->end(), [](const DailyMissionData& m) {
        // With a target of 3, progress 3 and view 2 is an unshown completion; view 3 has been
        // shown, and progress 2 is not complete.
        return m.view_number < m.current_number && m.current_number >= m.mission_number;
    });
}

// Null when there is no list or no such type. The pointer leads into the list and is lost when a
// new day replaces it.
DailyMissionData* DailyMissionHelper::First(std::string_view mission_type) {
    auto& missions = GameData::Get().daily_mission_datas;
    if (!missions) return nullptr;
    auto it = std::find_if(missions->begin(), missions->end(),
                           [&](const DailyMissionData& m) { return m.mission_type == mission_type; });
    return it == missions->end() ? nullptr : &*it;
}

void DailyMissionHelper::Advance(std::string_view mission_type) {
    // Progress stops at the target: 3 of 3 stays 3 after another win.
    if (DailyMissionData* mission = First(mission_type); mission && mission->current_number < mission->mission_number)
        ++mission->current_number;
}

void DailyMissionHelper::MissionWinRandomGame() {
    // One win counts for both types, since the second accepts a game or a video.
    Advance(string_win_random_game);
    Advance(string_win_game_or_watch_video);
}

void DailyMissionHelper::MissionWinDailyChallenge() { Advance(string_win_daily_challenge); }

void DailyMissionHelper::MissionWatchVideo() {
    if (DailyMissionData* mission = First(string_win_game_or_watch_video))
        mission->current_number = mission->mission_number;
}
