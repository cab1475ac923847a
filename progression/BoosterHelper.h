#pragma once
#include "progression/BoosterConfig.h"
#include "progression/Boosterlistener.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The coin and booster economy: the inventory in the player record, spending
// and crediting, and the listeners told of a changed count. An id's entry is
// made on first touch with its start count from "play_boosters.csv".
class BoosterHelper {
public:
    static constexpr const char* booster_coins = "booster_coins";
    static constexpr const char* booster_magic = "booster_magic";

    static void BoosterInitialized(const std::string& booster);
    static int GetBoosterNumber(const std::string& booster);
    // False, changing nothing, when fewer than `number` are stored.
    static bool UseBooster(const std::string& booster, int number);
    static void RecordBooster(const std::string& booster, int number, bool booster_invoke);
    static void RecordBooster(const BoosterConfig* booster_config, bool booster_invoke);
    static void RecordBoosters(const std::vector<BoosterConfig>& boosters_config, bool booster_invoke);
    static void RecordBoosterCoins(int number_booster_coins, bool booster_invoke);
    static void RecordBoosterMagic(int number_booster_coins, bool booster_invoke);

    // `group` is the owner's instance id; nothing checks for duplicates.
    static void AddBoosterListener(const std::string& booster, int group, std::function<void()> action);
    // Every listener of the group, whatever its id.
    static void RemoveBoosterListener(int group);
    // Runs the id's listeners as registered when the call began.
    static void BoosterInvoke(const std::string& booster);

    // Replaces the post-game queue with the collection and runs it on the
    // table. For now the rewards are credited without the fly-in over the menu
    // strip (coins to "booster_coins", every other id as wands), then
    // `callAction` runs.
    static void CollectBoostersByStack(const std::vector<BoosterConfig>& booster_configs,
                                       std::function<void()> callAction);

    // The start count of an id in a "play_boosters.csv" text; 0 when no line names it.
    static int StartCount(std::string_view table, std::string_view booster);

private:
    static void Credit(const std::vector<BoosterConfig>& booster_configs);
    static void RefreshWandButton();
    static BoosterConfig& Entry(const std::string& booster);
};
