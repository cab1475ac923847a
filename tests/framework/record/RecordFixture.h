#pragma once
#include "framework/GameData.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/platform/Application.h"
#include "engine/platform/Platform.h"
#include "engine/storage/KeyValueStore.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace spider::test {

// Stored settings on a temporary folder, installed as the platform's, with no
// player record held, the wall clock standing at 2024-03-05 13:05 and the
// application's version "2.5.0".
class RecordFixture : public ::testing::Test {
protected:
    static constexpr const char* kKey = GameData::string_game_data;
    static constexpr const char* kSideKey = "vospel__game_data.corrupt-1";

    RecordFixture();
    ~RecordFixture() override;

    engine::KeyValueStore& Store() { return platform_->settings(); }
    // A new run: the stored settings written and read back from their file,
    // no record held.
    void Restart();
    // The record's JSON as FlushData would store it.
    void StoreJson(const std::string& json);

    TempFolder folder;
    engine::ManualWallClock clock{engine::DateTime(2024, 3, 5, 13, 5, 0)};
    engine::ScopedWallClock useClock{clock};
    engine::LogCapture log;

private:
    void Open();

    engine::ApplicationFacts previousFacts_;
    std::unique_ptr<engine::Platform> platform_;
};

// Gives every field of a record a value other than its default: lists get two
// filled entries, dates a leap day, texts a name with a non-ASCII letter.
void FillEveryField(GameData& record);

}  // namespace spider::test
