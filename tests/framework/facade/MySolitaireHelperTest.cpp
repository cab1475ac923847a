/*
 * Tests the game's facade from the outside: advertising, opening levels, the rating popup, random
 * player names and the Android alert dialog. Most tests call one static helper, then read the
 * default scene stack and count how often the callback ran. Popups and level changes are given
 * time to settle before the next input, and after closing an ad the posted work is drained before
 * its answer is checked. The helpers keep static state, so the tests reset what they depend on.
 */
#include "framework/facade/FacadeFixture.h"

#include "framework/AlertDialog.h"
#include "framework/MyStateManager.h"
#include "framework/SceneEffects.h"
#include "menus/MessageScene.h"
#include "menus/RateScene.h"
#include "menus/SettingScene.h"
#include "table/PlayScene.h"

#include "engine/platform/phone/AndroidBridge.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/canvas/Text.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Tarnwick::ScenesManager::BaseScene;
using Tarnwick::ScenesManager::MySceneManager;
using Tarnwick::ScenesManager::SceneEffects;
using engine::AdFormat;

class MySolitaireHelperTest : public spider::testing::FacadeFixture {
protected:
    // Lists the scenes by type name, the one opened first at the front and the top one at the
    // back.
    std::vector<std::string> DefaultStack() {
        std::vector<std::string> names;
        for (BaseScene* scene : MySceneManager::GetDefault()->GetScenes()) names.push_back(scene->TypeName());
        return names;
    }
    // A missing node or a node without a Text gives "(none)", so a wrong path shows up as a failed
    // comparison instead of a null access. The scene itself must not be null.
    std::string Text(BaseScene* scene, const char* path) {
        engine::Transform* node = scene->transform()->Find(path);
        auto* text = node ? node->gameObject()->GetComponent<engine::Text>() : nullptr;
        return text ? text->text() : "(none)";
    }
};

// The caller must go on exactly once either way: at once when no ad is shown, or only after the ad
// closes when one is. An ad is shown only with at least two wins and a loaded interstitial.
TEST_F(MySolitaireHelperTest, InterstitialsWaitForTwoWonGames) {
    struct Case {
        int wins;
        bool loaded;
        bool shown;
    };
    // In this order: the interstitial loaded for a case stays loaded while unused.
    const std::vector<Case> cases = {{2, false, false}, {0, true, false}, {1, true, false}, {2, true, true},
                                     {5, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wins << " wins" << (c.loaded ? ", loaded" : ""));
        // Wins adds to the record, so without this reset the second case would still have the two
        // wins of the first.
        Record().statistics_datas.reset();
        Wins(c.wins);
        if (c.loaded) Fill(AdFormat::Interstitial);
        int went_on = 0;
        MySolitaireHelper::ShowInterstitialAd([&] { ++went_on; });
        EXPECT_EQ(ads->is_Interstitial, c.shown);
        EXPECT_EQ(went_on, c.shown ? 0 : 1);
        if (c.shown) {
            // Closing the ad only queues the answer; the caller's callback has run once the posts
            // are drained.
            sdk->Close(Interstitial());
            DrainPosts();
        }
        EXPECT_EQ(went_on, 1);
        // Not shown: the loaded ad is left for later.
        if (c.loaded && !c.shown) {
            EXPECT_TRUE(Interstitial().IsLoaded());
        }
    }
}

// The answer comes during the call itself, so the later click on the notice must not produce a
// second one. That is why the list of answers is checked again at the end.
TEST_F(MySolitaireHelperTest, WithoutAVideoTheCallerHearsFalseOnceAndThePlayerIsTold) {
    std::vector<bool> told;
    EXPECT_FALSE(MySolitaireHelper::ShowRewardVideo([&](bool earned) { told.push_back(earned); }));
    EXPECT_EQ(told, std::vector<bool>{false});
    ASSERT_EQ(DefaultStack(), std::vector<std::string>{"MessageScene"});
    BaseScene* notice = MySceneManager::GetDefault()->GetTopScene();
    EXPECT_EQ(Text(notice, "main_canvas/root/title_background/title_label"), "play_button_hint");
    EXPECT_EQ(Text(notice, "main_canvas/root/message_background/message_label"), "faild_reward_video_message");
    EXPECT_EQ(Text(notice, "main_canvas/root/sure_button/label"), "button_ok");
    // The opening transition has to end before the click, and the closing one before the stack is
    // read.
    Settle();
    engine::UiDriver(*world).Click("main_canvas/root/sure_button");
    Settle();
    EXPECT_TRUE(DefaultStack().empty());
    EXPECT_EQ(told, std::vector<bool>{false});
}

TEST_F(MySolitaireHelperTest, AShownVideoAnswersOnceWhenItCloses) {
    Fill(AdFormat::Rewarded);
    EXPECT_TRUE(MySolitaireHelper::IsVideoAdReady());
    std::vector<bool> told;
    EXPECT_TRUE(MySolitaireHelper::ShowRewardVideo([&](bool earned) { told.push_back(earned); }));
    EXPECT_TRUE(told.empty());
    // The reward comes before the close, and the caller hears one answer for both: true. The video
    // is then used up, so none is ready any more.
    sdk->EarnReward(Rewarded());
    sdk->Close(Rewarded());
    DrainPosts();
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_TRUE(DefaultStack().empty());
    EXPECT_FALSE(MySolitaireHelper::IsVideoAdReady());
}

TEST_F(MySolitaireHelperTest, OpeningALevelLeavesTheTableAloneOnTheDefaultStack) {
    // Opening a level must clear whatever lies above the table and keep the table scene itself.
    // Two popups are stacked on it first, so the stack goes from three scenes back to one.
    MySolitaireHelper::PlayNormalSoltaireLevel(SolitaireStart{});
    Settle();
    ASSERT_EQ(DefaultStack(), std::vector<std::string>{"PlayScene"});
    PlayScene* table = PlayScene::Get();
    ASSERT_TRUE(table);

    auto* stack = MySceneManager::GetDefault();
    stack->Popup<SettingScene>("setting_scene", SceneEffects::DownFadeInEffect);
    Settle();
    stack->Popup<MessageScene>("message_scene.prefab", SceneEffects::DownFadeInEffect);
    Settle();
    ASSERT_EQ(DefaultStack(), (std::vector<std::string>{"PlayScene", "SettingScene", "MessageScene"}));

    SolitaireStart daily;
    daily.daily_challenges = true;
    MySolitaireHelper::PlaySoltaireLevel(daily);
    Settle();
    EXPECT_EQ(DefaultStack(), std::vector<std::string>{"PlayScene"});
    // Pointer equality proves reuse; the stack of names alone would look the same if the table had
    // been closed and opened again.
    EXPECT_EQ(PlayScene::Get(), table);  // the same table, not a new one
    EXPECT_TRUE(table->Available());

    MySolitaireHelper::PlayDailyLevel(engine::DateTime(2024, 3, 1));
    Settle();
    EXPECT_EQ(DefaultStack(), std::vector<std::string>{"PlayScene"});
}

// The first win allows the popup, and showing it stores the version. After 21 wins the stored
// "1.0.0" still blocks a second popup, so the stack keeps its single scene.
TEST_F(MySolitaireHelperTest, TheRatingPopupComesOncePerStoredVersion) {
    EXPECT_FALSE(MySolitaireHelper::RateApplication());  // no win yet
    Wins(1);
    EXPECT_TRUE(MySolitaireHelper::RateApplication());
    EXPECT_EQ(Spider::MyStateManager::GetString("rate_application_version"), "1.0.0");
    EXPECT_EQ(DefaultStack(), std::vector<std::string>{"RateScene"});
    Wins(20);
    EXPECT_FALSE(MySolitaireHelper::RateApplication());
    EXPECT_EQ(DefaultStack().size(), 1u);
}

// Lines may end in CRLF or LF, surrounding blanks are cut and blank lines are dropped. When no
// name remains, or there is no list at all, the only name given is "cc".
TEST_F(MySolitaireHelperTest, PlayerNamesAreTrimmedLinesOfTheList) {
    struct Case {
        const char* list;  // nullptr: no list asset
        std::set<std::string> names;
    };
    const std::vector<Case> cases = {
        {"Ada\r\nBrook\r\n  Cleo \r\n", {"Ada", "Brook", "Cleo"}},
        {"Ada\n\n \nBrook", {"Ada", "Brook"}},
        {" \r\n\r\n", {"cc"}},
        {nullptr, {"cc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list ? c.list : "(missing)");
        // Both steps are needed for each case: clearing the registry removes the previous list
        // asset, and resetting player_names drops the names already read from it.
        engine::PackRegistry::Global().Clear();
        if (c.list) LoadPack("local.assetbundle", {{"assets/builds/local/nicknames.txt", c.list}});
        MySolitaireHelper::player_names.reset();
        std::set<std::string> seen;
        // With three names drawn evenly, 60 draws miss one of them about once in ten billion runs,
        // so the set of names seen can be compared exactly.
        for (int i = 0; i < 60; ++i) seen.insert(MySolitaireHelper::RandomPlayerName());
        EXPECT_EQ(seen, c.names);
    }
    MySolitaireHelper::player_names.reset();
}

TEST(AlertDialogTest, TheDialogIsBuiltThroughTheBridgeAndReportsItsButtons) {
    engine::AndroidBridge bridge;
    bridge.InstallDesktopAnswers();
    engine::AndroidBridge::SetCurrent(&bridge);
    Tarnwick::Helpers::AlertDialog::Show("title", "message", "ok", "cancel", [](bool) {});
    const auto calls = bridge.Calls();
    const std::vector<std::string> expected = {"android.app.AlertDialog$Builder#setTitle",
                                               "android.app.AlertDialog$Builder#setMessage",
                                               "android.app.AlertDialog$Builder#setPositiveButton",
                                               "android.app.AlertDialog$Builder#setNegativeButton",
                                               "android.app.AlertDialog$Builder#create",
                                               "android.app.AlertDialog#show"};
    // Looks for the expected calls as an ordered subsequence: at moves on only when the next
    // expected call turns up. Other bridge calls may come in between, but a missing or misplaced
    // one leaves at short of 6.
    std::size_t at = 0;
    for (const auto& call : calls)
        if (at < expected.size() && call == expected[at]) ++at;
    EXPECT_EQ(at, expected.size());
    // The bridge is a local object, so the current pointer must be cleared before it goes out of
    // scope.
    engine::AndroidBridge::SetCurrent(nullptr);

    std::vector<int> pressed;
    Tarnwick::Helpers::DialogOnClickListener listener([&](const engine::AndroidJavaObject&, int which) {
        pressed.push_back(which);
    });
    // Only onClick is passed on, with the button number as its second argument; -1 is Android's
    // positive button. The onDismiss call must add nothing to the list.
    listener.Invoke("onClick", {engine::AndroidJavaObject(), -1});
    listener.Invoke("onDismiss", {engine::AndroidJavaObject(), -2});
    EXPECT_EQ(pressed, std::vector<int>{-1});
}

}  // namespace
