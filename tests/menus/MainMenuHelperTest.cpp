/*
 * Checks how the main menu strip's steps behave in MyStackHelper's queue. Each test appends the
 * view and removal steps with a recording step behind each, then starts the queue with one
 * UpdateStack call. The recorded names show how far the queue has got, and Menu() shows whether
 * the strip exists. One test leaves the template out; the other loads it and advances time in
 * small steps.
 */
#include "menus/MainMenuHelper.h"
#include "support/GameServiceFixture.h"

#include "framework/MyStackHelper.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UiTemplateTypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MainMenuHelperTest : public spider::testing::GameServiceFixture {
protected:
    void SetUp() override {
        engine::RegisterUiComponents();
        GameServiceFixture::SetUp();
        parent = engine::GameObject::Create("safe_area");
        parent->AddComponent<engine::RectTransform>();
    }
    void Then(const char* what) {
        // Returning false lets the queue go on to the next step within the same update. The lambda
        // keeps the bare pointer, so the text must outlive the queued step, as string literals do.
        MyStackHelper::AppendStack([this, what] {
            ran.push_back(what);
            return false;
        });
    }

    engine::GameObject* parent = nullptr;
    std::vector<std::string> ran;
};

TEST_F(MainMenuHelperTest, WithoutItsTemplateTheStripStepsLetTheQueueGoOn) {
    MainMenuHelper::AppendViewMenu(parent->transform());
    Then("after view");
    MainMenuHelper::AppendDestoryMenu();
    Then("after removal");
    MyStackHelper::UpdateStack();
    EXPECT_EQ(ran, (std::vector<std::string>{"after view", "after removal"}));
    EXPECT_FALSE(MainMenuHelper::Menu());
}

TEST_F(MainMenuHelperTest, TheQueueWaitsForTheStripToSlideInAndOut) {
    LoadPack("common.assetbundle", {{"main_menu_ui.prefab", R"({"name": "main_menu_ui", "rectTransform": {}})"}});
    MainMenuHelper::AppendViewMenu(parent->transform());
    Then("in");
    MainMenuHelper::AppendDestoryMenu();
    Then("out");
    MyStackHelper::UpdateStack();
    ASSERT_TRUE(MainMenuHelper::Menu());
    EXPECT_EQ(MainMenuHelper::Menu()->transform()->parent(), parent->transform());
    struct Instant {
        double dt;
        std::vector<std::string> ran;
        bool strip;
    };
    // Each dt is added to the time before it, so the checks fall at 0.2, 0.3, 0.5 and 0.6 s. The
    // slide in ends after 0.2 and by 0.3 s, which runs "in" and starts the removal; the strip must
    // still exist at 0.5 s and be gone by 0.6 s.
    const std::vector<Instant> timeline = {
        {0.2, {}, true}, {0.1, {"in"}, true}, {0.2, {"in"}, true}, {0.1, {"in", "out"}, false}};
    double t = 0;
    for (const Instant& at : timeline) {
        Step(at.dt);
        t += at.dt;
        EXPECT_EQ(ran, at.ran) << "at " << t << " s";
        EXPECT_EQ(static_cast<bool>(MainMenuHelper::Menu()), at.strip) << "at " << t << " s";
    }
}

}  // namespace
