// The game's start-up from its first scene to the services, on the build's
// own packs and templates, as one timeline on the manual clock.
#include "framework/startup/StartUpFixture.h"

#include "engine/core/DateTimeFormat.h"
#include "engine/core/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/MySceneManager.h"
#include "framework/ObjectsHelper.h"
#include "framework/Program.h"
#include "framework/SolitaireApp.h"
#include "menus/LoadingScene.h"
#include "services/GoogleAdHelper.h"
#include "services/NotificationHelper.h"
#include "table/PlayScene.h"
#include "table/SolutionHelper.h"
#include "table/Poker.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

using Tarnwick::ScenesManager::BaseScene;
using Tarnwick::ScenesManager::MySceneManager;
using CardViews = Tarnwick::Helpers::ObjectsHelper<engine::Transform>;

// What the player and the services see, frame by frame: each change noted
// once, with the instant it was first seen.
class StartUpTimeline : public spider::testing::StartUpFixture {
protected:
    void Note(const std::string& what) {
        char at[16];
        std::snprintf(at, sizeof at, "@%.2f", Now());
        trace.push_back(what + at);
    }
    static LoadingScene* Loading() {
        return dynamic_cast<LoadingScene*>(MySceneManager::GetFront()->GetTopScene());
    }
    static int CardViewsMade() { return static_cast<int>(engine::World::Current().FindObjectsOfType<Poker>(true).size()); }
    // Views parked inactive in the pool under their names.
    static int CardViewsPooled() {
        auto pool = CardViews::Get();
        int parked = 0;
        for (int i = 0; i < 104; ++i) {
            const std::string name = engine::Format("V_Poker_{0}", i);
            engine::Transform* view = pool->PoolObject()->transform()->FindChild(name);
            if (pool->ParkedCount(name) == 1 && view && !view->gameObject()->activeSelf()) ++parked;
        }
        return parked;
    }

    // The day's missions, the daily deal table, the aspect guard and the theme defaults.
    static bool Prepared() {
        const GameData& data = GameData::Get();
        return data.daily_mission_datas && !data.daily_mission_datas->empty() &&
               data.daily_mission_ticks == engine::DateTime(2026, 3, 10).ticks() &&
               SolutionHelper::daily_solitaire_datas && engine::GameObject::Find("WindowHelper") &&
               !data.select_poker_front.empty();
    }

    // Looks once a frame (and once now) until `seconds`.
    void RunTo(double seconds) {
        Look();
        while (Now() + 0.005 < seconds) {
            Step();
            Look();
        }
    }
    void Look() {
        if (int made = CardViewsMade(); made != views) Note("views " + std::to_string(views = made));
        if (LoadingScene* loading = Loading(); loading && !loadingSeen) {
            loadingSeen = true;
            Note("loading shown");
            // Its closing, as it happens: whether the table is open by then.
            loading->AddListener([this](const std::string& state, BaseScene*) {
                if (state != BaseScene::Closing) return;
                Note(std::string("loading closes, table ") + (PlayScene::Get() ? "open" : "not open") +
                     ", pooled views " + std::to_string(CardViewsPooled()));
            });
        }
        if (!tableSeen && PlayScene::Get()) {
            tableSeen = true;
            Note("table open");
        }
        if (!preparedSeen && Prepared()) Note("services prepared"), preparedSeen = true;
        if (!adsSeen && GoogleAdHelper::Instance()) Note("ads started"), adsSeen = true;
        if (!remindersSeen && NotificationHelper::Instance()) Note("reminders started"), remindersSeen = true;
        if (!updateSeen && log.Contains("packs are not updated")) Note("update check"), updateSeen = true;
    }

    std::vector<std::string> trace;
    int views = 0;
    bool loadingSeen = false, preparedSeen = false, tableSeen = false, adsSeen = false, remindersSeen = false, updateSeen = false;
};

TEST_F(StartUpTimeline, FromTheSplashToTheServicesEachStepAfterTheOneBefore) {
    RunSplash();
    // The root object carries the application object and the camera the screens draw through.
    ASSERT_NE(dynamic_cast<SolitaireApp*>(Tarnwick::Program::Instance()), nullptr);
    EXPECT_NE(engine::GameObject::Find("UI Camera"), nullptr);
    RunTo(6);
    // A timer set during a frame counts that frame whole: the update check
    // comes in the frame that ends 5 s after the one that opened the table began.
    const std::vector<std::string> expected = {
        "views 1@0.00",  "loading shown@0.00", "services prepared@0.00", "views 11@0.03", "views 21@0.06", "views 31@0.09",
        "views 41@0.12", "views 51@0.15",      "views 61@0.18", "views 71@0.21", "views 81@0.24",
        "views 91@0.27", "views 101@0.30",
        "loading closes, table open, pooled views 104@0.33", "views 104@0.33", "table open@0.33",
        "ads started@0.53", "reminders started@2.53", "update check@5.32"};
    EXPECT_EQ(trace, expected);
    // What the end of the start-up leaves in the record.
    GameData& data = GameData::Get();
    ASSERT_TRUE(data.statistics_datas);
    EXPECT_EQ(data.statistics_datas->size(), 4u);
    auto opened = engine::ParseDateTime(data.open_app_time);
    ASSERT_TRUE(opened) << data.open_app_time;
    EXPECT_EQ(opened->date(), engine::DateTime(2026, 3, 10));
    // The table's safe area reports what it fitted, as warnings by design.
    std::vector<std::string> warnings;
    for (const engine::LogRecord& r : log.Records())
        if (r.level == engine::LogLevel::Warning && r.message.rfind("SafeAreaUI--Refresh--", 0) != 0 &&
            r.message.rfind("deviceModel-----", 0) != 0)
            warnings.push_back(r.message);
    EXPECT_EQ(warnings, std::vector<std::string>{});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(StartUpTimeline, AnEmptyFirstStartTimeIsWrittenInTheStoredForm) {
    device.SetLocal(engine::DateTime(2026, 3, 10, 21, 5, 7));
    GameData::Get().open_app_time.clear();
    RunSplash();
    RunTo(0.4);
    EXPECT_EQ(GameData::Get().open_app_time, "2026-03-10T21:05:07");
}

// A stored challenge day after today (the device's clock was put back) is
// dropped before the table opens; today or earlier, or a text that is no
// date, leaves the challenge as it is.
struct ChallengeCase {
    const char* stored;
    bool challengeAfter;
    GameState stateAfter;
};

void PrintTo(const ChallengeCase& c, std::ostream* out) { *out << c.stored; }

class ChallengeDay : public StartUpTimeline, public ::testing::WithParamInterface<ChallengeCase> {};

TEST_P(ChallengeDay, IsSettledBeforeTheTableOpens) {
    GameData& data = GameData::Get();
    data.IsChanllenge = true;
    data.daily_challenge_date = GetParam().stored;
    data.gameState = GameState::Gaming;
    RunSplash();
    bool challenge = true;
    GameState state = GameState::Gaming;
    while (!PlayScene::Get() && Now() < 1) {
        challenge = GameData::Get().IsChanllenge;
        state = GameData::Get().gameState;
        Step();
    }
    ASSERT_NE(PlayScene::Get(), nullptr);
    // As the table found them, and as they were the frame before.
    EXPECT_EQ(GameData::Get().IsChanllenge, GetParam().challengeAfter);
    EXPECT_EQ(GameData::Get().gameState, GetParam().stateAfter);
    EXPECT_EQ(challenge, GetParam().challengeAfter);
    EXPECT_EQ(state, GetParam().stateAfter);
}

// Today is 2026-03-10, 09:00.
INSTANTIATE_TEST_SUITE_P(StartUp, ChallengeDay,
                         ::testing::Values(ChallengeCase{"2026-03-11T00:00:00", false, GameState::Send},
                                           ChallengeCase{"2027-01-01T12:00:00", false, GameState::Send},
                                           ChallengeCase{"2026-03-10T23:59:00", true, GameState::Gaming},
                                           ChallengeCase{"3/9/2026 11:00:00 PM", true, GameState::Gaming},
                                           ChallengeCase{"not a date", true, GameState::Gaming}));

}  // namespace
