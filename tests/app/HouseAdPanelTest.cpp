/*
 * Shows interstitial and rewarded ads and checks the panel that appears in the world: which nodes
 * are active, when the close button comes, what the panel draws over and which presses it takes.
 * The SDK object is built on the queue and the presenter, and the presenter has the panel as its
 * view, so an ad's Show reaches the panel through the presenter. After a click the tests drain the
 * queue and step the world before they look at the result.
 */
#include "app/HouseAdPanel.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/phone/AdPresenter.h"
#include "engine/platform/phone/HouseAdsSdk.h"
#include "engine/platform/window/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "engine/ui/canvas/Image.h"
#include "engine/scene/template/AssetResolver.h"
#include "engine/scene/template/TemplateLoader.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/canvas/UiRenderService.h"
#include "engine/ui/UiTemplateTypes.h"
#include "support/WorldFixture.h"

#include <cstddef>

using namespace engine;

namespace {

// The shipped house-ad layout driven by the house-ads stand-in, frame by frame.
class HouseAdPanelTest : public spider::testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterUiComponents();
        Screen::SetSize(540, 960);
        // Keeps the drawn commands, which the sorting order test reads back from renderer.last.
        UiRenderService::Of(*world).SetRenderer(&renderer);
        layout = TemplateLoader::LoadFile(SPIDER_SOURCE_DIR "/content/packs/local/assets/builds/local/house_ad.prefab");
        ASSERT_TRUE(layout);
        panel = std::make_unique<spider::app::HouseAdPanel>(*world, assets, [this] { return layout; });
        state.SetView(panel.get());
    }
    void TearDown() override {
        // The presenter holds a plain pointer to the panel, so it is detached before the panel is
        // destroyed; the panel in turn goes before the world it was built on.
        state.SetView(nullptr);
        panel.reset();
        WorldFixture::TearDown();
    }
    void Run(double seconds) {
        // The small margin absorbs rounding: ten additions of 0.1 give 0.9999999999999999, which
        // would otherwise add an eleventh step to Run(1.0).
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            // The ad's clock moves first, then queued work runs, then the world steps, so a change
            // due in this slice shows in the same slice.
            sdk.Update(0.1);
            queue.Drain();
            Step(0.1);
        }
    }
    // False covers three cases: no panel, no node at that path, or a node switched off by itself
    // or by a parent.
    bool Showing(const char* path) {
        GameObject* root = panel->root();
        Transform* t = root ? root->transform()->Find(path) : nullptr;
        return t && t->gameObject()->activeInHierarchy();
    }

    RecordingRenderer renderer;
    MemoryAssetResolver assets;
    TemplatePtr layout;
    MainThreadQueue queue;
    HeadlessAdPresenter state;
    std::unique_ptr<spider::app::HouseAdPanel> panel;
    // Built from queue and state, so it must stay declared after them.
    HouseAdsSdk sdk{queue, state};
};

}  // namespace

TEST_F(HouseAdPanelTest, InterstitialCoversTheScreenAndClosesByItsButtonAfterThreeSeconds) {
    auto ad = sdk.CreateAd(AdFormat::Interstitial, "unit");
    bool closed = false;
    ad->events.OnAdClosed = [&] { closed = true; };
    ad->Load();
    Run(0.5);
    ad->Show();
    // Steps the world without sdk.Update, so the panel can appear while the ad's own time stands
    // still.
    Step(0.1);
    ASSERT_TRUE(panel->root());
    EXPECT_TRUE(Showing("panel/picture"));
    EXPECT_FALSE(Showing("panel/close_button"));
    EXPECT_FALSE(Showing("panel/countdown"));
    UiDriver driver(*world);
    GameObject* corner = driver.HitAt({5, 5});
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->name(), "shade") << "the panel takes every tap";

    Run(3.0);
    ASSERT_TRUE(Showing("panel/close_button"));
    EXPECT_TRUE(driver.Click("house_ad(Clone)/panel/close_button"));
    queue.Drain();
    Step(0.1);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(panel->root()) << "the panel is gone once the ad closed";
}

TEST_F(HouseAdPanelTest, RewardedVideoShowsItsCountdown) {
    auto ad = sdk.CreateAd(AdFormat::Rewarded, "unit");
    bool earned = false;
    ad->events.OnUserEarnedReward = [&](const AdReward&) { earned = true; };
    ad->Load();
    Run(0.5);
    ad->Show();
    Step(0.1);
    ASSERT_TRUE(Showing("panel/countdown"));
    // The pointer is kept across the runs below, so the panel has to change this label in place;
    // two seconds after "5" it must read "3".
    auto* count = panel->root()->transform()->Find("panel/countdown")->gameObject()->GetComponent<Text>();
    EXPECT_EQ(count->text(), "5");
    EXPECT_EQ(panel->root()->transform()->Find("panel/header/title")->gameObject()->GetComponent<Text>()->text(),
              "Video");
    Run(2.0);
    EXPECT_EQ(count->text(), "3");
    Run(3.0);
    queue.Drain();
    EXPECT_TRUE(earned);
    EXPECT_FALSE(Showing("panel/countdown"));
}

// Above even a canvas at the highest sorting order (where toasts and reward
// flights draw), the panel draws last and takes the press; once it is gone
// that canvas takes presses again.
TEST_F(HouseAdPanelTest, ThePanelDrawsAndTakesPressesAboveTheHighestSortingOrder) {
    auto* effects = world->CreateGameObject("effects", true);
    effects->AddComponent<Canvas>()->SetSortingOrder(32767);
    effects->AddComponent<GraphicRaycaster>();
    auto* cover = world->CreateGameObject("cover", true);
    cover->transform()->SetParent(effects->transform(), false);
    // Anchors at opposite corners with no extra size stretch the cover over the whole canvas, so
    // it also lies under the close button.
    cover->rectTransform()->SetAnchors({0, 0}, {1, 1});
    cover->rectTransform()->SetSizeDelta({0, 0});
    cover->AddComponent<Image>();
    int coverPresses = 0;
    cover->AddComponent<Button>()->onClick.Add([&coverPresses] { ++coverPresses; });

    auto ad = sdk.CreateAd(AdFormat::Interstitial, "unit");
    ad->Load();
    Run(0.5);
    ad->Show();
    Run(3.0);
    ASSERT_TRUE(Showing("panel/close_button"));
    const auto& commands = renderer.last.commands;
    auto ofPanel = [](const DrawCommand& c) { return c.source.rfind("house_ad(Clone)", 0) == 0; };
    // Comparing the cover's last command with the panel's first proves that no part of the panel
    // draws below the cover. A missing cover stays at -1 and stops the test; a missing panel stays
    // at -1 and fails the comparison.
    std::ptrdiff_t lastCover = -1, firstPanel = -1;
    for (std::ptrdiff_t i = 0; i < std::ssize(commands); ++i) {
        if (commands[i].source == "effects/cover") lastCover = i;
        if (firstPanel < 0 && ofPanel(commands[i])) firstPanel = i;
    }
    ASSERT_GE(lastCover, 0);
    EXPECT_GT(firstPanel, lastCover) << "the panel draws after the cover";
    EXPECT_TRUE(ofPanel(commands.back()));

    UiDriver driver(*world);
    EXPECT_TRUE(driver.Click("house_ad(Clone)/panel/close_button"));
    EXPECT_EQ(coverPresses, 0);
    queue.Drain();
    Step(0.1);
    ASSERT_FALSE(panel->root());
    EXPECT_TRUE(driver.Click("effects/cover"));
    EXPECT_EQ(coverPresses, 1);
}
