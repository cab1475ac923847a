#pragma once
#include "framework/GameData.h"
#include "framework/MyStackHelper.h"
#include "framework/MySystemHelper.h"
#include "support/TempFolder.h"
#include "support/WorldFixture.h"

#include "engine/assets/AssetPack.h"
#include "engine/assets/PackRegistry.h"
#include "engine/assets/PackWriter.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"

#include <map>
#include <memory>
#include <string>

namespace spider::testing {

// What the game's services stand on, fresh for each test: a World on the
// manual clock, scripted platform services over a data folder of its own,
// the device's clock standing at a set local time (no zone offset), a game
// clock started from it, a fresh player record and no packs.
class GameServiceFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::PackRegistry::Global().Clear();
        engine::MainThreadQueue::Global().Clear();
        engine::ApplicationFacts facts;
        facts.persistentDataPath = data.Path();
        facts.productName = "Spider";
        facts.identifier = "com.example.spider";
        facts.version = "1.0.0";
        engine::Application::Configure(facts);
        platform = MakePlatform();
        engine::Platform::SetCurrent(platform.get());
        SetToday(engine::DateTime(2024, 3, 10, 9, 0, 0));
        GameData::Unload();
        MyStackHelper::ClearStack();
    }
    void TearDown() override {
        MyStackHelper::ClearStack();
        GameData::Unload();
        WorldFixture::TearDown();
        engine::MainThreadQueue::Global().Clear();
        engine::Platform::SetCurrent(nullptr);
        engine::Application::Reset();
        engine::PackRegistry::Global().Clear();
        MySystemHelper::Restart();
    }

    // The device's clock moves there and the game clock starts afresh from it.
    void SetToday(const engine::DateTime& local) {
        device.SetLocal(local);
        MySystemHelper::Restart();
        MySystemHelper::Now();
    }
    // Runs what the platform's services posted for the main thread.
    void DrainPosts() { engine::MainThreadQueue::Global().Drain(); }

    void LoadPack(const std::string& name, const std::map<std::string, std::string>& entries) {
        engine::PackWriter writer;
        for (const auto& [path, text] : entries) writer.Add(path, text);
        auto bytes = writer.Build();
        ASSERT_TRUE(bytes);
        ASSERT_TRUE(engine::PackRegistry::Global().Add(engine::AssetPack::LoadFromMemory(*bytes, name)));
    }

    GameData& Record() { return GameData::Get(); }

    // The services the test runs on; scripted ones with settings in memory.
    virtual std::unique_ptr<engine::Platform> MakePlatform() { return engine::Platform::CreateScripted(); }

    spider::test::TempFolder data;
    std::unique_ptr<engine::Platform> platform;
    engine::ManualWallClock device;
    engine::ScopedWallClock useDevice{device};
};

}  // namespace spider::testing
