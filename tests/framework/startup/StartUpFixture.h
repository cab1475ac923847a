#pragma once
#include "app/FirstScene.h"
#include "support/TempFolder.h"

#include "engine/assets/BuiltinResources.h"
#include "engine/assets/PackRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/platform/window/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/UiTemplateTypes.h"
#include "framework/FrameworkComponents.h"
#include "framework/GameData.h"
#include "framework/MyStackHelper.h"
#include "framework/MySystemHelper.h"
#include "framework/StreamAssetHelper.h"
#include "menus/MenuComponents.h"
#include "progression/ProgressionComponents.h"
#include "services/AppOpenAdManager.h"
#include "table/SolutionHelper.h"
#include "table/TableComponents.h"
#include "themes/ThemeData.h"
#include "ui_kit/LocalizationComponents.h"
#include "ui_kit/LocalizationHelper.h"
#include "ui_kit/UiKitComponents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace spider::testing {

// The game as the program starts it, from its first scene, on the build's
// shipped packs (or a copy of the test's choosing), the scripted platform
// services over a data folder of the test's own and the device's clock
// standing at a set local time; the World stepped by hand.
class StartUpFixture : public ::testing::Test {
protected:
    virtual std::string ShippedFolder() { return SPIDER_BINARY_DIR; }
    virtual std::string ResourcesFolder() { return SPIDER_BINARY_DIR "/Resources"; }

    void SetUp() override {
        engine::Random::Global().Seed(12345);
        engine::RegisterUiComponents();
        Tarnwick::UI::UIs::RegisterUiKitComponents();
        Tarnwick::Helpers::RegisterFrameworkComponents();
        Tarnwick::Localization::RegisterLocalizationComponents();
        RegisterTableComponents();
        RegisterProgressionComponents();
        RegisterMenuComponents();
        Reset();
        engine::ApplicationFacts facts;
        facts.persistentDataPath = data.Path();
        facts.streamingAssetsPath = ShippedFolder();
        facts.version = "1.0.0";
        engine::Application::Configure(facts);
        platform->SetResources(std::make_unique<engine::BuiltinResources>(ResourcesFolder()));
        engine::Platform::SetCurrent(platform.get());
        engine::Screen::SetSize(1080, 1920);
        // After the build's development date, which floors the game clock.
        device.SetLocal(engine::DateTime(2026, 3, 10, 9, 0, 0));
        world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        AppOpenAdManager::Instance().Destory();
        world.reset();
        Reset();
        engine::Screen::SetSize(540, 960);
        engine::Platform::SetCurrent(nullptr);
        engine::Application::Reset();
    }
    static void Reset() {
        engine::PackRegistry::Global().Clear();
        engine::MainThreadQueue::Global().Clear();
        Tarnwick::Helpers::StreamAssetHelper::Dispose();
        Tarnwick::Localization::LocalizationHelper::Clear();
        GameData::Unload();
        Spider::ThemeData::Unload();
        SolutionHelper::daily_solitaire_datas.reset();
        MyStackHelper::ClearStack();
        MySystemHelper::Restart();
        engine::Time::setTimeScale(1);
    }

    // The splash, as the program runs it before its first frame.
    void RunSplash() { ASSERT_TRUE(spider::app::RunFirstScene(*world)) << "content not built in " SPIDER_BINARY_DIR; }
    // One frame of `dt`; what other threads posted runs first, as in the game's loop.
    void Step(double dt = 0.01) {
        engine::MainThreadQueue::Global().Drain(engine::Time::timeAsDouble());
        world->Step(dt);
    }
    double Now() const { return engine::Time::timeAsDouble(); }

    engine::LogCapture log;
    spider::test::TempFolder data;
    std::unique_ptr<engine::Platform> platform = engine::Platform::CreateScripted();
    engine::ManualWallClock device;
    engine::ScopedWallClock useDevice{device};
    std::unique_ptr<engine::World> world;
};

}  // namespace spider::testing
