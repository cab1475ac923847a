#pragma once
// The shipped English string table as the formatters' text source, and the
// invariant culture, for one test; both are put back afterwards.
#include "engine/core/Culture.h"
#include "framework/StringExtension.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace spider::testing {

class EnglishTexts : public ::testing::Test {
protected:
    void SetUp() override {
        before_ = engine::Culture::Current();
        engine::Culture::SetCurrent(engine::Culture::Invariant());
        std::ifstream in(SPIDER_SOURCE_DIR "/content/packs/local/assets/builds/local/normal_regions/English.json");
        const auto json = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(json.is_object());
        for (const auto& [key, value] : json.items())
            if (value.is_string()) texts_->emplace(key, value.get<std::string>());
        // The string table's rule: a missing key with no default shows the key.
        Tarnwick::Extensions::StringExtension::SetTextSource(
            [texts = texts_](std::string_view key, std::string_view fallback) -> std::string {
                if (key.empty()) return {};
                if (auto it = texts->find(std::string(key)); it != texts->end()) return it->second;
                return std::string(fallback.empty() ? key : fallback);
            });
    }
    void TearDown() override {
        Tarnwick::Extensions::StringExtension::SetTextSource(nullptr);
        engine::Culture::SetCurrent(before_);
    }

private:
    std::shared_ptr<std::map<std::string, std::string>> texts_ = std::make_shared<std::map<std::string, std::string>>();
    engine::Culture before_;
};

}  // namespace spider::testing
