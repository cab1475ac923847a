/*
 * Checks that the orientation manager is found or made on demand and stays in portrait when the
 * screen turns. Get is the way in: it returns a live manager if the world has one, and otherwise
 * makes one on an object of its own.
 */
#include "engine/platform/window/Screen.h"
#include "engine/scene/GameObject.h"
#include "support/WorldFixture.h"
#include "ui_kit/ScreenOrientationManager.h"

using Tarnwick::ScreenOrientations::ScreenOrientationManager;
using Tarnwick::ScreenOrientations::TarnwickOrientation;

namespace {

class OrientationTest : public spider::testing::WorldFixture {
protected:
    void TearDown() override {
        WorldFixture::TearDown();
        engine::Screen::SetSize(540, 960);
    }
};

}  // namespace

TEST_F(OrientationTest, TheManagerIsMadeOnceAndStaysLockedInPortrait) {
    ScreenOrientationManager* manager = ScreenOrientationManager::Get();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name(), "Screen Origion Manager");
    EXPECT_EQ(ScreenOrientationManager::Get(), manager);

    int changes = 0;
    manager->orientationChange.Add([&](TarnwickOrientation) { ++changes; });
    // Asking for the lock to be lifted has no effect: IsLockScreen is still true below.
    manager->LockScreen(false);
    engine::Screen::SetSize(1920, 1080);
    // Called directly, so the check runs on the landscape size without waiting for the clock.
    manager->UpdateRepeating();
    EXPECT_TRUE(manager->IsLockScreen);
    EXPECT_EQ(manager->tarnwickOrientation, TarnwickOrientation::Portrait);
    EXPECT_EQ(changes, 0);
}

TEST_F(OrientationTest, AManagerAmongTheLiveObjectsIsTheOneUsed) {
    auto* own = engine::GameObject::Create("scene root")->AddComponent<ScreenOrientationManager>();
    EXPECT_EQ(ScreenOrientationManager::Get(), own);
    engine::Object::Destroy(own->gameObject());
    // The destroyed manager has to be gone before Get is asked again; the name below then tells
    // the new one from "scene root".
    Step();
    ScreenOrientationManager* made = ScreenOrientationManager::Get();
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "Screen Origion Manager");
}
