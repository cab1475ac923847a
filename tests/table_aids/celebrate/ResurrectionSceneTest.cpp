// The revival offer on the shipped template: which button shows for the
// player's wands, and the three outcomes it reports (paid by wand, paid by
// video, declined), each once, with the popup gone.
#include "support/AdFixture.h"

#include "table_aids/ResurrectionScene.h"

#include "framework/FrameworkComponents.h"
#include "framework/MySceneManager.h"
#include "framework/SceneEffects.h"
#include "menus/MenuComponents.h"
#include "progression/BoosterHelper.h"
#include "table/TableComponents.h"
#include "ui_kit/LocalizationComponents.h"
#include "ui_kit/UiKitComponents.h"

#include "engine/platform/window/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/UiTemplateTypes.h"
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/widgets/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tarnwick::ScenesManager::BaseScene;
using Tarnwick::ScenesManager::MySceneManager;
using Tarnwick::ScenesManager::SceneEffects;

class ResurrectionSceneTest : public spider::testing::AdFixture {
protected:
    void SetUp() override {
        // Component types are registered before the packs are loaded and the popup is built, so
        // that the types its template names are already known.
        engine::RegisterUiComponents();
        Tarnwick::UI::UIs::RegisterUiKitComponents();
        Tarnwick::Helpers::RegisterFrameworkComponents();
        Tarnwick::Localization::RegisterLocalizationComponents();
        RegisterTableComponents();
        RegisterMenuComponents();
        AdFixture::SetUp();
        // The width matters to the tests: half of 1080 is the 540 that the single button's centre
        // is compared with.
        engine::Screen::SetSize(1080, 1920);
        engine::GameObject::Create("UI Camera")->AddComponent<engine::Camera>();
        // A failed ASSERT leaves SetUp at the first pack that will not load, and gtest then skips
        // the test body but still runs TearDown.
        for (const char* name : {"local.assetbundle", "config.assetbundle", "common.assetbundle"}) {
            auto pack = engine::AssetPack::LoadFromFile(std::string(SPIDER_BINARY_DIR) + "/Vospel-GooglePlay/" + name);
            ASSERT_TRUE(pack) << name;
            engine::PackRegistry::Global().Add(pack);
        }
    }
    void TearDown() override {
        // The screen size is static state and would carry over to the next test in the process.
        engine::Screen::SetSize(540, 960);
        AdFixture::TearDown();
    }

    void Wands(int n) {
        using B = BoosterHelper;
        // The amount recorded is the difference to the present stock, so the result is n whatever
        // was held before: with 0 held, Wands(2) records 2; with 5 held it would record -3.
        B::RecordBooster(B::booster_magic, n - B::GetBoosterNumber(B::booster_magic), false);
    }
    int WandCount() const { return BoosterHelper::GetBoosterNumber(BoosterHelper::booster_magic); }
    // Opens the offer as a popup and starts it; the answers are kept.
    ResurrectionScene* Open() {
        auto* popup = MySceneManager::GetDefault()->Popup<ResurrectionScene>(ResurrectionScene::kTemplateName,
                                                                            SceneEffects::DownFadeInEffect);
        // ASSERT cannot be used in a function that returns a value, so a missing popup is noted
        // here and handed on as null for the caller to assert on.
        EXPECT_TRUE(popup);
        if (!popup) return nullptr;
        popup->StartResurrection([this](bool paid) { answers.push_back(paid); });
        Settle();
        return popup;
    }
    // False for a hidden node and also for a path that is not found. The tests with one button
    // hidden therefore check the other as shown, and between them they prove that both paths
    // exist.
    bool Shown(BaseScene* scene, const char* path) const {
        engine::Transform* node = scene->transform()->Find(path);
        return node && node->gameObject()->activeInHierarchy();
    }
    std::vector<std::string> Stack() const {
        std::vector<std::string> names;
        for (BaseScene* scene : MySceneManager::GetDefault()->GetScenes()) names.push_back(scene->TypeName());
        return names;
    }
    bool Click(const char* path) { return engine::UiDriver(*world).Click(path); }
    // Called after each action whose outcome is checked, since popups neither open nor leave at
    // the moment of the click.
    void Settle() { Step(0.1, 12); }

    // One entry for each report: true for paid, false for declined. Empty means the offer is still
    // open, and a double report would show as a second entry.
    std::vector<bool> answers;
};

TEST_F(ResurrectionSceneTest, AWandPaysOnceAndThePopupGoes) {
    // Two wands, so that a double spend would show: one payment leaves 1, two would leave 0.
    Wands(2);
    ResurrectionScene* popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(Shown(popup, ResurrectionScene::kWandButton));
    EXPECT_FALSE(Shown(popup, ResurrectionScene::kVideoButton));
    // The one button stands in the middle of the row.
    const engine::Vector2 at = engine::UiDriver(*world).ScreenCenter(
        popup->transform()->Find(ResurrectionScene::kWandButton)->gameObject());
    // This holds only if the hidden video button takes up no room in the row.
    EXPECT_NEAR(at.x, 540, 1);
    // The first press goes through the UI driver; the second raises onClick directly, so it
    // reaches the handlers whatever the button's state. No Settle may come between them, as the
    // popup has to be there still.
    EXPECT_TRUE(Click("main_canvas/root/layout_buttons/button_booster_magic"));
    // A second press before the popup has gone spends nothing more.
    popup->transform()->Find(ResurrectionScene::kWandButton)->gameObject()->GetComponent<engine::Button>()->onClick.Raise();
    Settle();
    EXPECT_EQ(WandCount(), 1);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(Stack().empty());
}

TEST_F(ResurrectionSceneTest, WithoutAWandOnlyAWatchedVideoPays) {
    Wands(0);
    ResurrectionScene* popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_FALSE(Shown(popup, ResurrectionScene::kWandButton));
    EXPECT_TRUE(Shown(popup, ResurrectionScene::kVideoButton));
    // No video loaded: the player is told, the offer stays.
    EXPECT_TRUE(Click("main_canvas/root/layout_buttons/watch_video_button"));
    Settle();
    // The message comes after the offer in the list because it was opened on top of it.
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ResurrectionScene", "MessageScene"}));
    EXPECT_TRUE(Click("main_canvas/root/sure_button"));
    Settle();
    EXPECT_EQ(Stack(), std::vector<std::string>{"ResurrectionScene"});
    // A video closed before its end pays nothing.
    Fill(engine::AdFormat::Rewarded);
    EXPECT_TRUE(Click("main_canvas/root/layout_buttons/watch_video_button"));
    // Closed without EarnReward: the offer must stay open and report nothing, so that the player
    // can still choose.
    sdk->Close(Rewarded());
    DrainPosts();
    Settle();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Stack(), std::vector<std::string>{"ResurrectionScene"});
    // A watched one does.
    Fill(engine::AdFormat::Rewarded);
    EXPECT_TRUE(Click("main_canvas/root/layout_buttons/watch_video_button"));
    // The reward is earned before the close, and this is the only difference from the run above.
    sdk->EarnReward(Rewarded());
    sdk->Close(Rewarded());
    DrainPosts();
    Settle();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_TRUE(Stack().empty());
    // Paying by video leaves the wand stock at 0; it neither needs nor grants a wand.
    EXPECT_EQ(WandCount(), 0);
}

// The close button keeps the handlers the popup had before it started.
TEST_F(ResurrectionSceneTest, TheCloseButtonDeclinesAndKeepsItsOwnHandlers) {
    // One wand in stock, so that a decline which spent it would show as 0.
    Wands(1);
    // Open is not used here because it starts the offer at once, while the extra handler has to be
    // on the button before StartResurrection.
    auto* popup = MySceneManager::GetDefault()->Popup<ResurrectionScene>(ResurrectionScene::kTemplateName,
                                                                        SceneEffects::DownFadeInEffect);
    ASSERT_TRUE(popup);
    int own = 0;
    auto* close = popup->transform()->Find(ResurrectionScene::kCloseButton)->gameObject()->GetComponent<engine::Button>();
    ASSERT_TRUE(close);
    close->onClick.Add(popup, [&own] { ++own; });
    popup->StartResurrection([this](bool paid) { answers.push_back(paid); });
    Settle();
    EXPECT_TRUE(Click("main_canvas/root/title_background/close_button"));
    Settle();
    // Both handlers ran, each once: the one added beforehand and the one that reports the decline.
    EXPECT_EQ(own, 1);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(WandCount(), 1);
    EXPECT_TRUE(Stack().empty());
}

}  // namespace
