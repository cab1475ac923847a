// The closing of a won game: its result and credits, the post-win queue,
// the level-completed popup and its answer, and the next deal.
#include "table/GameConfig.h"
#include "table/PlayScene.h"
#include "table/SpiderHelper.h"

#include "framework/GameData.h"
#include "framework/MySceneManager.h"
#include "framework/MyStackHelper.h"
#include "framework/MySystemHelper.h"
#include "framework/SceneEffects.h"
#include "menus/LoadingScene.h"
#include "menus/MainMenuHelper.h"
#include "menus/MyRateHelper.h"
#include "menus/StatisticsHelper.h"
#include "progression/ChallengesScene.h"
#include "progression/DailyBonusHelper.h"
#include "progression/DailyMissionHelper.h"
#include "progression/LevelHelper.h"
#include "progression/TreasureBoxHelper.h"
#include "progression/WheelHelper.h"
#include "services/GoogleAdHelper.h"
#include "table_aids/LevelCompletedScene.h"
#include "ui_kit/MyAudioHelper.h"
#include "ui_kit/SafeAreaUI.h"
#include "ui_kit/UICanvas.h"

#include "engine/core/DateTimeFormat.h"
#include "engine/core/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/ValueTweens.h"
#include "engine/ui/widgets/Button.h"

#include <algorithm>
#include <cmath>

using Tarnwick::ScenesManager::BaseScene;
using Tarnwick::ScenesManager::MySceneManager;
using Tarnwick::ScenesManager::SceneEffects;

namespace {

constexpr float kLevelCompletedDim = 0.38f;
constexpr int kExperience = 10;
constexpr int kCoins = 20;
constexpr float kDelayBeforeDeal = 2.0f;
constexpr float kLoadingSeconds = 0.2f;
constexpr double kLevelAdSeconds = 60;
constexpr double kCloseAdSeconds = 5;

double SecondsSince(const engine::DateTime& then) { return (MySystemHelper::Now() - then).totalSeconds(); }

// Adds the key to the list once; true when it was not there.
bool AddOnce(Tarnwick::Helpers::ListOf<std::string>& list, const std::string& key) {
    // The list is optional and is made on its first key.
    if (!list) list.emplace();
    if (std::find(list->begin(), list->end(), key) != list->end()) return false;
    list->push_back(key);
    return true;
}

}  // namespace

// AddOnce compares keys as text, so the form must stay the same everywhere: a padded "2023-05-09"
// would count as another day than "2023-5-9" and credit it twice.
std::string PlayScene::DayKey(const engine::DateTime& day) {
    return engine::Format("{0}", day.year()) + engine::Format("-{0}", day.month()) + engine::Format("-{0}", day.day());
}

// Fills the result from the player record before anything in that record is cleared, then hands it
// to the statistics. It touches no scene, so the start-up can also call it for a win left over
// from the last run.
PlayScene::WinCredit PlayScene::CreditWin(bool level_debug) {
    GameData& data = GameData::Get();
    WinCredit credit;
    SolitaireResult& result = credit.result;
    result.three_hand_mode_setting = false;
    result.level_completed = true;
    result.play_moves = data.gameStepNumber;
    // A started second counts in full: 61.2 s is recorded as 62.
    result.play_second = static_cast<int>(std::ceil(data.gameTime));
    result.play_score = data.score;
    result.level_debug = level_debug;
    result.daily_challenges = data.IsChanllenge;
    // Every challenge win counts for the mission, even one whose date is empty or unreadable; only
    // the day key below needs the date.
    if (data.IsChanllenge) DailyMissionHelper::MissionWinDailyChallenge();
    if (data.IsChanllenge && !data.daily_challenge_date.empty()) {
        // A date that does not read gives no key; the win still counts.
        if (const auto day = engine::ParseDateTime(data.daily_challenge_date)) {
            credit.challenge_day = *day;
            // A challenge won on its own day goes into one list and a past day's into the other.
            // Only a key that was new to its list clears the replay flag, so winning the same day
            // again stays a replay.
            const bool today = day->date() == MySystemHelper::Now().date();
            if (AddOnce(today ? data.daily_challenges : data.daily_challenges_expired, DayKey(*day)))
                credit.replay_daily_challenge = false;
        }
    }
    WheelHelper::AddDaily();
    StatisticsHelper::NewGame2();
    StatisticsHelper::LevelCompleted(result);
    // Already copied into play_moves above. The zero is also the mark CreditUnclosedWin looks for:
    // a win with 0 moves left counts as credited.
    data.gameStepNumber = 0;
    DailyMissionHelper::MissionWinRandomGame();
    return credit;
}

// Example: a record in Celebrate with 112 moves is credited and gives true; the next call finds 0
// moves and gives false. Only the credits are made up for, without the popup or the queue.
bool PlayScene::CreditUnclosedWin() {
    const GameData& data = GameData::Get();
    const bool won = data.gameState == GameState::Celebrate || data.gameState == GameState::Celebrate_Finish;
    // A closing that ran cleared the move count.
    if (!won || data.gameStepNumber <= 0) return false;
    CreditWin(false);
    return true;
}

// Credits the win at once, then lines up the screens that follow it. The steps are added in the
// order the player meets them, and the popup comes last because its answer adds the steps that
// lead to the next deal.
void PlayScene::SolitaireCompleted(bool level_debug) {
    if (solitaire_completed) return;
    solitaire_completed = true;
    MyAudioHelper::StopSound("victory_animation");
    closing_ = CreditWin(level_debug);
    answered_ = false;
    const WinCredit& credit = *closing_;
    // The calendar shows only for a day's first recorded win. An unreadable date leaves the replay
    // flag true, so the unset challenge_day is never shown.
    const bool calendar = credit.result.daily_challenges && !credit.replay_daily_challenge;

    // Steps left from before must go first, or they would run ahead of this win's.
    MyStackHelper::ClearStack();
    Tarnwick::Helpers::SafeAreaUI* area = safe_area.get();
    MainMenuHelper::AppendViewMenu(area ? area->transform() : transform());
    LevelHelper::AppendExperience(kExperience);
    if (calendar) {
        // Copied, because the step runs later, when closing_ may have been replaced or reset.
        const engine::DateTime day = credit.challenge_day;
        MyStackHelper::AppendStack([day] {
            auto* calendarScene = MySceneManager::GetDefault()->Popup<ChallengesScene>(
                "challenges_success_scene", SceneEffects::DownFadeInEffect, {}, {}, MySceneManager::kGrayColor);
            if (!calendarScene) return false;
            // The calendar moves the queue on itself when it is done. If it could not open, the
            // step returns false instead, as no such call would come.
            calendarScene->StartChallenges(day, [] { MyStackHelper::UpdateStack(); });
            calendarScene->StartLevelCompleted(day, true);
            return true;
        });
    }
    TreasureBoxHelper::LevelCompleted();
    MainMenuHelper::AppendDisableMenu();
    MainMenuHelper::AppendDestoryMenu();
    DailyMissionHelper::LevelCompleted();
    DailyBonusHelper::LevelCompleted();
    MyRateHelper::RateApplication();
    const engine::Handle<PlayScene> self(this);
    MyStackHelper::AppendStack([self] {
        PlayScene* scene = self.get();
        return scene && scene->LevelCompletedStep();
    });
    MyStackHelper::BanndingScene(this);
}

bool PlayScene::LevelCompletedStep() {
    // The skip button's arming is stopped before the animation it belongs to, so it cannot arm
    // after that has ended.
    StopCoroutine(skipArming_);
    skipArming_ = {};
    // The win animation ends here: its paths and fades stop, every card back at the stock.
    StopWinAnimation();
    table.Set_Poker_Init_Position();
    // Without the popup there is no answer to wait for: on to the next game.
    if (!closing_) return NextGameStep();
    auto* popup = MySceneManager::GetDefault()->Popup<LevelCompletedScene>(
        LevelCompletedScene::kTemplateName, SceneEffects::DownFadeInEffect, {}, {}, kLevelCompletedDim);
    if (!popup) return NextGameStep();
    levelCompleted_ = popup;
    const engine::Handle<PlayScene> self(this);
    // The answer can come much later, so it reaches the scene through a handle and is dropped if
    // the table has gone.
    popup->StartLevelCompleted(closing_->result, [self](int multiple) {
        if (PlayScene* scene = self.get()) scene->LevelCompletedAnswer(multiple);
    });
    return true;
}

// Closes the popup, then shows the coins under a menu of their own and queues the next game behind
// a 2 s wait. The coins are the multiple times 20, so an answer of 2 gives 40.
void PlayScene::LevelCompletedAnswer(int multiple) {
    // One answer per win, however many taps or video reports come.
    if (answered_ || !closing_) return;
    answered_ = true;
    if (GoogleAdHelper* ads = GoogleAdHelper::Get()) ads->is_rate = false;
    if (BaseScene* popup = levelCompleted_.get()) MySceneManager::GetDefault()->Close(popup);
    levelCompleted_ = nullptr;
    Tarnwick::Helpers::SafeAreaUI* area = safe_area.get();
    MainMenuHelper::AppendViewMenu(area ? area->transform() : transform());
    MainMenuHelper::AppendDisableMenu();
    LevelHelper::AppendCoins(multiple * kCoins);
    // Moves the queue on from the popup's step. The wait, the menu's removal and the next game are
    // then added behind the coins.
    MyStackHelper::UpdateStack();
    MyStackHelper::AppendDelayStack(kDelayBeforeDeal);
    MainMenuHelper::AppendDestoryMenu();
    const engine::Handle<PlayScene> self(this);
    MyStackHelper::AppendStack([self] {
        PlayScene* scene = self.get();
        return scene && scene->NextGameStep();
    });
}

bool PlayScene::NextGameInterstitialDue(bool videoReady, int wins, double secondsSinceLevelAd,
                                        double secondsSinceClose) {
    // All four conditions must hold, and the limits themselves pass: 60 s and 5 s allow the
    // interstitial, 59.9 s does not.
    return videoReady && wins >= 1 && secondsSinceLevelAd >= kLevelAdSeconds && secondsSinceClose >= kCloseAdSeconds;
}

bool PlayScene::NextGameStep() {
    GameData& data = GameData::Get();
    // The next game is an ordinary one, so the challenge flag and the mode are set before the deal
    // reads them.
    data.IsChanllenge = false;
    data.gameMode = GameConfig::Win_Mode;
    GoogleAdHelper* ads = GoogleAdHelper::Get();
    // Without the ad helper this is false before its times are read, and the deal follows at once.
    const bool interstitial =
        ads && NextGameInterstitialDue(ads->IsVideoAdReady(), StatisticsHelper::PlayWinNumber(),
                                       SecondsSince(ads->level_complete_ad_time), SecondsSince(ads->close_ad_time));
    const engine::Handle<PlayScene> self(this);
    // Both ways below use this one deal. It captures only the handle, so the delayed call can keep
    // a copy after this method has returned.
    const auto deal = [self] {
        PlayScene* scene = self.get();
        if (!scene) return;
        // From here the win is over: LevelCompletedAnswer refuses any late answer once closing_ is
        // empty.
        scene->closing_.reset();
        scene->NewGame(SpiderHelper::ChageGameTypeToNewType(GameData::Get().nextType), true);
        scene->show_bottom_ui();
        scene->update_particle(false);
        if (auto* canvas = scene->MainCanvas()) canvas->SetGraphicRaycaster(true);
    };
    if (!interstitial) {
        deal();
        return true;
    }
    // Stamped before the interstitial is asked for, so the minute also runs when none appears.
    ads->level_complete_ad_time = MySystemHelper::Now();
    MySceneManager* stack = MySceneManager::GetDefault();
    engine::Handle<BaseScene> loading(
        stack->Popup<LoadingScene>("loading", SceneEffects::ColorFadeInEffect, {}, {}, MySceneManager::kGrayColor));
    // The loading screen covers the table for 0.2 s. The deal then starts right after the
    // interstitial is requested, without waiting for it to close, so the next game comes even if
    // it never shows. The link ties the delayed call to this scene.
    engine::DelayedCall(kLoadingSeconds, [self, loading, deal] {
        if (BaseScene* shown = loading.get()) MySceneManager::GetDefault()->Close(shown, SceneEffects::ColorFadeOutEffect);
        if (PlayScene* scene = self.get()) scene->ShowInterstitialAd({});
        deal();
    }).LinkTo(this);
    return true;
}
