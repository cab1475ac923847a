/*
 * Keeps the booster counts in the player record and tells listeners when they change. Reads and
 * changes of a count go through Entry, which creates a missing id from the start table, so no
 * caller has to prepare an id first. Spending and recording change the count before the listeners
 * run, so a listener reads the new number. Rewards after a game take the same path, but as a step
 * of the post-game queue, and wands are also added to the table's own count.
 */
#include "progression/BoosterHelper.h"

#include "framework/GameData.h"
#include "framework/LoaderHelper.h"
#include "framework/MyStackHelper.h"
#include "framework/StringExtension.h"
#include "progression/StaticBoosterNumberUI.h"
#include "table/PlayScene.h"
#include "ui_kit/CsvLines.h"

#include "engine/assets/TextAsset.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace {

using Tarnwick::Extensions::StringExtension;

// The list is built on first use, so it is ready however early a listener registers.
std::vector<Boosterlistener>& Listeners() {
    static std::vector<Boosterlistener> boosterlisteners;
    return boosterlisteners;
}

// Fields split at every comma, empty ones kept.
std::vector<std::string_view> Fields(std::string_view line) {
    // The views point into the given line and must not outlive its text. "a,,3" gives "a", "" and
    // "3"; an empty line gives one empty field.
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t comma = line.find(',', start);
        fields.push_back(line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return fields;
        start = comma + 1;
    }
}

}  // namespace

// Column 1 holds the id and column 2 the count: "1,booster_coins,500" gives 500 for
// "booster_coins". The first matching row decides; rows with fewer than three fields are passed
// over.
int BoosterHelper::StartCount(std::string_view table, std::string_view booster) {
    int count = 0;
    bool header = true;
    Tarnwick::Platform::ForEachLine(table, [&](std::string_view line) {
        // True just for the first line, which skips the header whatever it contains.
        if (std::exchange(header, false)) return true;
        const auto fields = Fields(line);
        if (fields.size() < 3 || fields[1] != booster) return true;
        count = StringExtension::ReadSplit32(line, 2);
        return false;
    });
    return count;
}

void BoosterHelper::BoosterInitialized(const std::string& booster) {
    auto& list = GameData::Get().booster_configs;
    if (!list) list.emplace();
    // A known id keeps its count, so repeated calls never reset an inventory to the start count.
    if (std::any_of(list->begin(), list->end(), [&](const BoosterConfig& c) { return c.booster == booster; })) return;
    const auto table = Tarnwick::Helpers::LoaderHelper::GetAsset<engine::TextAsset>("play_boosters.csv");
    BoosterConfig entry;
    entry.booster = booster;
    // Without the table the entry starts at 0.
    entry.number = table ? StartCount(table->text(), booster) : 0;
    list->push_back(entry);
}

// The search needs no end check because the entry was made just before. The reference points into
// the vector, so do not hold it across the first touch of another id, which may move the entries.
BoosterConfig& BoosterHelper::Entry(const std::string& booster) {
    BoosterInitialized(booster);
    auto& list = *GameData::Get().booster_configs;
    return *std::find_if(list.begin(), list.end(), [&](const BoosterConfig& c) { return c.booster == booster; });
}

int BoosterHelper::GetBoosterNumber(const std::string& booster) { return Entry(booster).number; }

bool BoosterHelper::UseBooster(const std::string& booster, int number) {
    BoosterConfig& entry = Entry(booster);
    // All or nothing: with 2 stored, a request for 3 returns false and no listener runs.
    if (entry.number < number) return false;
    entry.number -= number;
    BoosterInvoke(booster);
    return true;
}

void BoosterHelper::RecordBooster(const std::string& booster, int number, bool booster_invoke) {
    // On first touch the number is added to the start count: 500 from the table and 20 recorded
    // give 520.
    Entry(booster).number += number;
    if (booster_invoke) BoosterInvoke(booster);
}

void BoosterHelper::RecordBooster(const BoosterConfig* booster_config, bool booster_invoke) {
    if (booster_config) RecordBooster(booster_config->booster, booster_config->number, booster_invoke);
}

void BoosterHelper::RecordBoosters(const std::vector<BoosterConfig>& boosters_config, bool booster_invoke) {
    // Listeners are told once per config, not once for the whole list.
    for (const BoosterConfig& config : boosters_config) RecordBooster(&config, booster_invoke);
}

void BoosterHelper::RecordBoosterCoins(int number_booster_coins, bool booster_invoke) {
    RecordBooster(booster_coins, number_booster_coins, booster_invoke);
}

void BoosterHelper::RecordBoosterMagic(int number_booster_coins, bool booster_invoke) {
    RecordBooster(booster_magic, number_booster_coins, booster_invoke);
}

void BoosterHelper::AddBoosterListener(const std::string& booster, int group, std::function<void()> action) {
    Listeners().push_back({group, booster, std::move(action)});
}

void BoosterHelper::RemoveBoosterListener(int group) {
    std::erase_if(Listeners(), [group](const Boosterlistener& l) { return l.group == group; });
}

void BoosterHelper::BoosterInvoke(const std::string& booster) {
    // The matching listeners are copied because an action may add or remove listeners, which would
    // invalidate a loop over the live list. One removed during the call still runs this time.
    std::vector<Boosterlistener> snapshot;
    for (const Boosterlistener& l : Listeners())
        if (l.booster == booster) snapshot.push_back(l);
    for (const Boosterlistener& l : snapshot)
        if (l.action) l.action();
}

void BoosterHelper::RefreshWandButton() {
    if (auto* counter = engine::World::Current().FindObjectOfType<StaticBoosterNumberUI>(true)) counter->Refresh();
}

void BoosterHelper::CollectBoostersByStack(const std::vector<BoosterConfig>& booster_configs,
                                           std::function<void()> callAction) {
    // The collection takes the queue's place; the steps waiting there are dropped.
    MyStackHelper::ClearStack();
    // The step holds its own copies, since it may run after the caller's arguments are gone.
    MyStackHelper::AppendStack([booster_configs, callAction = std::move(callAction)] {
        Credit(booster_configs);
        if (callAction) callAction();
        // False lets the queue go on at once; there is no screen to wait for.
        return false;
    });
    // With a table the queue is handed to that scene; without one it is run from here.
    if (PlayScene* table = PlayScene::Get()) MyStackHelper::BanndingScene(table);
    else MyStackHelper::UpdateStack();
}

void BoosterHelper::Credit(const std::vector<BoosterConfig>& booster_configs) {
    for (const BoosterConfig& config : booster_configs) {
        if (config.number <= 0) continue;
        if (config.booster == booster_coins) {
            RecordBoosterCoins(config.number, true);
            continue;
        }
        RecordBoosterMagic(config.number, true);
        // A won wand must be usable: the table spends and shows magicCount.
        GameData::Get().magicCount += config.number;
        // The listeners ran before magicCount rose, so the button has to be refreshed once more. A
        // reward of 2 wands adds 2 to the inventory and 2 to magicCount.
        RefreshWandButton();
    }
}
