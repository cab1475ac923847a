#pragma once
#include "engine/assets/AssetPack.h"
#include "engine/assets/PackRegistry.h"
#include "engine/assets/PackWriter.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/storage/KeyValueStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace spider::testing {

// Scripted stored settings, a persistent data folder of its own, and packs
// loaded from texts; all gone after the test.
class ConfigFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PackRegistry::Global().Clear();
        engine::ApplicationFacts facts;
        facts.persistentDataPath = data.Path();
        engine::Application::Configure(facts);
        engine::Platform::SetCurrent(platform.get());
    }
    void TearDown() override {
        engine::Platform::SetCurrent(nullptr);
        engine::Application::Reset();
        engine::PackRegistry::Global().Clear();
    }

    void LoadPack(const std::string& name, const std::map<std::string, std::string>& entries) {
        engine::PackWriter writer;
        for (const auto& [path, text] : entries) writer.Add(path, text);
        auto bytes = writer.Build();
        ASSERT_TRUE(bytes);
        ASSERT_TRUE(engine::PackRegistry::Global().Add(engine::AssetPack::LoadFromMemory(*bytes, name)));
    }
    engine::KeyValueStore& Settings() { return platform->settings(); }

    engine::LogCapture log;
    spider::test::TempFolder data;
    std::unique_ptr<engine::Platform> platform = engine::Platform::CreateScripted();
};

}  // namespace spider::testing
