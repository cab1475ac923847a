// After the eighth run: the closing of the won game on the real table, the
// post-win queue, the level-completed popup and its answer, the next deal,
// and a window closed along the way.
#include "PlaySceneFixture.h"

#include "support/AdFixture.h"
#include "support/TableBoard.h"

#include "framework/GameData.h"
#include "framework/MySceneManager.h"
#include "framework/MyStackHelper.h"
#include "framework/MySystemHelper.h"
#include "framework/MyStateManager.h"
#include "menus/LoadingScene.h"
#include "menus/MainMenuHelper.h"
#include "menus/MyRateHelper.h"
#include "menus/RateScene.h"
#include "menus/StatisticsHelper.h"
#include "progression/BoosterHelper.h"
#include "progression/ChallengesScene.h"
#include "progression/ProgressionComponents.h"
#include "progression/LevelHelper.h"
#include "services/GoogleAdHelper.h"
#include "table_aids/LevelCompletedScene.h"
#include "ui_kit/HandSystemHelper.h"

#include "engine/core/DateTimeFormat.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"

#include <functional>
#include <map>

namespace spider::test {
namespace {

using Tarnwick::ScenesManager::BaseScene;
using Tarnwick::ScenesManager::MySceneManager;

constexpr double kFrame = 1.0 / 120.0;

// Seven foundations full, the eighth run one Ace short.
std::string NearWon() {
    std::string text;
    for (int f = 0; f < 7; ++f) text += std::to_string(f) + ": As 2s 3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks | ";
    return text + "13: Ks Qs Js 10s 9s 8s 7s 6s 5s 4s 3s 2s | 14: As";
}

class WinFlowTest : public PlaySceneFixture {
protected:
    void SetUp() override {
        PlaySceneFixture::SetUp();
        Record().newPlayerTime = 11;
        // The rating prompt only where a test asks for it.
        Spider::MyStateManager::SetString(MyRateHelper::kRatedVersionKey, "rated");
        // No idle hint over the table: its dim would take the test's presses.
        Record().IsAutoHint = false;
        Open();
        RunTo(3);
        ASSERT_EQ(scene->move_Count, 0);
    }

    // Plays the last Ace with the pointer; returns once the win animation runs.
    void PlayToTheWin(float seconds = 61.2f) {
        LayOutBoard(scene->table, GameType::Simple, NearWon());
        Step(kFrame);
        Record().gameTime = seconds;
        const Poker* ace = Chain(14).back();
        ASSERT_TRUE(scene->CanClickPoker()) << scene->move_Count;
        Click(ScreenOf(ace->transform(), {0, 40, 0}));
        RunUntil([this] { return !scene->timing_running; });
        ASSERT_EQ(Record().gameState, GameState::Celebrate);
        celebration = Since();
    }
    // Runs frames until `done` holds (at most `limit` seconds more).
    void RunUntil(const std::function<bool()>& done, double limit = 10) {
        const double until = Since() + limit;
        while (!done() && Since() < until) Step(kFrame);
        ASSERT_TRUE(done()) << "still waiting at " << Since();
    }
    LevelCompletedScene* Popup() const {
        return dynamic_cast<LevelCompletedScene*>(MySceneManager::GetDefault()->GetTopScene());
    }
    // The popup open, its opening done and the first popup's lock over.
    void WaitForTheAnswer() {
        RunUntil([this] {
            LevelCompletedScene* popup = Popup();
            return popup && popup->SceneState == BaseScene::Opened && MyStackHelper::StackLocks().empty() &&
                   Tarnwick::Helpers::HandSystemHelper::Get()->disable_busys.empty();
        });
    }
    engine::Transform* PopupNode(const char* path) const { return Popup()->transform()->Find(path); }
    void Press(const char* path) { Click(ScreenOf(PopupNode(path))); }
    int Coins() { return BoosterHelper::GetBoosterNumber(BoosterHelper::booster_coins); }
    int Wins() { return StatisticsHelper::PlayWinNumber(); }
    // The next run of the program, once its table has started.
    void Reopen() {
        Restart();
        RunTo(0.5);
    }

    double celebration = 0;
};

// The whole road from the skip press (t = 0) to the next deal, as the
// instants each thing is first seen: the strip, experience, star, strip
// gone, the popup and its timed opening, the answer at 4.0 s, the strip
// again and the coins, the queue resuming 0.4 s after the table shows, and
// the deal after the 2 s pause and the strip's slide out.
TEST_F(WinFlowTest, TheWholePostWinSequenceRunsOnItsTimeline) {
    PlayToTheWin();
    RunTo(celebration + 2);
    const int coins = Coins();
    const int games = scene->gameNumber;
    Click(engine::Vector2{540, 1800});  // the skip button covers the screen
    ASSERT_TRUE(scene->solitaire_completed);
    const double t0 = Since() - kFrame;  // the press landed a frame ago

    std::map<std::string, double> seen;
    const auto note = [&](const std::string& what, bool now) {
        if (now && !seen.count(what)) seen[what] = Since() - t0;
    };
    bool answered = false;
    bool stripGone = false;
    while (Since() - t0 < 8) {
        LevelCompletedScene* popup = Popup();
        note("strip in", MainMenuHelper::Menu() != nullptr);
        if (seen.count("strip in") && !MainMenuHelper::Menu()) stripGone = true;
        note("strip gone", stripGone && !answered);
        note("experience", Record().total_experience == 10);
        note("star", Record().treasure_box_level_star == 1);
        note("popup", popup != nullptr);
        if (popup) {
            note("letter y grows", PopupNode("main_canvas/root/title_background/title_pannel/title_y")->localScale().x > 0);
            note("letter n grows", PopupNode("main_canvas/root/title_background/title_pannel/title_n")->localScale().x > 0);
            note("buttons grow", PopupNode(LevelCompletedScene::kQuitButton)->localScale().x > 0);
            note("opened", popup->SceneState == BaseScene::Opened);
        }
        note("strip again", answered && MainMenuHelper::Menu() != nullptr);
        note("coins flying", answered && MainMenuHelper::Menu() &&
                                 MainMenuHelper::Menu()->transform()->Find("reward_flight"));
        note("coins credited", Coins() == coins + 20);
        note("table shows", answered && scene->SceneState == BaseScene::Showed);
        note("two-second pause", answered && !MyStackHelper::StackLocks().empty());
        note("next deal", Record().gameState == GameState::Send);
        if (!answered && Since() - t0 >= 4.0 - kFrame / 2) {
            Press(LevelCompletedScene::kQuitButton);
            answered = true;
            continue;
        }
        Step(kFrame);
    }
    // The answer lands with the release, a frame after the press at 4.0 s.
    const double a = 4.0 + kFrame;
    const std::map<std::string, double> expected = {
        {"strip in", 0.0},          {"experience", 0.25},      {"star", 1.05},
        {"strip gone", 2.2},        {"popup", 2.2},            {"letter y grows", 2.4},
        {"letter n grows", 2.9},    {"buttons grow", 3.5},     {"opened", 3.5},
        {"strip again", a},         {"coins flying", a + 0.25}, {"coins credited", a + 1.1},
    };
    for (const auto& [what, at] : expected) {
        ASSERT_TRUE(seen.count(what)) << what << " never happened";
        EXPECT_NEAR(seen[what], at, 2.5 * kFrame) << what;
    }
    // The table shows again as the popup goes (its effect ends a few frames
    // on); the queue goes on 0.4 s later, the deal 2 s and a slide after that.
    EXPECT_NEAR(seen["table shows"], a, 4 * kFrame);
    EXPECT_NEAR(seen["two-second pause"] - seen["table shows"], 0.4, 1.5 * kFrame);
    EXPECT_NEAR(seen["next deal"] - seen["two-second pause"], 2.25, 1.5 * kFrame);
    // One closing, one deal, one credit.
    EXPECT_EQ(scene->gameNumber, games + 1);
    EXPECT_EQ(Coins(), coins + 20);
    EXPECT_EQ(Wins(), 1);
    EXPECT_EQ(Record().play_number, 1);
    RunTo(Since() + 4);
    EXPECT_EQ(Record().gameState, GameState::Ready);
    EXPECT_FALSE(scene->skip_animation_background->gameObject()->activeSelf());
    EXPECT_FALSE(scene->solitaire_completed);
    EXPECT_EQ(scene->move_Count, 0);
    EXPECT_TRUE(scene->CanClickPoker());
}

// A first win of today's challenge that is also the fourth win: the
// calendar comes after the experience, the rating prompt after the strip has
// gone, and the level-completed popup 0.4 s after the table shows again.
TEST_F(WinFlowTest, DuePopupsComeInTheQueuesOrderEachAfterTheLast) {
    RegisterProgressionComponents();
    Spider::MyStateManager::SetString(MyRateHelper::kRatedVersionKey, "");
    PlayToTheWin();
    Record().IsChanllenge = true;
    Record().daily_challenge_date = engine::ToStoredText(MySystemHelper::Now().date());
    StatisticsHelper::UpdateStatistics();
    Record().statistics_datas->at(2).win_number_logic = 3;
    RunTo(celebration + 2);
    Click(engine::Vector2{540, 1800});
    const double t0 = Since() - kFrame;
    std::map<std::string, double> seen;
    const auto note = [&](const std::string& what, bool now) {
        if (now && !seen.count(what)) seen[what] = Since() - t0;
    };
    const auto top = [] { return MySceneManager::GetDefault()->GetTopScene(); };
    bool rated = false;
    while (Since() - t0 < 7) {
        note("calendar", dynamic_cast<ChallengesScene*>(top()) != nullptr);
        note("calendar gone", seen.count("calendar") && !dynamic_cast<ChallengesScene*>(top()));
        note("star", Record().treasure_box_level_star == 1);
        note("rate", dynamic_cast<RateScene*>(top()) != nullptr);
        note("table shows", rated && top() == scene && scene->SceneState == BaseScene::Showed);
        note("level completed", Popup() != nullptr);
        if (!rated && Since() - t0 >= 5.0 - kFrame / 2) {
            Click(ScreenOf(top()->transform()->Find("main_canvas/root/close_button")));
            rated = true;
            continue;
        }
        Step(kFrame);
    }
    const std::map<std::string, double> expected = {
        {"calendar", 1.05}, {"calendar gone", 2.55}, {"star", 2.55}, {"rate", 3.7},
    };
    for (const auto& [what, at] : expected) {
        ASSERT_TRUE(seen.count(what)) << what << " never happened";
        EXPECT_NEAR(seen[what], at, 2.5 * kFrame) << what;
    }
    ASSERT_TRUE(seen.count("table shows"));
    ASSERT_TRUE(seen.count("level completed"));
    EXPECT_NEAR(seen["level completed"] - seen["table shows"], 0.4, 1.5 * kFrame);
    EXPECT_EQ(Record().daily_challenges->size(), 1u);
    EXPECT_FALSE(GoogleAdHelper::Get()->is_rate);  // "Later" is not the top answer
}

// The popup shows the game as won: time rounded up, score, moves; and the
// first popup offers the free five-times button (with its arrow), not the video.
TEST_F(WinFlowTest, ThePopupShowsTheResultAndTheFirstPopupsFreeButton) {
    PlayToTheWin(61.2f);
    WaitForTheAnswer();
    const auto label = [this](const char* row) {
        return PopupNode(row)->Find("label")->gameObject()->GetComponent<engine::Text>()->text();
    };
    EXPECT_EQ(label(LevelCompletedScene::kTimeRow), "01:02");
    EXPECT_EQ(label(LevelCompletedScene::kScoreRow), "599");
    EXPECT_EQ(label(LevelCompletedScene::kMovesRow), "1");
    EXPECT_TRUE(PopupNode(LevelCompletedScene::kFreeButton)->gameObject()->activeSelf());
    EXPECT_FALSE(PopupNode(LevelCompletedScene::kVideoButton)->gameObject()->activeSelf());
    EXPECT_NE(PopupNode(LevelCompletedScene::kFreeButton)->Find("tutorial_arrow"), nullptr);
    EXPECT_TRUE(Record().tutorial_level_completed_watch_video);
    // The win animation ended at the popup: every card shown again, back at the stock, at rest.
    EXPECT_EQ(scene->move_Count, 0);
    RunTo(Since() + 2);
    const engine::Vector3 stock = BaseInLayer(8);
    for (int k = 0; k < PokerTable::kCards; ++k) {
        const Poker* card = scene->table.PokerAt(k);
        const auto* group = card->GetComponent<engine::CanvasGroup>();
        EXPECT_EQ(group ? group->alpha() : 1.0f, 1.0f) << k;
        const engine::Vector3 at = InLayer(card);
        EXPECT_NEAR(at.x, stock.x, 0.01f) << k;
        EXPECT_NEAR(at.y, stock.y, 0.01f) << k;
    }
}

// Each answer credits 20 x its multiple once, whatever is tapped twice.
TEST_F(WinFlowTest, TheAnswerCreditsItsMultipleOnceHoweverOftenItIsTapped) {
    struct Case {
        const char* name;
        std::vector<const char*> taps;  // a frame apart
        int credited;
    };
    const Case cases[] = {
        {"collect", {LevelCompletedScene::kQuitButton}, 20},
        {"free x5", {LevelCompletedScene::kFreeButton}, 100},
        {"collect twice", {LevelCompletedScene::kQuitButton, LevelCompletedScene::kQuitButton}, 20},
        {"free, then collect", {LevelCompletedScene::kFreeButton, LevelCompletedScene::kQuitButton}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(PlayToTheWin());
        ASSERT_NO_FATAL_FAILURE(WaitForTheAnswer());
        const int coins = Coins();
        const int games = scene->gameNumber;
        LevelCompletedScene* popup = Popup();
        for (const char* tap : c.taps) {
            // The second tap may find the popup going: press where its button was.
            const engine::Vector2 at = ScreenOf(popup->transform()->Find(tap));
            Click(at);
        }
        RunUntil([this] { return Record().gameState == GameState::Ready; });
        EXPECT_EQ(Coins(), coins + c.credited);
        EXPECT_EQ(scene->gameNumber, games + 1);
        RunTo(Since() + 3);
        EXPECT_EQ(scene->gameNumber, games + 1);
        EXPECT_EQ(Coins(), coins + c.credited);
        Record().tutorial_level_completed_watch_video = false;
    }
}

// A popup left unanswered credits nothing; a win whose closing never ran
// (the window closed during the celebration) is credited at the next start,
// once; coins still flying when the window closes are the player's.
TEST_F(WinFlowTest, AWindowClosedAlongTheWayLosesNothingAndCountsNothingTwice) {
    PlayToTheWin();
    RunTo(celebration + 2);  // the skip button is armed, not pressed
    const int coins = Coins();
    ASSERT_EQ(Wins(), 0);
    ASSERT_GT(Record().gameStepNumber, 0);
    Reopen();
    EXPECT_EQ(Wins(), 1);
    EXPECT_EQ(Record().play_number, 1);
    EXPECT_EQ(Record().statistics_datas->at(1).hight_second, 62);
    EXPECT_EQ(Record().gameStepNumber, 0);
    EXPECT_EQ(Coins(), coins);  // no popup answered, no coins
    RunTo(3);
    EXPECT_EQ(Record().gameState, GameState::Ready);
    Reopen();
    EXPECT_EQ(Wins(), 1);
    EXPECT_EQ(Record().play_number, 1);

    // Closed while the popup waits: the win counted once, no coins.
    RunTo(3);
    PlayToTheWin();
    WaitForTheAnswer();
    Reopen();
    EXPECT_EQ(Wins(), 2);
    EXPECT_EQ(Record().play_number, 2);
    EXPECT_EQ(Coins(), coins);

    // Closed right after the answer, and while the coins fly.
    struct Close {
        const char* when;
        double after;  // seconds after the answer
    };
    int credited = 0;
    for (const Close& c : {Close{"before their step", 0}, Close{"in flight", 0.6}}) {
        SCOPED_TRACE(c.when);
        RunTo(3);
        PlayToTheWin();
        WaitForTheAnswer();
        Press(LevelCompletedScene::kQuitButton);
        EXPECT_EQ(LevelHelper::PendingCoins(), 20);
        RunTo(Since() + c.after);
        Reopen();
        credited += 20;
        EXPECT_EQ(LevelHelper::PendingCoins(), 0);
        EXPECT_EQ(Coins(), coins + credited);
        RunTo(5);
        EXPECT_EQ(Coins(), coins + credited);
    }
    EXPECT_EQ(Wins(), 4);
}

// With a rewarded video to show: a video not watched to its end credits
// nothing and leaves the popup open; one watched credits five times once,
// even when its report comes twice.
class WinVideoTest : public WinFlowTest {
protected:
    std::unique_ptr<engine::Platform> MakePlatform() override { return spider::testing::MakeRecordingAdsPlatform(sdk); }
    void SetUp() override {
        WinFlowTest::SetUp();
        GoogleAdHelper::Get()->Initialize({});
        DrainPosts();
    }
    void TearDown() override {
        AppOpenAdManager::Instance().Destory();
        WinFlowTest::TearDown();
    }
    void FillVideo() {
        sdk->CompleteLoads(engine::AdFormat::Rewarded);
        DrainPosts();
    }
    spider::testing::RecordingAdsSdk* sdk = nullptr;
};

TEST_F(WinVideoTest, AVideoCreditsFiveTimesOnlyWhenWatchedAndOnce) {
    Record().tutorial_level_completed_watch_video = true;  // not the first popup
    PlayToTheWin();
    WaitForTheAnswer();
    ASSERT_TRUE(PopupNode(LevelCompletedScene::kVideoButton)->gameObject()->activeSelf());
    EXPECT_EQ(PopupNode(LevelCompletedScene::kVideoButton)->Find("label")->gameObject()->GetComponent<engine::Text>()->text(),
              "x5");
    const int coins = Coins();

    // Closed early: nothing, and the popup waits on.
    FillVideo();
    Press(LevelCompletedScene::kVideoButton);
    sdk->Close(sdk->Newest(engine::AdFormat::Rewarded));
    DrainPosts();
    RunTo(Since() + 1);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(LevelHelper::PendingCoins(), 0);
    EXPECT_EQ(Coins(), coins);

    // Watched, its reward reported twice.
    FillVideo();
    Press(LevelCompletedScene::kVideoButton);
    engine::Advertisement& video = sdk->Newest(engine::AdFormat::Rewarded);
    sdk->EarnReward(video);
    sdk->EarnReward(video);
    sdk->Close(video);
    DrainPosts();
    const int games = scene->gameNumber;
    RunUntil([this] { return Record().gameState == GameState::Ready; });
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_EQ(scene->gameNumber, games + 1);
}

// At most one interstitial per win: the popup's own from the second win on
// (then the next game comes at once), else the next-game step's, through the
// table's hook behind the short loading overlay, the deal 0.2 s later.
TEST_F(WinVideoTest, OneInterstitialPerWinFromThePopupOrBeforeTheDeal) {
    Record().tutorial_level_completed_watch_video = true;
    const auto shown = [this] {
        int n = 0;
        for (const std::string& line : sdk->Log()) n += line.rfind("show interstitial", 0) == 0;
        return n;
    };
    struct Case {
        const char* name;
        int earlierWins;
        bool popupShows;  // else the next-game step does
    };
    for (const Case c : {Case{"first win", 0, false}, Case{"a later win", 1, true}}) {
        SCOPED_TRACE(c.name);
        StatisticsHelper::UpdateStatistics();
        Record().statistics_datas->at(2).win_number_logic = c.earlierWins;
        GoogleAdHelper::Get()->level_complete_ad_time = {};
        GoogleAdHelper::Get()->close_ad_time = {};
        sdk->CompleteLoads(engine::AdFormat::Interstitial);
        FillVideo();
        const int before = shown();
        ASSERT_NO_FATAL_FAILURE(PlayToTheWin());
        ASSERT_NO_FATAL_FAILURE(RunUntil([this] { return Popup() != nullptr; }));
        const double opened = Since();
        // The buttons come at 1.3 s, or at 1.7 s after the popup's interstitial at 1.5 s.
        ASSERT_NO_FATAL_FAILURE(
            RunUntil([this] { return PopupNode(LevelCompletedScene::kQuitButton)->localScale().x > 0; }));
        EXPECT_NEAR(Since() - opened, c.popupShows ? 1.7 : 1.3, 2.5 * kFrame);
        EXPECT_EQ(shown(), before + (c.popupShows ? 1 : 0));
        if (c.popupShows) {
            sdk->Close(sdk->Newest(engine::AdFormat::Interstitial));
            DrainPosts();
        }
        ASSERT_NO_FATAL_FAILURE(WaitForTheAnswer());
        Press(LevelCompletedScene::kQuitButton);
        ASSERT_NO_FATAL_FAILURE(RunUntil([this] { return dynamic_cast<LoadingScene*>(
                                                              MySceneManager::GetDefault()->GetTopScene()) ||
                                                          Record().gameState == GameState::Send; }));
        const bool overlay = Record().gameState != GameState::Send;
        EXPECT_EQ(overlay, !c.popupShows);
        const double step = Since();
        ASSERT_NO_FATAL_FAILURE(RunUntil([this] { return Record().gameState == GameState::Send; }));
        EXPECT_NEAR(Since() - step, overlay ? 0.2 : 0.0, 2.5 * kFrame);
        // The next-game step's own goes through the table's hook; either way
        // the win's interstitial time is set, so no second one follows.
        EXPECT_EQ(shown(), before + 1);
        if (!c.popupShows) {
            sdk->Close(sdk->Newest(engine::AdFormat::Interstitial));
            DrainPosts();
        }
        EXPECT_LT((MySystemHelper::Now() - GoogleAdHelper::Get()->level_complete_ad_time).totalSeconds(), 10);
        RunUntil([this] { return Record().gameState == GameState::Ready; });
        RunTo(Since() + 1);
    }
}

}  // namespace
}  // namespace spider::test
