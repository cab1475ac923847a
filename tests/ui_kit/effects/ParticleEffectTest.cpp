/*
 * Checks particle effects made from templates by name: where they are placed, the order they draw
 * at, and when they remove themselves. The fixture writes small templates into a pack of its own,
 * Instantiate finds them there, and StepTo runs the clock to either side of the moment an effect
 * should vanish. A handle stands in for the raw pointer wherever the object may be destroyed
 * during the test.
 */
#include "EffectFixture.h"

#include "engine/scene/Transform.h"
#include "engine/ui/canvas/Canvas.h"
#include "ui_kit/ParticleSystemHelper.h"

using Tarnwick::Helpers::ParticleSystemHelper;

namespace {

// Builds the template as JSON text, with `systems` pasted into the children array. Several systems
// have to be joined by commas by the caller.
std::string Effect(const std::string& name, const std::string& systems) {
    return R"({"name":")" + name + R"(","rectTransform":{"anchoredPosition":[5,6]},"children":[)" + systems + "]}";
}
// std::to_string writes 2.5f as 2.500000, which is a valid JSON number.
std::string System(const std::string& name, float duration, bool loop) {
    return R"({"name":")" + name + R"(","rectTransform":{},"components":[{"type":"ParticleSystem","duration":)" +
           std::to_string(duration) + R"(,"loop":)" + (loop ? "true" : "false") + "}]}";
}

class ParticleEffectTest : public spider::testing::EffectFixture {
protected:
    void SetUp() override {
        EffectFixture::SetUp();
        // Added after the base SetUp, which clears the registry. The ribbons hold two systems of
        // unequal length, so the tests can tell the longest from the first.
        AddPack("effects.assetbundle",
                {{"effects/test_ribbons.prefab", Effect("test_ribbons", System("a", 1.0f, false) + "," + System("b", 2.5f, false))},
                 {"effects/glow.prefab", Effect("glow", System("a", 1.0f, true))}});
        parent = engine::GameObject::CreateUI("popup")->transform();
    }
    engine::Transform* parent = nullptr;
};

}  // namespace

TEST_F(ParticleEffectTest, AnEffectDrawsAtItsOrderAndGoesOnceItHasPlayed) {
    engine::GameObject* effect = ParticleSystemHelper::Instantiate("test_ribbons.prefab", parent, 301);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->transform()->parent(), parent);
    EXPECT_EQ(effect->rectTransform()->anchoredPosition(), (engine::Vector2{5, 6})) << "the template's placement";
    // The order is applied to each system through a canvas on that system's own object.
    for (const char* system : {"a", "b"}) {
        auto* canvas = effect->transform()->Find(system)->gameObject()->GetComponent<engine::Canvas>();
        ASSERT_NE(canvas, nullptr) << system;
        EXPECT_TRUE(canvas->overrideSorting());
        EXPECT_EQ(canvas->sortingOrder(), 301);
    }
    engine::Handle<engine::GameObject> held(effect);
    // Removal is due at 2.5 + 0.5 = 3.0 s, so the checks sit one 0.1 s frame to either side of it.
    StepTo(2.9);
    EXPECT_TRUE(held.get()) << "the longest lasts 2.5 s, then 0.5 s more";
    StepTo(3.1);
    EXPECT_FALSE(held.get());
}

TEST_F(ParticleEffectTest, ALoopingEffectStays) {
    engine::Handle<engine::GameObject> held(ParticleSystemHelper::Instantiate("glow", parent, 5));
    ASSERT_TRUE(held.get());
    // The system's duration is 1 s, so a looping flag that was ignored would have removed the
    // effect long before 10 s.
    StepTo(10);
    EXPECT_TRUE(held.get());
}

TEST_F(ParticleEffectTest, AnEmptyNameGivesNoneQuietlyAndAnUnknownOneLogs) {
    EXPECT_EQ(ParticleSystemHelper::Instantiate("", parent, 5), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    // The three calls cover the overloads taking a parent, a world position, and both.
    EXPECT_EQ(ParticleSystemHelper::Instantiate("puzzle_effect.prefab", parent, 5), nullptr);
    EXPECT_EQ(ParticleSystemHelper::Instantiate("puzzle_effect.prefab", engine::Vector3{1, 2, 0}, 5), nullptr);
    EXPECT_EQ(ParticleSystemHelper::Instantiate("puzzle_effect.prefab", parent, engine::Vector3{1, 2, 0}, 5), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no template named 'puzzle_effect.prefab'"));
}

TEST_F(ParticleEffectTest, TheWorldPositionFormsPlaceTheEffectThere) {
    // The parent is moved off the origin so that world and local positions differ: (1, 2, 0) taken
    // as local would land at (4, 5, 0).
    parent->SetPosition({3, 3, 0});
    engine::GameObject* atRoot = ParticleSystemHelper::Instantiate("glow", engine::Vector3{1, 2, 0}, 5);
    ASSERT_NE(atRoot, nullptr);
    EXPECT_EQ(atRoot->transform()->parent(), nullptr);
    EXPECT_EQ(atRoot->transform()->position(), (engine::Vector3{1, 2, 0}));
    engine::GameObject* under = ParticleSystemHelper::Instantiate("glow", parent, engine::Vector3{1, 2, 0}, 5);
    ASSERT_NE(under, nullptr);
    EXPECT_EQ(under->transform()->parent(), parent);
    EXPECT_EQ(under->transform()->position(), (engine::Vector3{1, 2, 0}));
}
