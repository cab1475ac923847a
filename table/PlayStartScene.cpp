/*
 * Runs the panel from which the player restarts, deals anew or opens the challenge calendar.
 * StartPlay fills in the labels and attaches the handlers; replay and new game then both pass
 * through StartAction, which closes the panel, asks InterstitialGate about an advertisement and
 * runs a static action, at once or after a short loading popup. The time stamps behind the gate
 * live in GoogleAdHelper, so they outlast the panel. The opening and closing effects move and fade
 * the same background node.
 */
#include "table/PlayStartScene.h"

#include "table/PlayScene.h"
#include "table/SpiderHelper.h"

#include "framework/GameData.h"
#include "framework/MySceneManager.h"
#include "framework/MySystemHelper.h"
#include "framework/SceneEffects.h"
#include "framework/StringExtension.h"
#include "menus/LoadingScene.h"
#include "menus/MainMenuHelper.h"
#include "menus/StatisticsHelper.h"
#include "progression/ChallengesScene.h"
#include "progression/WheelHelper.h"
#include "services/GoogleAdHelper.h"
#include "ui_kit/LanguageConfig.h"
#include "ui_kit/MyEffectHelper.h"
#include "ui_kit/SafeAreaUI.h"
#include "ui_kit/ScreenSizeHelper.h"

#include "engine/core/TimeSpan.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"

#include <algorithm>

using Tarnwick::ScenesManager::BaseScene;
using Tarnwick::ScenesManager::MySceneManager;
using Tarnwick::ScenesManager::SceneEffects;

namespace {

constexpr double kSinceAdClosed = 5;
constexpr double kSinceLevelAd = 60;
constexpr int kFrenchChallengesSize = 65;

// An absent list counts as one that does not hold the key.
bool Holds(const GameData::ListOf<std::string>& list, const std::string& key) {
    return list && std::find(list->begin(), list->end(), key) != list->end();
}

// Null when either step is not found; the second path is looked up relative to the first node.
engine::Transform* Child(engine::Transform* root, const char* path, const char* below = nullptr) {
    engine::Transform* node = root->FindLogged(path);
    return node && below ? node->FindLogged(below) : node;
}

// A missing label or an empty translation leaves the text from the template in place.
void SetLabel(engine::Transform* root, const char* button, const char* key) {
    engine::Transform* label = Child(root, button, "label");
    auto* text = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
    const std::string localized = Tarnwick::Extensions::StringExtension::Localized(key);
    if (text && !localized.empty()) text->SetText(localized);
}

// Adds the group on first use, so both effects can fade a background that came without one.
engine::CanvasGroup* GroupOf(engine::RectTransform* node) {
    engine::GameObject* object = node->gameObject();
    auto* group = object->GetComponent<engine::CanvasGroup>();
    return group ? group : object->AddComponent<engine::CanvasGroup>();
}

}  // namespace

// All four conditions must hold, and both limits are inclusive. With a win, a ready video and the
// last advertisement closed 10 s ago, a level advertisement 59 s old still blocks, while one 60 s
// old lets the next through.
bool PlayStartScene::InterstitialGate(const engine::DateTime& now, const engine::DateTime& close_ad_time, int wins,
                                      bool videoReady, const engine::DateTime& level_complete_ad_time) {
    return (now - close_ad_time).totalSeconds() >= kSinceAdClosed && wins > 0 && videoReady &&
           (now - level_complete_ad_time).totalSeconds() >= kSinceLevelAd;
}

// Holds compares whole strings, so month 3 must be written as 3, not 03, to match a stored key.
std::string PlayStartScene::DayKey(const engine::DateTime& day) {
    return std::to_string(day.year()) + "-" + std::to_string(day.month()) + "-" + std::to_string(day.day());
}

bool PlayStartScene::ChallengeNews(const GameData& data, const engine::DateTime& today) {
    const std::string key = DayKey(today);
    return !data.IsChanllenge && !Holds(data.daily_challenges, key) && !Holds(data.daily_challenges_expired, key);
}

// Call once per panel: the handlers are added, not replaced, so a second call would make each
// press act twice.
void PlayStartScene::StartPlay() {
    if (auto* area = safe_area.get()) MainMenuHelper::CreateMenu(area->transform(), true);
    engine::Transform* root = transform();
    SetLabel(root, kReplayButton, "replay_button");
    SetLabel(root, kNewGameButton, "btn_new_game");
    SetLabel(root, kChallengesButton, "Challenge_Mode");
    if (auto config = Tarnwick::Configs::LanguageConfig::GetLanguageConfig();
        config && config->GetLanguageFile() == "French")
        if (engine::Transform* label = Child(root, kChallengesButton, "label"))
            if (auto* text = label->gameObject()->GetComponent<engine::Text>()) text->SetFontSize(kFrenchChallengesSize);
    if (ChallengeNews(GameData::Get(), MySystemHelper::Now()))
        if (engine::Transform* icon = Child(root, kChallengesButton, "icon"))
            Tarnwick::Helpers::MyEffectHelper::CreateRedDot(icon, {30, 25}, 0.8f, 0);

    // Attaches a member function to the button at a path; a missing node or button is skipped and
    // the rest still bind.
    const auto bind = [this, root](const char* path, void (PlayStartScene::*handler)()) {
        engine::Transform* node = root->FindLogged(path);
        if (auto* button = node ? node->gameObject()->GetComponent<engine::Button>() : nullptr)
            button->onClick.Add(this, [this, handler] { (this->*handler)(); });
    };
    bind(kCloseButton, &PlayStartScene::Close);
    // The root around the background closes the panel as well as the close button does.
    bind("main_canvas/root", &PlayStartScene::Close);
    bind(kReplayButton, &PlayStartScene::OnReplay);
    bind(kChallengesButton, &PlayStartScene::OnChallenges);
    bind(kNewGameButton, &PlayStartScene::OnNewGame);
}

void PlayStartScene::Close() {
    if (!Available()) return;
    MainMenuHelper::DestoryMenu();
    MySceneManager::GetDefault()->Close(this, SceneEffects::DownFadeOutEffect);
}

// Opens the calendar on top and leaves this panel open beneath it.
void PlayStartScene::OnChallenges() {
    auto* calendar = MySceneManager::GetDefault()->Popup<ChallengesScene>(
        ChallengesScene::kTemplateName, SceneEffects::DownFadeInEffect, {}, {}, MySceneManager::kGrayColor);
    if (calendar) calendar->StartChallenges(nullptr);
}

void PlayStartScene::OnReplay() { StartAction(&PlayStartScene::ReplayAction); }

void PlayStartScene::OnNewGame() { StartAction(&PlayStartScene::NewGameAction); }

// The panel is closed before the action runs, possibly 0.2 s before, so an action must not use the
// panel. Both actions passed in are static for that reason.
void PlayStartScene::StartAction(std::function<void()> action) {
    if (!Available()) return;
    MySceneManager* stack = MySceneManager::GetDefault();
    stack->Close(this);
    GoogleAdHelper* ads = GoogleAdHelper::Get();
    const engine::DateTime now = MySystemHelper::Now();
    PlayScene* table = PlayScene::Get();
    // Without a table there is nothing to run the delay on, so the action goes ahead without
    // asking the gate.
    if (!table || !InterstitialGate(now, ads->close_ad_time, StatisticsHelper::PlayWinNumber(), ads->IsVideoAdReady(),
                                    ads->level_complete_ad_time)) {
        action();
        return;
    }
    // Stamped when the gate opens, before the advertisement is requested, so the 60 s count from
    // here even if none is shown.
    ads->level_complete_ad_time = now;
    auto* loading = stack->Popup<LoadingScene>(kLoadingTemplate, SceneEffects::ColorFadeInEffect, {}, {},
                                               MySceneManager::kGrayColor);
    // A handle, because the popup may be gone when the delay ends.
    const engine::Handle<LoadingScene> shown(loading);
    // The panel is gone by then: the table waits.
    table->DelayDo(engine::WaitForSeconds(kLoadingSeconds), [shown, action = std::move(action)] {
        if (LoadingScene* scene = shown.get())
            MySceneManager::GetDefault()->Close(scene, SceneEffects::ColorFadeOutEffect);
        // No callback is passed: the action follows directly and runs once, whether or not an
        // advertisement appeared.
        ShowInterstitialAd(nullptr);
        action();
    });
}

void PlayStartScene::ShowInterstitialAd(std::function<void()> callAction) {
    if (GoogleAdHelper::Get()->ShowInterstitialAd(callAction, false)) return;
    if (callAction) callAction();
}

void PlayStartScene::ReplayAction() {
    PlayScene* table = PlayScene::Get();
    if (!table) return;
    // A game left without a step taken is not counted. The count comes before the new deal begins.
    if (GameData::Get().gameStepNumber > 0) {
        StatisticsHelper::NewGame2();
        WheelHelper::AddDaily();
    }
    table->NewGame(NewGameType::RePlay, false);
}

void PlayStartScene::NewGameAction() {
    GameData& data = GameData::Get();
    if (data.gameStepNumber > 0) {
        StatisticsHelper::NewGame2();
        WheelHelper::AddDaily();
    }
    // Challenge flag and mode are set before PlayWinMode, so the new deal starts as an ordinary
    // game.
    data.IsChanllenge = false;
    data.gameMode = "Win_Modle";
    SpiderHelper::PlayWinMode();
    MySceneManager* stack = MySceneManager::GetDefault();
    // Closes whatever else is open, such as the calendar, and leaves the table.
    for (BaseScene* scene : stack->GetScenes())
        if (!dynamic_cast<PlayScene*>(scene)) stack->Close(scene);
}

engine::RectTransform* PlayStartScene::Background() {
    return dynamic_cast<engine::RectTransform*>(transform()->Find(kBackground));
}

// False means nothing was started and callAction was not called. Otherwise the fade begins at once
// while the slide first waits for duration. The panel overshoots and settles: with a height of 100
// it rises from -700 to 200 in 0.3 s, then drops to 150 in 0.1 s.
bool PlayStartScene::CustomizeOpenEffect(std::function<void()> callAction, float duration) {
    engine::RectTransform* background = Background();
    if (!background) return false;
    const float banner = Tarnwick::Helpers::ScreenSizeHelper::GetHeightInPixels();
    engine::CanvasGroup* group = GroupOf(background);
    group->SetAlpha(0);
    engine::DOFade(group, 1, 0.4f).SetId(EffectId()).LinkTo(this);
    background->SetAnchoredPosition({0, kHiddenY});
    engine::Sequence move = engine::Sequence::Create();
    move.AppendInterval(duration)
        .Append(engine::DOAnchorPosY(background, banner + 100, 0.3f))
        .Append(engine::DOAnchorPosY(background, banner + 50, 0.1f))
        .SetId(EffectId())
        .LinkTo(this)
        .OnComplete(std::move(callAction));
    return true;
}

bool PlayStartScene::CustomizeCloseEffect(std::function<void()> callAction, float duration) {
    engine::RectTransform* background = Background();
    if (!background) return false;
    const float banner = Tarnwick::Helpers::ScreenSizeHelper::GetHeightInPixels();
    engine::DOFade(GroupOf(background), 0, 0.45f).SetId(EffectId()).LinkTo(this);
    engine::Sequence move = engine::Sequence::Create();
    const engine::Handle<PlayStartScene> self(this);
    move.AppendInterval(duration)
        .Append(engine::DOAnchorPosY(background, banner + 100, 0.1f))
        .Append(engine::DOAnchorPosY(background, kHiddenY, 0.35f))
        .SetId(EffectId())
        .LinkTo(this)
        .OnComplete([self, callAction = std::move(callAction)] {
            // The callback may destroy the panel, so the handle is read only afterwards.
            if (callAction) callAction();
            if (PlayStartScene* panel = self.get()) panel->gameObject()->SetActive(false);
        });
    return true;
}
