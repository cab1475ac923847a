/*
 * Queues the star step on the shared stack, and holds that stack with a lock while the star flies.
 * Without a strip the step returns false before the star is counted.
 */
#include "progression/TreasureBoxHelper.h"

#include "framework/GameData.h"
#include "framework/MyStackHelper.h"
#include "menus/MainMenuHelper.h"
#include "progression/RewardFlight.h"

#include "engine/core/Guid.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ValueTweens.h"

void TreasureBoxHelper::LevelCompleted() {
    MyStackHelper::AppendStack([] {
        engine::GameObject* strip = MainMenuHelper::Menu();
        if (!strip) return false;
        GameData::Get().treasure_box_level_star += 1;
        RewardFlight::Fly(strip->transform(), "icon_star.png", "", {0, -760, 0}, {0, 0, 0});
        // A fresh key for each win, so the delayed call releases this step's lock and no other.
        const std::string lock = engine::Guid::NewGuid();
        MyStackHelper::AppendStackLock(lock);
        // 0.9 seconds outlasts the flight's 0.85, so the queue resumes after the landing.
        engine::DelayedCall(kStarSeconds, [lock] {
            MyStackHelper::DeleteStack(lock);
            MyStackHelper::UpdateStack();
        });
        return true;
    });
}
