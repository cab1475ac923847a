/*
 * Queues the experience and coin rewards of a win as steps that animate on the menu strip.
 * Experience goes into the record when its step runs, and a lock then holds the queue until the
 * gain has shown. Coins are entered in the pending map as soon as they are won and paid by
 * CreditFlight, either when they land or early through CreditPendingCoins. Taking the flight out
 * of the map is what makes each payment happen once.
 */
#include "progression/LevelHelper.h"

#include "framework/GameData.h"
#include "framework/MyStackHelper.h"
#include "menus/MainMenuHelper.h"
#include "progression/BoosterHelper.h"
#include "progression/RewardFlight.h"

#include "engine/core/Guid.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ValueTweens.h"

#include <map>
#include <string>

namespace {

// Coins on their way, by flight.
std::map<std::uint64_t, int>& Pending() {
    static std::map<std::uint64_t, int> flights;
    return flights;
}
std::uint64_t nextFlight = 0;

engine::Vector3 LocalOf(engine::GameObject* strip, const char* path) {
    engine::Transform* node = strip->transform()->Find(path);
    // A missing node gives the strip's origin as the target.
    if (!node) return {};
    return strip->transform()->InverseTransformPoint(node->position());
}

// Below the strip, about the middle of the table.
constexpr engine::Vector3 kFromTable{0, -760, 0};

}  // namespace

void LevelHelper::AppendExperience(int experience) {
    MyStackHelper::AppendStack([experience] {
        // Added before the strip is looked up, so the points count even when nothing can be shown.
        GameData::Get().total_experience += experience;
        engine::GameObject* strip = MainMenuHelper::Menu();
        if (!strip) return false;
        RewardFlight::Fly(strip->transform(), "icon_star.png", "+" + std::to_string(experience) + " XP", kFromTable,
                          LocalOf(strip, MainMenuHelper::kExperienceNumber));
        // A fresh id per step, so the timer releases its own lock and no other.
        const std::string lock = engine::Guid::NewGuid();
        MyStackHelper::AppendStackLock(lock);
        engine::DelayedCall(kExperienceSeconds, [lock] {
            MainMenuHelper::Refresh();
            // The lock goes first; the queue is then run on from here, as the step itself returned
            // long before.
            MyStackHelper::DeleteStack(lock);
            MyStackHelper::UpdateStack();
        });
        return true;
    });
}

void LevelHelper::AppendCoins(int booster_coins) {
    // Pending from the moment they are won, before their step even runs.
    const std::uint64_t flight = ++nextFlight;
    Pending()[flight] = booster_coins;
    MyStackHelper::AppendStack([booster_coins, flight] {
        engine::GameObject* strip = MainMenuHelper::Menu();
        if (!strip) {
            CreditFlight(flight);
            return true;
        }
        RewardFlight::Fly(strip->transform(), "icon_booster_coins.png", "x" + std::to_string(booster_coins),
                          kFromTable, LocalOf(strip, MainMenuHelper::kCoinsIcon));
        // On a timer of its own: the strip may go before the coins land.
        engine::DelayedCall(RewardFlight::kPop + RewardFlight::kFlight, [flight] { CreditFlight(flight); });
        return true;
    });
}

void LevelHelper::CreditFlight(std::uint64_t flight) {
    auto it = Pending().find(flight);
    if (it == Pending().end()) return;  // credited by the quit path already
    const int coins = it->second;
    // Erased before crediting, so a listener that asks for the pending coins neither counts nor
    // pays this flight again.
    Pending().erase(it);
    BoosterHelper::RecordBooster(BoosterHelper::booster_coins, coins, true);
    MainMenuHelper::Refresh();
}

void LevelHelper::CreditPendingCoins() {
    while (!Pending().empty()) CreditFlight(Pending().begin()->first);
}

int LevelHelper::PendingCoins() {
    // Flights of 20 and 30 give 50; once the first has landed, 30.
    int coins = 0;
    for (const auto& [flight, amount] : Pending()) coins += amount;
    return coins;
}
