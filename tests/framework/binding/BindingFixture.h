/*
 * Creates one world per test on top of the platform that the base fixture sets up, and destroys it
 * before that platform goes. Time moves only when a test calls Step, so results depend on the
 * steps given and not on real time. The static helpers build the node trees that the tests bind,
 * tween or measure.
 */
#pragma once
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/World.h"
#include "framework/PlatformFixture.h"

#include <memory>
#include <string>

namespace spider::testing {

// A World stepped by hand on a scripted platform whose packs come from texts.
class BindingFixture : public PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        // A fixed seed gives each test the same random sequence, whichever tests ran before.
        engine::Random::Global().Seed(12345);
        world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        world.reset();
        PlatformFixture::TearDown();
    }
    void Step(double dt) { world->Step(dt); }

    static engine::Transform* Child(engine::Transform* parent, const std::string& name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->transform()->SetParent(parent, false);
        return go->transform();
    }
    static engine::RectTransform* UiChild(engine::Transform* parent, const std::string& name) {
        engine::GameObject* go = engine::GameObject::CreateUI(name);
        // With a null parent the node stays a root.
        if (parent) go->transform()->SetParent(parent, false);
        return go->rectTransform();
    }

    std::unique_ptr<engine::World> world;
};

}  // namespace spider::testing
