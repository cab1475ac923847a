/*
 * Follows scene objects through ObjectsHelper's pool: CreateObject first hands out a parked
 * instance of the asked name and otherwise builds one from the template of that path, while
 * DestroyObject deactivates an instance and parks it under the pool's own root object. The fixture
 * puts a pack with one card template into the global registry for each test. Several tests call
 * Step() because destroyed objects are gone only once a frame has passed.
 */
#include "framework/ObjectsHelper.h"

#include "engine/assets/AssetPack.h"
#include "engine/assets/PackRegistry.h"
#include "engine/assets/PackWriter.h"
#include "engine/scene/Transform.h"
#include "support/WorldFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Transform;
using Tarnwick::Helpers::ObjectsHelper;

constexpr const char* kPack = "pool_test.assetbundle";
// A template path with slashes: the instance's name, and its key in the pool.
constexpr const char* kCard = "Assets/Builds/cards/card.prefab";

// A component the card template does not carry, for the test of a pool of another kind.
class Probe final : public engine::Component {};

class ObjectsHelperTest : public spider::testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        engine::PackWriter w;
        w.Add(kCard, std::string(R"({"name": "card", "transform": {"localPosition": [1, 2, 3]},
                                     "children": [{"name": "face"}]})"));
        auto pack = engine::AssetPack::LoadFromMemory(*w.Build(), kPack);
        ASSERT_TRUE(pack);
        ASSERT_TRUE(engine::PackRegistry::Global().Add(pack));
    }
    void TearDown() override {
        // The registry is global and outlives the test's world, so the pack has to come out again
        // before the next SetUp adds one of the same name.
        engine::PackRegistry::Global().Remove(kPack);
        WorldFixture::TearDown();
    }

    // Looked up at each call and not kept, because the pool belongs to the current world and one
    // test replaces that world.
    static ObjectsHelper<Transform>& Pool() { return *ObjectsHelper<Transform>::Get(); }

    // The root of that exact name: names hold '/', so this is no path lookup.
    Transform* Root(std::string_view name) const {
        for (Transform* root : world->RootTransforms())
            if (root->gameObject()->name() == name) return root;
        return nullptr;
    }
};

TEST_F(ObjectsHelperTest, ANewInstanceComesFromTheTemplateNamedAfterItsPath) {
    Transform* card = Pool().CreateObject(kCard);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->gameObject()->name(), kCard);
    EXPECT_EQ(card->parent(), nullptr);
    EXPECT_TRUE(card->gameObject()->activeInHierarchy());
    EXPECT_NE(card->FindChild("face"), nullptr);
    // The position is the template's own localPosition, so building an instance does not reset its
    // transform.
    EXPECT_EQ(card->localPosition(), (engine::Vector3{1, 2, 3}));

    EXPECT_EQ(Pool().CreateObject("no_such_card.prefab"), nullptr);
    EXPECT_TRUE(log.Contains("no_such_card.prefab"));
}

TEST_F(ObjectsHelperTest, ParkingTwiceKeepsOneEntryAndTakingGivesItBackActive) {
    Transform* card = Pool().CreateObject(kCard);
    ASSERT_NE(card, nullptr);
    card->SetLocalPosition({10, 20, 0});
    Pool().DestroyObject(card);
    Pool().DestroyObject(card);
    // The second DestroyObject finds the card already parked. A second entry would let two later
    // callers receive the same object.
    EXPECT_EQ(Pool().ParkedCount(kCard), 1u);

    Transform* pool = Root("ObjectsHelper/Transform");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(card->parent(), pool);
    EXPECT_EQ(pool->FindChild(kCard), card);
    EXPECT_FALSE(card->gameObject()->activeSelf());
    EXPECT_EQ(card->localPosition(), (engine::Vector3{10, 20, 0}));  // local placement kept, not world

    EXPECT_EQ(Pool().CreateObject(kCard), card);
    EXPECT_TRUE(card->gameObject()->activeSelf());
    EXPECT_EQ(Pool().ParkedCount(kCard), 0u);
    // The pool is empty again, so this call has to build a new instance from the template.
    Transform* second = Pool().CreateObject(kCard);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, card);
}

TEST_F(ObjectsHelperTest, ViewsParkedByNameAreTakenBackByName) {
    // As the start-up parks the card views: instances renamed, not named after a template.
    std::vector<Transform*> views;
    for (int i = 0; i < 104; ++i) {
        Transform* view = Pool().CreateObject(kCard);
        ASSERT_NE(view, nullptr);
        view->gameObject()->SetName("V_Poker_" + std::to_string(i));
        views.push_back(view);
    }
    for (Transform* view : views) Pool().DestroyObject(view);
    Step();
    // The parked views have to outlive the scene, so the pool's root object must not be unloaded
    // with it.
    world->UnloadScene();
    Step();
    // Taking them in the reverse of the parking order shows that the name decides, not the place
    // in the pool.
    for (int i = 103; i >= 0; --i)
        EXPECT_EQ(Pool().CreateObject("V_Poker_" + std::to_string(i)), views[static_cast<std::size_t>(i)]) << i;
    // The pool has no other source for them.
    EXPECT_EQ(Pool().CreateObject("V_Poker_7"), nullptr);
}

TEST_F(ObjectsHelperTest, AParkedInstanceDestroyedElsewhereIsNotHandedOut) {
    Transform* card = Pool().CreateObject(kCard);
    Pool().DestroyObject(card);
    // Destroy takes effect later, so for the rest of this frame the card still exists and its name
    // is still known to the pool; the pool has to notice that it is on its way out.
    engine::Object::Destroy(card->gameObject());
    Transform* fresh = Pool().CreateObject(kCard);  // still this frame: the old one is on its way out
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, card);
    EXPECT_TRUE(fresh->gameObject()->activeSelf());
}

TEST_F(ObjectsHelperTest, ClearAllDestroysWhatIsParked) {
    Transform* card = Pool().CreateObject(kCard);
    // The handle turns false once its object is gone, which a raw pointer could not tell.
    const engine::Handle<GameObject> parked(card->gameObject());
    Pool().DestroyObject(card);
    Pool().ClearAll();
    EXPECT_EQ(Pool().ParkedCount(kCard), 0u);
    Step();
    EXPECT_FALSE(parked);
    // ClearAll empties the pool but keeps the pool object, which goes on serving new requests.
    EXPECT_NE(Root("ObjectsHelper/Transform"), nullptr);
    Transform* fresh = Pool().CreateObject(kCard);
    ASSERT_NE(fresh, nullptr);
}

TEST_F(ObjectsHelperTest, EachWorldGetsItsOwnPoolObject) {
    Pool().DestroyObject(Pool().CreateObject(kCard));
    ASSERT_EQ(Pool().ParkedCount(kCard), 1u);
    // The old world goes first. Assigning the new one directly would build it while the old one
    // still existed.
    world.reset();
    world = std::make_unique<engine::World>();
    EXPECT_EQ(Pool().ParkedCount(kCard), 0u);
    Pool().DestroyObject(Pool().CreateObject(kCard));
    EXPECT_NE(Root("ObjectsHelper/Transform"), nullptr);
    EXPECT_EQ(Pool().ParkedCount(kCard), 1u);
}

TEST_F(ObjectsHelperTest, APoolOfAnotherKindRefusesTemplatesWithoutIt) {
    auto& probes = *ObjectsHelper<Probe>::Get();
    EXPECT_EQ(probes.PoolObject()->name(), "ObjectsHelper/Probe");
    // The card is built from the template before it turns out to have no Probe, so a refused
    // request must also get rid of the instance it made.
    EXPECT_EQ(probes.CreateObject(kCard), nullptr);
    Step();
    EXPECT_EQ(Root(kCard), nullptr);  // the instance without a Probe went again
    // No template is needed here: a hand-made object with the right component can be parked and is
    // found again by its name.
    GameObject* holder = GameObject::Create("V_Probe_0");
    Probe* probe = holder->AddComponent<Probe>();
    probes.DestroyObject(probe);
    EXPECT_EQ(probes.CreateObject("V_Probe_0"), probe);
}

}  // namespace
