#pragma once
#include "engine/assets/AssetPack.h"
#include "engine/assets/BuiltinResources.h"
#include "engine/assets/PackRegistry.h"
#include "engine/assets/PackWriter.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Files.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace spider::testing {

// Packs built from texts, built-in resources in a folder of the test's own,
// and a data folder and a shipped-files folder; all gone after the test.
class AssetFixture : public ::testing::Test {
protected:
    using Entries = std::map<std::string, std::string>;

    void SetUp() override {
        engine::PackRegistry::Global().Clear();
        engine::ApplicationFacts facts;
        facts.persistentDataPath = data / "data";
        facts.streamingAssetsPath = data / "shipped";
        engine::Application::Configure(facts);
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
    // A pack file below the pack root of `folder` ("data" or "shipped").
    void WritePack(const std::string& folder, const std::string& name, const Entries& entries) {
        Write(folder + "/Vospel-GooglePlay/" + name, Pack(entries));
    }
    void Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
        const std::string path = data / relative;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        ASSERT_TRUE(engine::Files::ReplaceWhole(path, bytes));
    }
    void UseResources(const Entries& files) {
        const std::string root = data / "Resources";
        std::filesystem::create_directories(root);
        for (const auto& [path, text] : files) Write("Resources/" + path, std::vector<std::uint8_t>(text.begin(), text.end()));
        platform->SetResources(std::make_unique<engine::BuiltinResources>(root));
    }

    engine::LogCapture log;
    spider::test::TempFolder data;
    std::unique_ptr<engine::Platform> platform = engine::Platform::CreateScripted();
};

}  // namespace spider::testing
