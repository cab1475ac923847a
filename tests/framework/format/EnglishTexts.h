#pragma once
// The shipped English string table as the one the formatters read, and the
// invariant culture, for one test; both are put back afterwards.
#include "engine/assets/AssetPack.h"
#include "engine/assets/PackRegistry.h"
#include "engine/assets/PackWriter.h"
#include "engine/core/Culture.h"
#include "ui_kit/LocalizationHelper.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace spider::testing {

class EnglishTexts : public ::testing::Test {
protected:
    void SetUp() override {
        before_ = engine::Culture::Current();
        std::ifstream in(SPIDER_SOURCE_DIR "/content/packs/local/assets/builds/local/normal_regions/English.json");
        const std::string table{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        engine::PackWriter writer;
        writer.Add("assets/builds/local/normal_regions/English.json", table);
        auto bytes = writer.Build();
        ASSERT_TRUE(bytes);
        engine::PackRegistry::Global().Clear();
        ASSERT_TRUE(engine::PackRegistry::Global().Add(engine::AssetPack::LoadFromMemory(*bytes, "local.assetbundle")));
        Tarnwick::Localization::LocalizationHelper::Clear();
        // Reading the table sets its culture; the formatters are checked in the invariant one.
        ASSERT_TRUE(Tarnwick::Localization::LocalizationHelper::Get()->ContainsKey("numbers_minute"));
        engine::Culture::SetCurrent(engine::Culture::Invariant());
    }
    void TearDown() override {
        DropTable();
        engine::Culture::SetCurrent(before_);
    }

    // No string table from here on: every text shows its key.
    void DropTable() {
        engine::PackRegistry::Global().Clear();
        Tarnwick::Localization::LocalizationHelper::Clear();
    }

private:
    engine::Culture before_;
};

}  // namespace spider::testing
