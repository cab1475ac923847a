#include "engine/scene/GameObject.h"
#include "framework/SingletonBehaviour.h"
#include "support/WorldFixture.h"

using Tarnwick::Helpers::SingletonBehaviour;

namespace {

class Service : public SingletonBehaviour<Service> {};
// Found as the base's instance, as the application object is found as `Program`.
class DerivedService : public Service {};

namespace deep::inside {
class Named : public SingletonBehaviour<Named> {};
}  // namespace deep::inside

// Reaches for the instance while it is being made.
class EagerService : public SingletonBehaviour<EagerService> {
public:
    EagerService* seenInAwake = nullptr;
    void Awake() override { seenInAwake = Get(); }
};

class SingletonBehaviourTest : public spider::testing::WorldFixture {};

TEST_F(SingletonBehaviourTest, FindsAComponentOfADerivedTypeAlreadyInTheScene) {
    auto* derived = engine::GameObject::Create("application")->AddComponent<DerivedService>();
    const std::size_t objects = world->ObjectCount();
    EXPECT_EQ(Service::Get(), derived);
    EXPECT_EQ(Service::Get(), derived);
    EXPECT_EQ(world->ObjectCount(), objects);
}

TEST_F(SingletonBehaviourTest, MakesOneObjectNamedAfterTheTypeThatOutlivesSceneLoads) {
    deep::inside::Named* made = deep::inside::Named::Get();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->name(), "Named");
    EXPECT_TRUE(made->gameObject()->IsPersistent());
    EXPECT_EQ(deep::inside::Named::Get(), made);
    world->UnloadScene();
    Step();
    EXPECT_EQ(deep::inside::Named::Get(), made);
}

// Destroyed (or disposed), the instance is forgotten at once: Get makes a
// fresh object even before the old one is gone at the end of the frame.
TEST_F(SingletonBehaviourTest, AGoneInstanceIsReplacedByAFreshOne) {
    Service* first = Service::Get();
    engine::Object::Destroy(first->gameObject());
    Service* second = Service::Get();
    EXPECT_NE(second, first);
    Step();
    ASSERT_EQ(Service::Get(), second);
    second->Dispose();
    Service* third = Service::Get();
    EXPECT_NE(third, second);
    EXPECT_EQ(third->gameObject()->name(), "Service");
    Step();
    EXPECT_EQ(world->FindObjectsOfType<Service>().size(), 1u);
}

TEST_F(SingletonBehaviourTest, AnAwakeThatAsksForTheInstanceGetsTheOneBeingMade) {
    EagerService* made = EagerService::Get();
    EXPECT_EQ(made->seenInAwake, made);
    EXPECT_EQ(world->FindObjectsOfType<EagerService>().size(), 1u);
}

TEST_F(SingletonBehaviourTest, AnInactiveComponentIsNotTheInstance) {
    engine::GameObject* asleep = engine::GameObject::Create("asleep");
    auto* inactive = asleep->AddComponent<Service>();
    asleep->SetActive(false);
    Service* made = Service::Get();
    EXPECT_NE(made, inactive);
    EXPECT_EQ(made->gameObject()->name(), "Service");
}

}  // namespace
