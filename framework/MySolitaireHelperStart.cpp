// The start-up half of MySolitaireHelper: the sequence from the loading
// screen to the table, the card views, and pack loading by name.
#include "framework/MySolitaireHelper.h"

#include "engine/assets/AssetPackManifest.h"
#include "engine/assets/Template.h"
#include "engine/core/DateTimeFormat.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/template/TemplateLoader.h"
#include "engine/tween/ValueTweens.h"
#include "framework/GameData.h"
#include "framework/LoaderAssetResolver.h"
#include "framework/LoaderHelper.h"
#include "framework/MySceneManager.h"
#include "framework/MyStackHelper.h"
#include "framework/MySystemHelper.h"
#include "framework/ObjectsHelper.h"
#include "framework/Program.h"
#include "menus/LoadingScene.h"
#include "progression/DailyMissionHelper.h"
#include "table/GameConfig.h"
#include "table/PlayScene.h"
#include "table/SolutionHelper.h"
#include "themes/ThemeHelper.h"
#include "themes/ThemeSpriteHelper.h"
#include "ui_kit/MyAudioHelper.h"
#include "ui_kit/WindowHelper.h"

#include <optional>

using Tarnwick::Helpers::LoaderHelper;
using Tarnwick::ScenesManager::MySceneManager;

namespace {

constexpr float kLoadingCloses = 0.001f;
constexpr float kUpdateCheckStarts = 5.0f;
constexpr double kCardViewPause = 0.03;
// A pause falls on each index divisible by 10: 0, 10, ..., 100. For 104 views that makes 11
// pauses, at least 0.33 s in all.
constexpr int kCardViewsPerPause = 10;

// A pack the loader can fetch: a plain name, on the device.
bool Loadable(const std::string& asset_bundle) {
    // A name that fails either test is left out by LoadDefaultBundles rather than stopping the
    // start-up.
    return engine::AssetPackManifest::IsPlainPackName(asset_bundle) && MySolitaireHelper::IsAtLocal(asset_bundle);
}

// The services' day roll-overs and tables, before anything shows them.
void PrepareServices() {
    MyAudioHelper::StopSounds();
    DailyMissionHelper::NewDailyMission();
    SolutionHelper::StartInitialized();
    Tarnwick::Helpers::WindowHelper::StartWindowHelper();
    ThemeHelper::Initialize();
}

// A challenge stored for a day after today (the clock went back) is dropped
// before the table opens, so the table deals anew.
void DropFutureChallenge() {
    GameData& data = GameData::Get();
    if (!data.IsChanllenge) return;
    const std::optional<engine::DateTime> stored = engine::ParseDateTime(data.daily_challenge_date);
    // A day that cannot be read gives nothing to compare, so the challenge is kept and only a
    // warning is logged.
    if (!stored) {
        engine::Log::Warning("start-up: the stored challenge day '" + engine::Log::Printable(data.daily_challenge_date) +
                             "' does not read as a date; the challenge is kept");
        return;
    }
    // Only the calendar days are compared. A challenge stored for 23:00 today is kept at 08:00,
    // while one stored for 00:00 tomorrow is dropped.
    if (stored->date() <= MySystemHelper::Now().date()) return;
    data.IsChanllenge = false;
    data.gameState = GameState::Send;
}

void OpenTable(const engine::Handle<LoadingScene>& loading, const MySolitaireHelper::Action& callAction) {
    // A table that already exists is told to save before Navigation and OnStart can change what it
    // holds.
    if (PlayScene* alive = PlayScene::Get()) alive->Poker_Save();
    // When no table comes back, only OnStart is skipped; the theme updates, the closing of the
    // loading screen and the update check still go ahead.
    if (PlayScene* table = MySceneManager::GetDefault()->Navigation<PlayScene>(PlayScene::kTemplateName))
        table->OnStart();
    ThemeHelper::UpdateThemePlayBackground();
    ThemeHelper::UpdatePlaySkin();
    Tarnwick::Program* app = Tarnwick::Program::Get();
    // Both delays count from here, so the update check does not wait for `callAction`. The handle
    // is asked again when the time comes, because the loading scene may be gone by then.
    engine::DelayedCall(kLoadingCloses, [loading, callAction] {
        if (LoadingScene* scene = loading.get()) MySceneManager::GetFront()->Close(scene);
        if (callAction) callAction();
    }).LinkTo(app);
    engine::DelayedCall(kUpdateCheckStarts, [] { MySolitaireHelper::DownloadAssetbundles(); }).LinkTo(app);
}

}  // namespace

// The step queue and the default scene stack are emptied first, so no step, lock key or scene of
// an earlier run reaches the new table. Everything after that is a chain of callbacks: a step that
// never calls back would leave the loading screen up.
void MySolitaireHelper::AppStart(Action callAction) {
    MyStackHelper::ClearStack();
    MySceneManager::GetDefault()->Clear();
    // A handle is passed down the chain instead of a pointer, since the scene has to be found
    // again many frames later.
    const engine::Handle<LoadingScene> loading(
        MySceneManager::GetFront()->Navigation<LoadingScene>(LoadingScene::kTemplateName));
    LoadDefaultBundles([loading, callAction] {
        ThemeHelper::LoadDefaultBundles([loading, callAction] {
            PrepareServices();
            // Comparing days reads MySystemHelper's clock, whose floor date is an asset. Doing it
            // after both pack loads gives the clock its chance to find that asset first.
            DropFutureChallenge();
            Tarnwick::Program::Get()->StartCoroutine(Preload([loading, callAction] { OpenTable(loading, callAction); }));
        });
    });
}

// A coroutine, so the views are spread over several frames and the loading screen can keep
// drawing. Without the template it makes no views but still pauses, adds the pictures and calls
// back, so the start-up goes on to the table.
engine::Routine MySolitaireHelper::Preload(Action callAction) {
    const auto view = LoaderHelper::GetAsset<engine::Template>(kCardViewTemplate);
    if (!view) engine::Log::Warning(std::string("start-up: no card view template ") + kCardViewTemplate);
    // Handles, because a view could be destroyed during one of the pauses; the pooling loop below
    // skips those.
    std::vector<engine::Handle<engine::Transform>> views;
    Tarnwick::Helpers::LoaderAssetResolver assets;
    engine::TemplateLoader loader(&assets);
    for (int i = 0; i < kCardViews; ++i) {
        if (engine::GameObject* made = view ? loader.Instantiate(*view) : nullptr) {
            made->SetName(engine::Format("V_Poker_{0}", i));
            views.emplace_back(made->transform());
        }
        if (i % kCardViewsPerPause == 0) co_await engine::WaitForSeconds(kCardViewPause);
    }
    // The views go to the pool only after the last one is made. DestroyObject here hands a view to
    // the pool for later use.
    auto pool = Tarnwick::Helpers::ObjectsHelper<engine::Transform>::Get();
    for (const auto& made : views)
        if (made) pool->DestroyObject(made.get());
    auto pictures = Spider::Helper::ThemeSpriteHelper::Get();
    for (const char* name : {GameConfig::PersonalBackGroundSmallPicName, GameConfig::PersonalBackGroundPicName,
                             GameConfig::PersonalBackHorizontalPicName, GameConfig::PersonalPokerPicName})
        pictures->AddPersonalSprite(name);
    if (callAction) callAction();
}

// The shorter forms all end in the vector form, which alone filters the names and handles an empty
// list.
void MySolitaireHelper::LoadDefaultBundles(Action callAction) { LoadDefaultBundles(kCommonBundle, std::move(callAction)); }

void MySolitaireHelper::LoadDefaultBundles(const std::string& asset_bundle, Action callAction) {
    LoadDefaultBundles(std::vector<std::string>{asset_bundle}, std::move(callAction));
}

void MySolitaireHelper::LoadDefaultBundles(const std::vector<std::string>& asset_bundles, Action callAction) {
    // With three names of which the second is not on the device, the first and third are loaded,
    // in that order.
    std::vector<std::string> present;
    for (const std::string& name : asset_bundles)
        if (Loadable(name)) present.push_back(name);
    // With nothing to load, the callback runs inside this call, before it returns. Callers must
    // have their state ready beforehand.
    if (present.empty()) {
        if (callAction) callAction();
        return;
    }
    // The wrapper lets callers pass an empty callback, which would throw if it were called
    // directly.
    LoaderHelper::LoadBundles(present, [callAction] {
        if (callAction) callAction();
    });
}
