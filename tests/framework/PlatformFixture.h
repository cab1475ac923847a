#pragma once
#include "engine/assets/AssetPack.h"
#include "engine/assets/PackRegistry.h"
#include "engine/assets/PackWriter.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace spider::testing {

// A scripted platform installed for the test, application facts of the
// test's choosing, and packs built from texts; all gone after the test.
class PlatformFixture : public ::testing::Test {
protected:
    using Entries = std::map<std::string, std::string>;

    // The facts the test runs under; by default a data folder of its own.
    virtual engine::ApplicationFacts Facts() {
        engine::ApplicationFacts facts;
        facts.persistentDataPath = data.Path();
        return facts;
    }
    void SetUp() override {
        engine::PackRegistry::Global().Clear();
        engine::Application::Configure(Facts());
        engine::Platform::SetCurrent(platform.get());
    }
    void TearDown() override {
        engine::Platform::SetCurrent(nullptr);
        engine::Application::Reset();
        engine::PackRegistry::Global().Clear();
    }

    static std::vector<std::uint8_t> Pack(const Entries& entries) {
        engine::PackWriter writer;
        for (const auto& [path, text] : entries) writer.Add(path, text);
        auto bytes = writer.Build();
        EXPECT_TRUE(bytes);
        return bytes ? *bytes : std::vector<std::uint8_t>{};
    }
    void LoadPack(const std::string& name, const Entries& entries) {
        ASSERT_TRUE(engine::PackRegistry::Global().Add(engine::AssetPack::LoadFromMemory(Pack(entries), name)));
    }

    engine::LogCapture log;
    spider::test::TempFolder data;
    std::unique_ptr<engine::Platform> platform = engine::Platform::CreateScripted();
};

}  // namespace spider::testing
