#pragma once
#include "engine/assets/AssetPack.h"
#include "engine/assets/PackRegistry.h"
#include "engine/assets/PackWriter.h"
#include "engine/platform/Platform.h"
#include "engine/platform/phone/UrlOpener.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace spider::test {

// The one pack the lookups see while a test runs, and a scripted platform
// whose URL opener records what would have opened.
class StorePackTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PackRegistry::Global().Clear();
        engine::Platform::SetCurrent(platform_.get());
    }
    void TearDown() override {
        engine::Platform::SetCurrent(nullptr);
        engine::PackRegistry::Global().Clear();
    }

    // The shipped config pack of the build.
    static std::string ShippedConfigPack() {
        return std::string(SPIDER_BINARY_DIR) + "/Vospel-GooglePlay/config.assetbundle";
    }
    void UseShippedPack() {
        auto pack = engine::AssetPack::LoadFromFile(ShippedConfigPack());
        ASSERT_TRUE(pack) << ShippedConfigPack();
        engine::PackRegistry::Global().Add(pack);
    }
    // A pack of its own holding the link table `links`.
    void UseLinkTable(const std::string& links) {
        engine::PackWriter writer;
        writer.Add("Assets/Builds/config/GooglePlay.csv", links);
        auto bytes = writer.Build();
        ASSERT_TRUE(bytes);
        engine::PackRegistry::Global().Add(engine::AssetPack::LoadFromMemory(*bytes, "config.assetbundle"));
    }
    const std::vector<std::string>& Opened() {
        return dynamic_cast<engine::ScriptedUrlOpener&>(platform_->urlOpener()).opened;
    }

private:
    std::unique_ptr<engine::Platform> platform_ = engine::Platform::CreateScripted();
};

}  // namespace spider::test
