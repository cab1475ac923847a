/*
 * Checks the guard that shows a notice once the screen's longer side is at least 2.5 times the
 * shorter, and closes it below that. Two tests set a screen size, start the guard, step the clock
 * and count the notices still open; the last pops the notice up directly to check its template.
 * Screen size and pack registry outlive each world, so the fixture sets up the packs afresh and
 * resets both at the end.
 */
#include "engine/assets/AssetPack.h"
#include "engine/assets/PackRegistry.h"
#include "engine/platform/window/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiTemplateTypes.h"
#include "framework/FrameworkComponents.h"
#include "framework/MySceneManager.h"
#include "menus/SupportScene.h"
#include "support/WorldFixture.h"
#include "ui_kit/UiKitComponents.h"
#include "ui_kit/UICanvas.h"
#include "ui_kit/WindowHelper.h"

#include <string>
#include <vector>

using Tarnwick::Helpers::WindowHelper;
using Tarnwick::ScenesManager::MySceneManager;

namespace {

// The shipped interface pack, a world on the manual clock and the guard.
class AspectGuardTest : public spider::testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::RegisterUiComponents();
        Tarnwick::UI::UIs::RegisterUiKitComponents();
        Tarnwick::Helpers::RegisterFrameworkComponents();
        // Packs left by an earlier test would otherwise stay registered beside this one.
        engine::PackRegistry::Global().Clear();
        const std::string pack = std::string(SPIDER_BINARY_DIR) + "/Vospel-GooglePlay/common.assetbundle";
        auto loaded = engine::AssetPack::LoadFromFile(pack);
        ASSERT_TRUE(loaded) << pack;
        engine::PackRegistry::Global().Add(loaded);
    }
    // The world goes first, while the packs its objects were built from are still registered.
    void TearDown() override {
        WorldFixture::TearDown();
        engine::PackRegistry::Global().Clear();
        engine::Screen::SetSize(540, 960);
    }
    // Notices alive and not on their way out.
    int Notices() {
        // A closing notice can still be found as an object, so counting it would hide that the
        // guard has dismissed it.
        int n = 0;
        for (SupportScene* s : world->FindObjectsOfType<SupportScene>())
            if (s->SceneState != Tarnwick::ScenesManager::BaseScene::Closing &&
                s->SceneState != Tarnwick::ScenesManager::BaseScene::Closed)
                ++n;
        return n;
    }
    void Resize(int w, int h) {
        engine::Screen::SetSize(w, h);
        Step(0.1, 3);
    }
};

}  // namespace

// 2700 / 1080 is exactly 2.5 and counts; 2699 / 1080 is just under and doesn't. The 1000 x 2500
// row shows that the ratio decides, not the pixel count.
TEST_F(AspectGuardTest, TheFirstFrameMeasuresAndTheBoundaryIsExactlyTwoAndAHalf) {
    struct Case {
        int w, h;
        int notices;
    } cases[] = {{1080, 2700, 1}, {1080, 2699, 0}, {2700, 1080, 1}, {1080, 1920, 0}, {1000, 2500, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        // Each case gets a new world and so a new guard. The first call here ends the SetUp gtest
        // ran, and gtest's own TearDown ends the last case.
        TearDown();
        SetUp();
        // Set after TearDown, which puts 540 x 960 back, and before the guard starts, so its first
        // measurement sees this size.
        engine::Screen::SetSize(c.w, c.h);
        WindowHelper::StartWindowHelper();
        Step(0.1, 3);
        EXPECT_EQ(Notices(), c.notices);
    }
}

TEST_F(AspectGuardTest, TheNoticeFollowsResizesOneAtATime) {
    engine::Screen::SetSize(1080, 1920);
    WindowHelper::StartWindowHelper();
    // The second start must leave the one guard in place, as the count below checks.
    WindowHelper::StartWindowHelper();
    Step(0.1, 3);
    EXPECT_EQ(world->FindObjectsOfType<WindowHelper>().size(), 1u);
    struct Change {
        int w, h;
        int notices;
    } changes[] = {
        {1080, 2808, 1},  // 2.6 : 1
        {2808, 1080, 1},  // turned: still too long, still one notice
        {1080, 2808, 1},
        {1080, 1920, 0},  // back below 2.5: closed
        {1080, 2700, 1},
    };
    // The rows share one world, so each begins with the notice the row before left: the second and
    // third must not add another, and the fifth must open one again after the close.
    for (const Change& c : changes) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        Resize(c.w, c.h);
        EXPECT_EQ(Notices(), c.notices);
    }
    // The last row left a notice open, so the front stack can't be empty here.
    MySceneManager* front = MySceneManager::GetFront();
    ASSERT_NE(front->GetTopScene(), nullptr);
    EXPECT_NE(dynamic_cast<SupportScene*>(front->GetTopScene()), nullptr) << "the notice is on the front stack";
}

TEST_F(AspectGuardTest, TheShippedNoticeHasTheCanvasTheSceneBaseBinds) {
    const std::vector<std::string> bound = {"main_canvas", "main_canvas/root"};
    engine::Screen::SetSize(1080, 2700);
    auto* notice = MySceneManager::GetFront()->Popup<SupportScene>(WindowHelper::kNoticeScene);
    ASSERT_NE(notice, nullptr);
    for (const std::string& path : bound) EXPECT_NE(notice->transform()->Find(path), nullptr) << path;
    EXPECT_NE(notice->MainCanvas(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "the template builds whole";
}
