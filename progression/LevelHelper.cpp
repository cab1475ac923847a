#include "progression/LevelHelper.h"

#include "framework/GameData.h"
#include "progression/BoosterHelper.h"

void LevelHelper::AppendExperience(int experience) { GameData::Get().total_experience += experience; }

void LevelHelper::AppendCoins(int booster_coins) {
    BoosterHelper::RecordBooster(BoosterHelper::booster_coins, booster_coins, true);
}
