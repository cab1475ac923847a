// The new-game panel over the real table: its own slide in and out, the
// challenge badge, replay, new game and the interstitial gate before them.
#include "PlaySceneFixture.h"
#include "support/AdFixture.h"

#include "progression/ChallengesScene.h"
#include "table/PlayStartScene.h"

#include "framework/MySceneManager.h"
#include "framework/SceneEffects.h"
#include "menus/StatisticsHelper.h"
#include "services/AppOpenAdManager.h"
#include "services/GoogleAdHelper.h"
#include "ui_kit/MyEffectHelper.h"

#include "engine/core/TimeSpan.h"
#include "engine/platform/phone/ScriptedAdsSdk.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/Button.h"

#include <algorithm>
#include <string>
#include <vector>

using Tarnwick::ScenesManager::MySceneManager;
using Tarnwick::ScenesManager::SceneEffects;

namespace spider::test {
namespace {

// Tests the interstitial rule as a plain function on fixed times, then the panel itself over a
// dealt table. In the fixture, OpenPanel deals on first use and pops the panel up, Press raises a
// button's click on it, and the tests step the clock and read the scene stack, the record and the
// SDK's log. Press and Background work through the panel pointer, so they need an OpenPanel before
// them and a panel that has not yet closed.
TEST(PanelGateTest, AnInterstitialNeedsEveryRule) {
    const engine::DateTime now(2026, 1, 7, 9, 0, 0);
    // Turns an age in seconds into an instant; a negative age gives one after now, as in the last
    // row.
    const auto ago = [&now](double seconds) { return now - engine::TimeSpan::FromSeconds(seconds); };
    // The first row sits on both limits: 5 s since the close and 60 s since the level ad are
    // enough, while 4.9 and 59.9 are not. Each refused row breaks one rule and keeps the others,
    // so a failure points at that rule. A close time 10 s ahead counts as -10 s elapsed, which is
    // under 5.
    const struct {
        const char* what;
        double sinceClose;
        int wins;
        bool video;
        double sinceLevelAd;
        bool shown;
    } cases[] = {
        {"every rule holds", 5, 1, true, 60, true},
        {"long ago", 1e6, 9, true, 1e6, true},
        {"an ad closed under 5 s ago", 4.9, 1, true, 60, false},
        {"no game won yet", 100, 0, true, 100, false},
        {"no video ready", 100, 1, false, 100, false},
        {"a level ad under a minute ago", 100, 1, true, 59.9, false},
        {"clocks in the future", -10, 1, true, 100, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlayStartScene::InterstitialGate(now, ago(c.sinceClose), c.wins, c.video, ago(c.sinceLevelAd)),
                  c.shown)
            << c.what;
}

class PanelTest : public PlaySceneFixture {
protected:
    // The scripted services with an SDK that keeps its newest ads.
    std::unique_ptr<engine::Platform> MakePlatform() override { return spider::testing::MakeRecordingAdsPlatform(sdk); }
    void SetUp() override {
        PlaySceneFixture::SetUp();
        // Fixes today for the challenge badge: the rows there use 2026-1-7 as today and 2026-1-6
        // as the day before.
        SetToday(engine::DateTime(2026, 1, 7, 9, 0, 0));
    }
    void TearDown() override {
        panel = nullptr;
        // The manager is reached through a static Instance(), so its state would carry over into
        // the next test. It goes before the base class takes the fixture down.
        AppOpenAdManager::Instance().Destory();
        PlaySceneFixture::TearDown();
    }

    // The table dealt, then the panel opened as the bar's pause button opens it.
    void OpenPanel() {
        // Only the first call in a test deals; later calls open the panel over the game already on
        // the table.
        if (!scene) {
            Open();
            RunTo(3);
        }
        panel = MySceneManager::GetDefault()->Popup<PlayStartScene>(PlayStartScene::kTemplateName,
                                                                     SceneEffects::DownFadeInEffect, {}, {},
                                                                     MySceneManager::kGrayColor);
        // A failed ASSERT leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(panel);
        panel->StartPlay();
    }
    // Raises the click directly, without the pointer, so the button's place on screen and whatever
    // covers it play no part.
    void Press(const char* path) {
        engine::Transform* node = panel->transform()->Find(path);
        ASSERT_TRUE(node) << path;
        node->gameObject()->GetComponent<engine::Button>()->onClick.Raise();
    }
    engine::RectTransform* Background() const {
        return dynamic_cast<engine::RectTransform*>(panel->transform()->Find(PlayStartScene::kBackground));
    }
    float Alpha() const { return Background()->gameObject()->GetComponent<engine::CanvasGroup>()->alpha(); }
    // Listed in PokerAt order, so two lists are equal only if each k gives the same card index.
    // Face and pile are not compared.
    std::vector<int> Identities() const {
        std::vector<int> out;
        for (int k = 0; k < PokerTable::kCards; ++k) out.push_back(scene->table.PokerAt(k)->Index());
        return out;
    }
    // rfind from position 0 is a prefix test, so whatever follows the entry text in a line is
    // ignored. The log is not cleared between calls, so the result is a running total.
    int Count(const std::string& entry) const {
        const auto& log = sdk->Log();
        return int(std::count_if(log.begin(), log.end(), [&entry](const std::string& line) {
            return line.rfind(entry, 0) == 0;
        }));
    }
    // The advertising service with an interstitial and a video loaded, and a game won.
    void AdsReadyAfterAWin() {
        // The order matters: the first drain runs what Initialize posted before the loads are
        // completed, and the second runs what the completed loads posted, so both ads are ready on
        // return.
        GoogleAdHelper::Get()->Initialize({});
        DrainPosts();
        sdk->CompleteLoads(engine::AdFormat::Rewarded);
        sdk->CompleteLoads(engine::AdFormat::Interstitial);
        DrainPosts();
        StatisticsHelper::UpdateStatistics();
        (*Record().statistics_datas)[1].win_number_logic = 1;
    }
    // Searches all open scenes, not just the top one, and matches the start of the name, so a
    // suffix after the template name does no harm.
    bool LoadingShown() const {
        for (auto* s : MySceneManager::GetDefault()->GetScenes())
            if (s->gameObject()->name().rfind(PlayStartScene::kLoadingTemplate, 0) == 0) return true;
        return false;
    }

    // Set by OpenPanel and does not keep the panel alive: once the panel has closed, it must not
    // be used until the next OpenPanel.
    PlayStartScene* panel = nullptr;
    // Set while MakePlatform runs; not owned here.
    spider::testing::RecordingAdsSdk* sdk = nullptr;
};

TEST_F(PanelTest, ThePanelSlidesUpFromBelowAndBackDown) {
    OpenPanel();
    // Out of sight and clear at once; OutQuad steps.
    EXPECT_FLOAT_EQ(Background()->anchoredPosition().y, -700);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    // The height moves in two legs: -700 to 100 in 0.3 s, then 100 to 50 in 0.1 s. The alpha runs
    // from 0 to 1 over the whole 0.4 s: at 0.15 s that is 0.375 of the way, and 1 - 0.625 * 0.625
    // gives 0.609.
    const struct {
        double at;
        float y;
        float alpha;
    } opening[] = {
        {0.15, -100, 0.609f},  // -700 + 800 * 0.75
        {0.30, 100, 0.9375f},
        {0.35, 62.5f, 0.984f},  // 100 - 50 * 0.75
        {0.40, 50, 1},
        {1.00, 50, 1},          // it rests 50 above the bottom edge
    };
    double t = 0;
    for (const auto& o : opening) {
        // Repeated sums of 0.025 are not exact in binary; without the small margin, a sum just
        // short of the target would cost one frame too many.
        while (t + 1e-6 < o.at) {
            Step(0.025);
            t += 0.025;
        }
        SCOPED_TRACE(o.at);
        EXPECT_NEAR(Background()->anchoredPosition().y, o.y, 0.5);
        EXPECT_NEAR(Alpha(), o.alpha, 0.01);
    }
    EXPECT_EQ(panel->SceneState, "Opened");

    Press(PlayStartScene::kCloseButton);
    // The way out first rises from 50 to 100 in 0.1 s, then falls to -700 in 0.35 s, so 0.275 s is
    // halfway through the fall. The alpha goes from 1 to 0 over the whole 0.45 s: at 0.05 s a
    // ninth has passed, and 8/9 squared is 0.790.
    const struct {
        double at;
        float y;
        float alpha;
    } closing[] = {
        {0.05, 87.5f, 0.790f},
        {0.10, 100, 0.605f},
        {0.275, -500, 0.151f},  // 100 - 800 * 0.75
        {0.425, -695.9f, 0.003f},
    };
    // The handle reads as null once the panel is destroyed, where the raw pointer would dangle.
    const engine::Handle<PlayStartScene> held(panel);
    t = 0;
    for (const auto& c : closing) {
        while (t + 1e-6 < c.at) {
            Step(0.025);
            t += 0.025;
        }
        SCOPED_TRACE(c.at);
        ASSERT_TRUE(held.get());
        EXPECT_NEAR(Background()->anchoredPosition().y, c.y, 0.5);
        EXPECT_NEAR(Alpha(), c.alpha, 0.01);
    }
    Step(0.025);  // at 0.45 s it has gone
    EXPECT_FALSE(held.get());
    panel = nullptr;
    EXPECT_EQ(MySceneManager::GetDefault()->SceneCount(), 1);
}

TEST_F(PanelTest, TheChallengesButtonShowsNewsUntilTodaysChallengeIsPlayed) {
    // The key has no leading zeros, and the days in the rows below are written in the same form.
    EXPECT_EQ(PlayStartScene::DayKey(engine::DateTime(2026, 1, 7)), "2026-1-7");
    const struct {
        const char* what;
        bool challenge;
        const char* played;
        const char* expired;
        bool dot;
    } cases[] = {
        {"not played", false, "2026-1-6", nullptr, true},
        {"played today", false, "2026-1-7", nullptr, false},
        {"today's expired", false, nullptr, "2026-1-7", false},
        {"a challenge being played", true, nullptr, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Record().IsChanllenge = c.challenge;
        // Both lists start empty in each row, so a day entered by an earlier row cannot hide the
        // dot.
        Record().daily_challenges = std::vector<std::string>{};
        Record().daily_challenges_expired = std::vector<std::string>{};
        if (c.played) Record().daily_challenges->push_back(c.played);
        if (c.expired) Record().daily_challenges_expired->push_back(c.expired);
        // The record is filled in before the panel opens, because the badge is checked right
        // after, with no frame in between.
        OpenPanel();
        engine::Transform* icon = panel->transform()->Find(std::string(PlayStartScene::kChallengesButton) + "/icon");
        EXPECT_EQ(Tarnwick::Helpers::MyEffectHelper::ExistRedDot(icon), c.dot);
        MySceneManager::GetDefault()->Close(panel);
        Step(0.1);
    }
}

TEST_F(PanelTest, TheChallengesButtonOpensTheCalendarOverThePanel) {
    OpenPanel();
    Press(PlayStartScene::kChallengesButton);
    auto* calendar = dynamic_cast<ChallengesScene*>(MySceneManager::GetDefault()->GetTopScene());
    ASSERT_TRUE(calendar);
    // Gives the calendar a second to open before its close button is pressed; the second run below
    // lets it leave the stack.
    RunTo(Since() + 1);
    engine::Transform* close = calendar->transform()->Find("main_canvas/root/title_background/close_button");
    ASSERT_TRUE(close);
    close->gameObject()->GetComponent<engine::Button>()->onClick.Raise();
    RunTo(Since() + 1);
    // The panel stays open beneath it.
    EXPECT_EQ(MySceneManager::GetDefault()->GetTopScene(), panel);
}

TEST_F(PanelTest, ReplayDealsTheSameCardsAndCountsOnlyAGameWithMoves) {
    OpenPanel();
    const auto dealt = Identities();
    // The first replay relies on no move having been made: it must leave play_number as it was.
    ASSERT_EQ(Record().gameStepNumber, 0);
    const int played = Record().play_number;
    Step(0.5);
    Press(PlayStartScene::kReplayButton);
    // An absolute time: the button was pressed at about 3.5 s, which leaves 3.5 s for the panel to
    // close and the deal to end.
    RunTo(7);
    EXPECT_EQ(Identities(), dealt);
    EXPECT_EQ(Record().play_number, played);
    EXPECT_EQ(MySceneManager::GetDefault()->SceneCount(), 1);
    EXPECT_EQ(Record().gameState, GameState::Ready);

    Record().gameStepNumber = 4;  // as if four moves were made
    OpenPanel();
    Step(0.5);
    Press(PlayStartScene::kReplayButton);
    RunTo(11);
    EXPECT_EQ(Identities(), dealt);
    EXPECT_EQ(Record().play_number, played + 1);
    // The new deal clears the step count, so another replay without a move would not count as a
    // play.
    EXPECT_EQ(Record().gameStepNumber, 0);
}

TEST_F(PanelTest, ANewGameFromADailyChallengeDealsTheChosenSuitsAndClosesEveryScreen) {
    Open();
    RunTo(3);
    // Puts the record into a challenge, so that the checks below show the new game leaving it: the
    // flag falls, the mode changes, and nextType becomes the type of the game dealt.
    Record().IsChanllenge = true;
    Record().gameMode = "Challenge";
    Record().nextType = GameType::Normal;
    // A screen left open over the table goes too.
    MySceneManager::GetDefault()->Popup<Tarnwick::ScenesManager::BaseScene>(
        "message_scene.prefab", SceneEffects::DownFadeInEffect, {}, {}, MySceneManager::kGrayColor);
    OpenPanel();
    Step(1);  // over a popup it opens 0.2 s later
    EXPECT_EQ(panel->SceneState, "Opened");
    Press(PlayStartScene::kNewGameButton);
    RunTo(7);
    EXPECT_FALSE(Record().IsChanllenge);
    EXPECT_EQ(Record().gameMode, "Win_Modle");
    EXPECT_EQ(Record().gameType, GameType::Normal);
    // Only the table is left: both the panel and the message popup under it have closed.
    EXPECT_EQ(MySceneManager::GetDefault()->SceneCount(), 1);
    EXPECT_EQ(Record().gameState, GameState::Ready);
    EXPECT_EQ(scene->table.CheckLinks(), "");
}

// Both ads are loaded and then only the win is taken back, so the missing win is what keeps the ad
// away.
TEST_F(PanelTest, WithoutAWinNeitherActionShowsAnInterstitial) {
    AdsReadyAfterAWin();
    (*Record().statistics_datas)[1].win_number_logic = 0;
    for (const char* button : {PlayStartScene::kReplayButton, PlayStartScene::kNewGameButton}) {
        OpenPanel();
        Step(0.5);
        Press(button);
        // A short step, to look for the loading popup soon after the press. The full second below
        // gives a delayed ad time to show up in the final count.
        Step(0.01);
        EXPECT_FALSE(LoadingShown()) << button;
        Step(1);
    }
    EXPECT_EQ(Count("show interstitial"), 0);
}

TEST_F(PanelTest, AfterAWinTheLoadingPopupLeadsToOneInterstitialAMinute) {
    AdsReadyAfterAWin();
    OpenPanel();
    Step(0.5);
    const int games = scene->gameNumber;
    Press(PlayStartScene::kNewGameButton);
    Step(0.05);
    EXPECT_TRUE(LoadingShown());
    EXPECT_EQ(scene->gameNumber, games);  // the deal waits for the loading popup
    EXPECT_EQ(Count("show interstitial"), 0);
    // This makes 0.21 s since the press: by now the interstitial has been asked for and the new
    // game has started, while at 0.05 s neither had happened.
    Step(0.16);
    EXPECT_EQ(Count("show interstitial"), 1);
    EXPECT_EQ(scene->gameNumber, games + 1);
    Step(0.5);
    EXPECT_FALSE(LoadingShown());
    // The ad goes; a second new game within the minute comes without one,
    // a third after it with one.
    sdk->Close(sdk->Newest(engine::AdFormat::Interstitial));
    DrainPosts();
    // The first interstitial is used up, so another is loaded; otherwise the game at 40 s would go
    // without one for lack of an ad, not because of the minute.
    sdk->CompleteLoads(engine::AdFormat::Interstitial);
    DrainPosts();
    // The first press came at about 3.5 s. The one at 40.5 s is some 37 s later and adds no ad;
    // the one at 70.5 s is some 67 s later and does. The expected counts are totals, so they read
    // 1 and then 2.
    const struct {
        double at;
        int shown;
    } games_[] = {{40, 1}, {70, 2}};
    for (const auto& g : games_) {
        RunTo(g.at);
        OpenPanel();
        Step(0.5);
        Press(PlayStartScene::kNewGameButton);
        Step(0.5);
        EXPECT_EQ(Count("show interstitial"), g.shown) << g.at;
    }
    // One new game for each of the three presses, whether or not an ad was shown.
    EXPECT_EQ(scene->gameNumber, games + 3);
}

}  // namespace
}  // namespace spider::test
