/*
 * Decides after a game whether to offer the rating prompt and queues the popup as a post-game
 * step.
 */
#include "menus/MyRateHelper.h"

#include "framework/MySceneManager.h"
#include "framework/MyStackHelper.h"
#include "framework/MyStateManager.h"
#include "framework/SceneEffects.h"
#include "menus/RateScene.h"
#include "menus/StatisticsHelper.h"

#include <algorithm>

namespace {

// Indexed by the number of offers already made.
constexpr int kWinsForOffer[] = {4, 10, 20};

}  // namespace

bool MyRateHelper::RateApplication() {
    using Spider::MyStateManager;
    if (!MyStateManager::GetString(kRatedVersionKey).empty()) return false;
    // A count below 0 (edited settings) counts as none.
    const int offered = std::max(0, MyStateManager::GetInt(kOfferCountKey));
    // The first test also guards the index: with 3 offers made it returns before reading past the
    // table. With 1 made, 10 wins are needed.
    if (offered > 2 || StatisticsHelper::PlayWinNumber() < kWinsForOffer[offered]) return false;
    // The count rises when the step runs, not when it is queued.
    MyStackHelper::AppendStack([offered] {
        MyStateManager::SetInt(kOfferCountKey, offered + 1);
        using namespace Tarnwick::ScenesManager;
        return MySceneManager::GetDefault()->Popup<RateScene>(RateScene::kTemplateName,
                                                             SceneEffects::DownFadeInEffect, {}, {},
                                                             MySceneManager::kGrayColor) != nullptr;
    });
    return true;
}
