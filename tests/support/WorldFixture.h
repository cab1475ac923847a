#pragma once
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <memory>

namespace spider::testing {

// A fresh World per test, stepped by hand; logs are captured, not printed.
class WorldFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Random::Global().Seed(12345);
        world = std::make_unique<engine::World>();
    }
    void TearDown() override { world.reset(); }

    void Step(double dt = 1.0 / 60.0, int frames = 1) {
        for (int i = 0; i < frames; ++i) world->Step(dt);
    }

    engine::LogCapture log;
    std::unique_ptr<engine::World> world;
};

}  // namespace spider::testing
