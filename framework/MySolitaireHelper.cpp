/*
 * Connects the game to its ads, its scene stack and its stored statistics. The ways to start a
 * level all end in PlayNormalSoltaireLevel, which leaves the play scene as the one scene on the
 * default stack. Ad requests go to the ad service, with a win count in front of interstitials and
 * a notice when no reward video can be shown. The rating prompt and the random player name depend
 * on stored state: a saved version and a name list read once.
 */
#include "framework/MySolitaireHelper.h"

#include "framework/LoaderHelper.h"
#include "framework/MySceneManager.h"
#include "framework/MyStateManager.h"
#include "framework/NormalExtensions.h"
#include "framework/SceneEffects.h"
#include "framework/StringExtension.h"
#include "menus/MessageScene.h"
#include "menus/RateScene.h"
#include "menus/StatisticsHelper.h"
#include "services/GoogleAdHelper.h"
#include "table/PlayScene.h"
#include "table/SolutionHelper.h"

#include "engine/assets/TextAsset.h"
#include "engine/platform/Application.h"

#include <string_view>

using Tarnwick::Extensions::StringExtension;
using Tarnwick::ScenesManager::BaseScene;
using Tarnwick::ScenesManager::MySceneManager;
using Tarnwick::ScenesManager::SceneEffects;

namespace {

constexpr int kWinsBeforeInterstitials = 2;
constexpr const char* kRateVersionKey = "rate_application_version";
constexpr const char* kNamesAsset = "assets/builds/local/nicknames.txt";

// The result points into the caller's text and is valid only as long as that text is; ReadNames
// copies it into a string.
std::string_view Trimmed(std::string_view text) {
    const char* space = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::vector<std::string> ReadNames() {
    std::vector<std::string> names;
    if (auto asset = Tarnwick::Helpers::LoaderHelper::GetAsset<engine::TextAsset>(kNamesAsset)) {
        std::string_view text = asset->text();
        // A last line without a line feed ends at the text's size. For "Al\nBo", of size 5, the
        // lines start at 0 and 3, and the next start, 6, ends the loop.
        for (std::size_t start = 0; start <= text.size();) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            // A blank line (the one after the last line feed too) is no name.
            if (auto name = Trimmed(text.substr(start, end - start)); !name.empty()) names.emplace_back(name);
            start = end + 1;
        }
    }
    // The list is never empty, so RandomPlayerName has something to draw from even without the
    // asset.
    if (names.empty()) names.emplace_back("cc");
    return names;
}

}  // namespace

void MySolitaireHelper::ShowInterstitialAd(Action callAction) {
    // The action is passed as a copy because it is still needed below when the service answers
    // false. With 0 or 1 wins the service is not asked at all.
    if (StatisticsHelper::PlayWinNumber() >= kWinsBeforeInterstitials && ShowRealInterstitialAd(callAction)) return;
    if (callAction) callAction();
}

bool MySolitaireHelper::ShowRealInterstitialAd(Action callAction) {
    return GoogleAdHelper::Get()->ShowInterstitialAd(std::move(callAction), false);
}

bool MySolitaireHelper::IsVideoAdReady() { return GoogleAdHelper::Get()->IsVideoAdReady(); }

bool MySolitaireHelper::ShowRewardVideo(std::function<void(bool)> callAction) {
    // Without a video the service has told callAction false already; once is enough.
    if (GoogleAdHelper::Get()->ShowRewardVideo(std::move(callAction))) return true;
    MySceneManager* stack = MySceneManager::GetDefault();
    auto* notice = stack->Popup<MessageScene>(MessageScene::kTemplateName, SceneEffects::DownFadeInEffect, {}, {},
                                              MySceneManager::kGrayColor);
    if (!notice) return false;
    // The button may be pressed after the notice has been destroyed, so the callback holds a
    // handle.
    engine::Handle<MessageScene> shown(notice);
    notice->StartMessage(StringExtension::Localized("play_button_hint"),
                         StringExtension::Localized("faild_reward_video_message"),
                         StringExtension::Localized("button_ok"), [shown](bool) {
                             // Closes the notice itself, whatever opened over it since.
                             if (MessageScene* scene = shown.get())
                                 MySceneManager::GetDefault()->Close(scene, SceneEffects::DownFadeOutEffect);
                         });
    return false;
}

// The start is not read here; PlayDailyLevel for a month hands it to StatisticsHelper before
// coming this way.
void MySolitaireHelper::PlayNormalSoltaireLevel(const SolitaireStart&) {
    MySceneManager* stack = MySceneManager::GetDefault();
    if (!PlayScene::Get()) stack->Navigation<PlayScene>(PlayScene::kTemplateName);
    // GetScenes returns a copy, so closing inside the loop does not disturb it. With the play
    // scene under popups A and B, A closes from the middle, then B as the top, which shows the
    // play scene again. After a Navigation there is nothing left to close.
    for (BaseScene* scene : stack->GetScenes())
        if (!dynamic_cast<PlayScene*>(scene)) stack->Close(scene);
}

void MySolitaireHelper::PlayDailyLevel(const SolitaireStart& solitaire_start) {
    PlayNormalSoltaireLevel(solitaire_start);
}

void MySolitaireHelper::PlayDailyLevel(const engine::DateTime& month_start) {
    const SolitaireStart start = SolutionHelper::DailySolitaireStart(month_start);
    StatisticsHelper::NewGame(start);
    PlayDailyLevel(start);
}

void MySolitaireHelper::PlaySoltaireLevel(const SolitaireStart& solitaire_start) {
    if (solitaire_start.daily_challenges) PlayDailyLevel(solitaire_start);
    else PlayNormalSoltaireLevel(solitaire_start);
}

bool MySolitaireHelper::RateApplication() {
    // Any stored version blocks the prompt, not just the current one, so an update of the
    // application does not bring it back.
    if (StatisticsHelper::PlayWinNumber() <= 0 || !Spider::MyStateManager::GetString(kRateVersionKey).empty())
        return false;
    MySceneManager::GetDefault()->Popup<RateScene>(RateScene::kTemplateName, SceneEffects::DownFadeInEffect, {}, {},
                                                  MySceneManager::kGrayColor);
    // Stored as soon as the prompt is opened, so dismissing it counts as having been asked.
    Spider::MyStateManager::SetString(kRateVersionKey, engine::Application::version());
    return true;
}

std::string MySolitaireHelper::RandomPlayerName() {
    // The asset is read on the first call and the list kept for later ones.
    if (!player_names) player_names = ReadNames();
    return Tarnwick::Extensions::NormalExtensions::RandomOne(*player_names);
}
