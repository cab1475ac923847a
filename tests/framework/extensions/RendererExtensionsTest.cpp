/*
 * Checks the helpers that act on canvas renderers: setting a sorting order, removing a particle
 * effect when it has played out, fading graphics and drawing out a line. Each test builds small
 * nodes under the fixture's canvas, calls a helper, moves the clock and reads the result back from
 * the components. StepTo takes an absolute time, not a delay, so a test that starts work later has
 * to add its own start time. A Handle is held where the object may be gone by the time it is
 * checked.
 */
#include "ExtensionFixture.h"

#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/LineRenderer.h"
#include "engine/ui/canvas/ParticleSystem.h"
#include "engine/ui/canvas/Text.h"
#include "framework/LineRendererExtensions.h"
#include "framework/ParticleSystemExtension.h"
#include "framework/SpriteRendererExtension.h"

using namespace engine;
using namespace Tarnwick::Extensions;

namespace {

class RendererExtensionsTest : public spider::testing::ExtensionFixture {
protected:
    // Returns the component rather than the node, so callers go through gameObject() when they
    // want to hide the system afterwards.
    ParticleSystem* System(GameObject* parent, const std::string& name, float duration, bool loop) {
        auto* ps = Node(parent, name, {10, 10})->gameObject()->AddComponent<ParticleSystem>();
        ps->SetDuration(duration);
        ps->SetLoop(loop);
        return ps;
    }
};

}  // namespace

// Each particle system and the line must end up with a Canvas of its own that overrides sorting,
// while the Text node must stay without one. The inactive node shows that the search does not stop
// at hidden objects.
TEST_F(RendererExtensionsTest, EveryRendererBelowGetsTheOrderHiddenOnesToo) {
    GameObject* effect = Node(canvas, "effect", {10, 10})->gameObject();
    System(effect, "sparks", 1, false);
    Node(effect, "trail", {10, 10})->gameObject()->AddComponent<LineRenderer>();
    System(effect, "hidden", 1, false)->gameObject()->SetActive(false);
    Node(effect, "label", {10, 10})->gameObject()->AddComponent<Text>();
    ParticleSystemExtension::UpdateSortingOrderLayer(effect->transform(), 412);
    for (const char* name : {"sparks", "trail", "hidden"}) {
        auto* own = effect->transform()->Find(name)->gameObject()->GetComponent<Canvas>();
        ASSERT_NE(own, nullptr) << name;
        EXPECT_TRUE(own->overrideSorting()) << name;
        EXPECT_EQ(own->sortingOrder(), 412) << name;
    }
    EXPECT_EQ(effect->transform()->Find("label")->gameObject()->GetComponent<Canvas>(), nullptr);
}

TEST_F(RendererExtensionsTest, AnEffectGoesHalfASecondAfterItsLongestActiveSystem) {
    struct Row {
        float durations[2];
        bool loops, secondHidden;
        double gone;  // 0: it stays
    };
    const Row rows[] = {
        {{1.0f, 2.5f}, false, false, 3.0},
        {{1.0f, 9.0f}, false, true, 1.5},  // a hidden system does not count
        {{1.0f, 2.5f}, true, false, 0},    // one loops: whoever made it removes it
    };
    for (const Row& row : rows) {
        GameObject* effect = Node(canvas, "effect", {10, 10})->gameObject();
        System(effect, "a", row.durations[0], false);
        System(effect, "b", row.durations[1], row.loops)->gameObject()->SetActive(!row.secondHidden);
        Handle<GameObject> held(effect);
        const double start = now;
        ParticleSystemExtension::DestoryParticleSystem(effect->transform());
        // The looping row is watched for 5 s, well past the 3.0 s its longest system would give
        // (2.5 + 0.5). The other rows bracket the expected moment by 0.1 s: for 3.0 the effect is
        // alive at 2.9 and gone at 3.1.
        const double end = row.gone > 0 ? row.gone : 5.0;
        StepTo(start + end - 0.1);
        EXPECT_TRUE(held.get()) << row.durations[1];
        StepTo(start + end + 0.1);
        EXPECT_EQ(held.get() == nullptr, row.gone > 0) << row.durations[1];
        if (held) Object::Destroy(held.get());
    }
    Handle<GameObject> bare(Node(canvas, "bare", {10, 10})->gameObject());
    ParticleSystemExtension::DestoryParticleSystem(bare->transform());
    StepTo(now + 5);
    EXPECT_TRUE(bare.get());  // nothing to play: nothing scheduled
}

TEST_F(RendererExtensionsTest, AGraphicFadeTakesEveryActiveGraphicTogether) {
    GameObject* panel = Node(canvas, "panel", {10, 10})->gameObject();
    Image* back = panel->AddComponent<Image>();
    Text* label = Node(panel, "label", {10, 10})->gameObject()->AddComponent<Text>();
    Image* hidden = Node(panel, "hidden", {10, 10})->gameObject()->AddComponent<Image>();
    hidden->gameObject()->SetActive(false);
    // Fades to alpha 0 over 1 s. At half time OutQuad gives 1 - 0.5 x 0.5 = 0.75, so an alpha that
    // began at 1 stands at 0.25.
    Sequence fade = SpriteRendererExtension::DOGraphicFade(panel->transform(), 0, 1);
    StepTo(0.5);  // OutQuad: three quarters of the way
    EXPECT_NEAR(back->color().a, 0.25f, 1e-4);
    EXPECT_NEAR(label->color().a, 0.25f, 1e-4);
    StepTo(1.0);
    EXPECT_FLOAT_EQ(back->color().a, 0);
    EXPECT_FLOAT_EQ(label->color().a, 0);
    EXPECT_FLOAT_EQ(hidden->color().a, 1);
    EXPECT_FALSE(fade.IsActive());
}

TEST_F(RendererExtensionsTest, ALineEndIsDrawnOutAndStopsWithTheLine) {
    auto* line = Node(canvas, "line", {10, 10})->gameObject()->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {5, 5, 0}, {9, 9, 0}});
    // Only point 1 moves, and it jumps to the start value inside the call, before any step. At 0.5
    // s it is at 0.75 x 100 = 75 and 0.75 x 40 = 30.
    LineRendererExtensions::DOLineEnd(line, {0, 0, 0}, {100, 40, 0}, 1);
    EXPECT_EQ(line->GetPosition(1), (Vector3{0, 0, 0}));
    StepTo(0.5);  // OutQuad: 0.75
    EXPECT_NEAR(line->GetPosition(1).x, 75, 1e-3);
    EXPECT_NEAR(line->GetPosition(1).y, 30, 1e-3);
    StepTo(1.0);
    EXPECT_EQ(line->GetPosition(1), (Vector3{100, 40, 0}));
    EXPECT_EQ(line->GetPosition(2), (Vector3{9, 9, 0}));

    // This run starts at 1.0 and would last until 2.0. The line is destroyed at 1.3, and stepping
    // to 2.5 passes the planned end, so a tween still running would have had its chance to log
    // something.
    LineRendererExtensions::DOLineEnd(line, {0, 0, 0}, {100, 40, 0}, 1);
    StepTo(1.3);
    Object::Destroy(line->gameObject());
    StepTo(2.5);  // the tween ends with the line, without touching it
    EXPECT_TRUE(log.Records().empty());
}
