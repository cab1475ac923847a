/*
 * Moves the login streak on once per day and opens the bonus popup. The stored daily_ticks decides
 * everything: while it lies before today the bonus is due, and NewDailyBonus moves it to today.
 * After a win the roll-over is put in the post-game queue, so the bonus stays due until that step
 * runs.
 */
#include "progression/DailyBonusHelper.h"

#include "framework/GameData.h"
#include "framework/MySceneManager.h"
#include "framework/MyStackHelper.h"
#include "framework/MySystemHelper.h"
#include "framework/SceneEffects.h"
#include "menus/StatisticsHelper.h"

#include "engine/core/TimeSpan.h"

#include <cstdint>

namespace {

constexpr int kDaysInCycle = 7;

// Cut to midnight, so two times on one day compare equal.
std::int64_t TodayTicks() { return MySystemHelper::Now().date().ticks(); }

// The bonus screen itself (its days and rewards) is not there yet; only its opening.
bool OpenBonusScreen() {
    using namespace Tarnwick::ScenesManager;
    return MySceneManager::GetDefault()->Popup<BaseScene>("daily_bonus_scene", SceneEffects::DownFadeInEffect, {}, {},
                                                          MySceneManager::kGrayColor) != nullptr;
}

}  // namespace

void DailyBonusHelper::NewDailyBonus() {
    GameData& data = GameData::Get();
    const std::int64_t today = TodayTicks();
    if (data.daily_ticks >= today) return;
    const std::int64_t gapDays = (today - data.daily_ticks) / engine::TimeSpan::TicksPerDay;
    // Stored yesterday gives 1 and continues the streak; a gap of 2 or more restarts it at 1. Day
    // 7 is followed by day 1.
    if (gapDays < 2) {
        if (++data.play_daily_row > kDaysInCycle) data.play_daily_row = 1;
    } else {
        data.play_daily_row = 1;
    }
    if (data.play_daily_row == 1) data.daily_is_double = std::vector<bool>(kDaysInCycle, false);
    data.level_easy = true;
    ++data.statistics_play_daily;
    data.daily_ticks = today;
    data.daily_reward_collect = false;
    data.daily_video_reward_collect = false;
}

bool DailyBonusHelper::HasDailyBonus() { return GameData::Get().daily_ticks < TodayTicks(); }

// Ticks of 0 mean no day was ever rolled over, so this is a first start.
bool DailyBonusHelper::HasDailyAppStart() { return HasDailyBonus() && GameData::Get().daily_ticks != 0; }

void DailyBonusHelper::ViewDailyBonus() {
    daily_bonus_viewing = true;
    NewDailyBonus();
    OpenBonusScreen();
}

void DailyBonusHelper::LevelCompleted() {
    // The fifth win is the first that can queue the bonus.
    if (!HasDailyBonus() || StatisticsHelper::PlayWinNumber() <= 4) return;
    MyStackHelper::AppendStack([] {
        NewDailyBonus();
        daily_bonus_viewing = true;
        // Only a screen that opened brings the table back to "Showed" and the queue on.
        return OpenBonusScreen();
    });
}
