#pragma once
#include "framework/PlatformFixture.h"

#include "engine/assets/BuiltinResources.h"
#include "engine/storage/Files.h"

#include <filesystem>
#include <string>

namespace spider::testing {

// Packs built from texts, built-in resources in a folder of the test's own,
// and a data folder and a shipped-files folder; all gone after the test.
class AssetFixture : public PlatformFixture {
protected:
    engine::ApplicationFacts Facts() override {
        engine::ApplicationFacts facts;
        facts.persistentDataPath = data / "data";
        facts.streamingAssetsPath = data / "shipped";
        return facts;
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
};

}  // namespace spider::testing
