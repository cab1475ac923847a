#pragma once
#include "engine/assets/AssetPack.h"
#include "engine/assets/PackRegistry.h"
#include "engine/assets/PackWriter.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "framework/MySystemHelper.h"
#include "support/WorldFixture.h"

#include <map>
#include <string>
#include <vector>

namespace spider::testing {

// Loads a pack made of `entries` (path -> text), as the game loads one.
inline void LoadPack(const std::string& name, const std::map<std::string, std::string>& entries) {
    engine::PackWriter writer;
    for (const auto& [path, text] : entries) writer.Add(path, text);
    auto bytes = writer.Build();
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(engine::PackRegistry::Global().Add(engine::AssetPack::LoadFromMemory(*bytes, name)));
}

// A World on the manual clock, the device's wall clock standing still at a
// set time two hours ahead of UTC, a game clock started afresh, no packs,
// and a trace of what ran, tagged with the frame.
class ClockFixture : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::PackRegistry::Global().Clear();
        MySystemHelper::Restart();
        device.SetFixedOffset(engine::TimeSpan(2, 0, 0));
        device.SetLocal(engine::DateTime(2024, 3, 10, 23, 59, 0));
    }
    void TearDown() override {
        WorldFixture::TearDown();
        MySystemHelper::Restart();
        engine::PackRegistry::Global().Clear();
    }

    std::function<void()> Mark(std::string what) {
        return [this, what] { trace.push_back(what + "@" + std::to_string(engine::Time::frameCount())); };
    }

    engine::ManualWallClock device;
    engine::ScopedWallClock useDevice{device};
    std::vector<std::string> trace;
};

using Trace = std::vector<std::string>;

}  // namespace spider::testing
