/*
 * Fills the no-move popup and carries out the choice made on it. OnStartNoMove sets the labels and
 * binds three buttons, and each handler closes the popup before it goes on. Replay either restarts
 * the deal directly or, when the ad conditions hold, shows a loading overlay first, asks for an
 * interstitial and then restarts. Both replay paths end in NewGameStep, which updates the
 * statistics before it starts the deal. The ad timing is shared through the two timestamps kept by
 * GoogleAdHelper.
 */
#include "table_aids/NoMove.h"

#include "table/PlayScene.h"

#include "framework/GameData.h"
#include "framework/MySceneManager.h"
#include "framework/MySystemHelper.h"
#include "framework/SceneEffects.h"
#include "menus/LoadingScene.h"
#include "menus/StatisticsHelper.h"
#include "progression/WheelHelper.h"
#include "services/GoogleAdHelper.h"
#include "table_aids/MagicScene.h"
#include "ui_kit/LocalizationHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"

using Tarnwick::ScenesManager::MySceneManager;
using Tarnwick::ScenesManager::SceneEffects;

namespace {

constexpr double kAdGap = 5.0;           // seconds since the last ad closed
constexpr double kReplayAdGap = 60.0;    // seconds since the last replay or win interstitial
// Seconds the loading overlay is left up before the ad is asked for.
constexpr float kLoadingTime = 0.2f;

// Gives an empty string both when no localization table is loaded and when the key has no entry.
std::string Text(std::string_view key) {
    auto table = Tarnwick::Localization::LocalizationHelper::Get();
    return table ? table->GetString(key, "") : std::string();
}

// A missing node or text component is skipped, so a changed prefab loses a label but does not stop
// the screen from opening.
void SetLabel(engine::Transform* root, const std::string& path, std::string_view key) {
    if (engine::Transform* node = root->Find(path))
        if (auto* label = node->gameObject()->GetComponent<engine::Text>()) label->SetText(Text(key));
}

engine::Button* ButtonAt(engine::Transform* root, const char* path) {
    engine::Transform* node = root->Find(path);
    return node ? node->gameObject()->GetComponent<engine::Button>() : nullptr;
}

double SecondsSince(const engine::DateTime& then) { return (MySystemHelper::Now() - then).totalSeconds(); }

}  // namespace

NoMove* NoMove::OnStartNoMove(int magicNumber) {
    SetLabel(transform(), kContent, "No_Good_Move");
    const GoogleAdHelper* ads = GoogleAdHelper::Get();
    const bool video = ads && ads->IsVideoAdReady();
    // The wand button needs a way to get a wand: with magicNumber 0 and no video ready it is
    // hidden, with either one it is shown.
    if (engine::Transform* magic = transform()->Find(kMagicButton))
        magic->gameObject()->SetActive(magicNumber > 0 || video);
    SetLabel(transform(), std::string(kMagicButton) + "/Text", "free_magic_title");
    SetLabel(transform(), std::string(kReplayButton) + "/Text", "replay_button");
    if (engine::Button* magic = ButtonAt(transform(), kMagicButton)) {
        // Clearing first keeps a second call on the same popup from running each action twice per
        // click.
        magic->onClick.RemoveAll();
        magic->onClick.Add(this, [this] { OpenMagicOffer(); });
    }
    if (engine::Button* replay = ButtonAt(transform(), kReplayButton)) {
        replay->onClick.RemoveAll();
        replay->onClick.Add(this, [this] { Replay(); });
    }
    if (engine::Button* close = ButtonAt(transform(), kCloseButton)) {
        close->onClick.RemoveAll();
        close->onClick.Add(this, [this] { Close(); });
    }
    return this;
}

void NoMove::Close() { MySceneManager::GetDefault()->Close(this); }

void NoMove::OpenMagicOffer() {
    // Nothing after this call touches a member, so the offer can open while this popup is being
    // taken down.
    Close();
    auto* offer = MySceneManager::GetDefault()->Popup<MagicScene>(MagicScene::kTemplateName, SceneEffects::DownFadeInEffect,
                                                                  {}, {}, MySceneManager::kGrayColor);
    if (offer) offer->StartMessage();
}

void NoMove::Replay() {
    Close();
    GoogleAdHelper* ads = GoogleAdHelper::Get();
    PlayScene* table = PlayScene::Get();
    // The conditions must hold together. With the last replay or win interstitial 30 s ago, for
    // example, the 60 s gap fails and the deal restarts with no overlay.
    const bool adGate = ads && table && ads->IsVideoAdReady() && StatisticsHelper::PlayWinNumber() > 0 &&
                        SecondsSince(ads->level_complete_ad_time) >= kReplayAdGap &&
                        SecondsSince(ads->close_ad_time) >= kAdGap;
    if (!adGate) {
        NewGameStep();
        return;
    }
    // Stamped before the ad is requested, so the 60 s gap starts here even if no ad gets shown.
    ads->level_complete_ad_time = MySystemHelper::Now();
    MySceneManager* stack = MySceneManager::GetDefault();
    // A handle, because the overlay may be gone by the time the delayed callback runs.
    const engine::Handle<LoadingScene> loading(
        stack->Popup<LoadingScene>(kLoadingTemplate, SceneEffects::ColorFadeInEffect, {}, {}, MySceneManager::kGrayColor));
    // Linked to the play scene rather than to this popup, which is already closed. The callback
    // therefore captures only the overlay's handle.
    engine::Sequence::Create()
        .AppendInterval(kLoadingTime)
        .AppendCallback([loading] {
            if (LoadingScene* overlay = loading.get())
                MySceneManager::GetDefault()->Close(overlay, SceneEffects::ColorFadeOutEffect);
            // The empty callback means the new deal does not wait for the ad to close.
            ShowInterstitialAd({});
            NewGameStep();
        })
        .LinkTo(table);
}

void NoMove::NewGameStep() {
    if (GameData::Get().gameStepNumber > 0) {
        StatisticsHelper::NewGame2();
        WheelHelper::AddDaily();
    }
    if (PlayScene* table = PlayScene::Get()) table->NewGame(NewGameType::RePlay, false);
}

void NoMove::ShowInterstitialAd(std::function<void()> callAction) {
    const GoogleAdHelper* ads = GoogleAdHelper::Get();
    // callAction is passed on as a copy, so it can still be called below when no ad was shown. The
    // test is strict: at exactly 5 s it fails and callAction runs at once.
    if (ads && SecondsSince(ads->close_ad_time) > kAdGap && ShowRealInterstitialAd(callAction)) return;
    if (callAction) callAction();
}

bool NoMove::ShowRealInterstitialAd(std::function<void()> callAction) {
    GoogleAdHelper* ads = GoogleAdHelper::Get();
    return ads && ads->ShowInterstitialAd(std::move(callAction), false);
}
