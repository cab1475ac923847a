/*
 * Drives the game from launch to exit: start-up sets input, effect canvas and frame rate, then
 * hands over to MySolitaireHelper::AppStart, whose callback starts the delayed services and
 * updates the statistics. The hooks share the GameData record: start-up stamps the first opening
 * in it, the resume and exit hooks flush it, and the active hook reads the stamp to decide on an
 * app-open advertisement.
 */
#include "framework/SolitaireApp.h"

#include "engine/core/DateTimeFormat.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/window/Input.h"
#include "engine/scene/World.h"
#include "engine/tween/ValueTweens.h"
#include "framework/GameData.h"
#include "framework/MySolitaireHelper.h"
#include "framework/MySystemHelper.h"
#include "menus/StatisticsHelper.h"
#include "services/AppOpenAdManager.h"
#include "services/FirebaseHelper.h"
#include "services/GoogleAdHelper.h"
#include "services/NotificationHelper.h"
#include "ui_kit/UIEffectHelper.h"

#include <optional>

namespace {

constexpr double kOpenAdCooldownSeconds = 60;
constexpr double kCloseAdCooldownSeconds = 10;
constexpr float kOpenAdDelay = 0.1f;

double SecondsSince(const engine::DateTime& then) { return (MySystemHelper::Now() - then).totalSeconds(); }

}  // namespace

void SolitaireApp::OnAppStart() {
    engine::Input::Of(engine::World::Current()).multiTouchEnabled = false;
    Tarnwick::UI::UIs::UIEffectHelper::Get(kEffectCanvasOrder);
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
    // The callback may come after this component is gone, so it holds a handle and checks it
    // instead of capturing `this`.
    engine::Handle<SolitaireApp> self(this);
    MySolitaireHelper::AppStart([self] {
        if (SolitaireApp* app = self.get(); app && !app->IsDestroying()) app->AfterStartUp();
    });
}

void SolitaireApp::AfterStartUp() {
    // The sign that the game is playable, for a person and for programs that wait for it.
    engine::Log::Info("start-up: the table is open");
    StartCoroutine(sdk_init());
    StatisticsHelper::UpdateStatistics();
    GameData& data = GameData::Get();
    // Stamped when still empty, so later starts keep the first value, from which check_open_ad
    // counts.
    if (data.open_app_time.empty()) data.open_app_time = engine::ToStoredText(MySystemHelper::Now());
}

engine::Routine SolitaireApp::sdk_init() {
    co_await engine::WaitForSeconds(0.1);
    FirebaseHelper::Initialized();
    co_await engine::WaitForSeconds(0.1);
    GoogleAdHelper::Get()->Initialize([] {});
    co_await engine::WaitForSeconds(2);
    NotificationHelper::Get()->Initialized();
}

void SolitaireApp::OnAppResume() { GameData::Get().FlushData(); }

void SolitaireApp::OnAppActive(float) { check_open_ad(); }

void SolitaireApp::OnAppExit() { GameData::Get().FlushData(); }

void SolitaireApp::check_open_ad() {
    // Stored in the fixed form; the general forms of the cultures read too.
    const std::optional<engine::DateTime> first = engine::ParseDateTime(GameData::Get().open_app_time);
    // date() drops the time of day, so the wait ends at midnight: after a first start at 23:50
    // this test passes ten minutes later. A stamp that does not parse stops here too.
    if (!first || MySystemHelper::Now() - first->date() < engine::TimeSpan::FromDays(1)) return;
    GoogleAdHelper* ads = GoogleAdHelper::Get();
    const double sinceShown = SecondsSince(ads->open_ad_time);
    const double sinceClosed = SecondsSince(ads->close_ad_time);
    if (StatisticsHelper::PlayWinNumber() <= 0) return;
    if (sinceShown < kOpenAdCooldownSeconds || sinceClosed < kCloseAdCooldownSeconds) return;
    if (ads->is_Interstitial || ads->is_rate || ads->Is_show_video) return;
    engine::DelayedCall(kOpenAdDelay, [] { AppOpenAdManager::Instance().ShowAdIfAvailable(); }).LinkTo(this);
}
