/*
 * Checks the small badges hung on buttons and the temporary raising of an object above its
 * neighbours. A badge is a child found by its fixed name, and that is how creating, testing and
 * removing one agree on whether a node has it. Raising gives the object a sorting canvas for a
 * number of seconds and then takes it away again. Destruction takes effect later than the call, so
 * the tests tell live badges from those on their way out.
 */
#include "EffectFixture.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/GraphicRaycaster.h"
#include "ui_kit/MyEffectHelper.h"
#include "ui_kit/ParticleSystemHelper.h"

using Tarnwick::Helpers::MyEffectHelper;
using Tarnwick::Helpers::ParticleSystemHelper;

namespace {

class RedDotTest : public spider::testing::EffectFixture {
protected:
    engine::Transform* Button() {
        auto* go = engine::GameObject::CreateUI("btn_theme");
        return go->transform();
    }
    // Counts live badges. One marked for destruction stays among the children until the frame ends
    // it, and counting it would report two after a remove and create in the same frame.
    static int Badges(engine::Transform* node) {
        int n = 0;
        for (engine::Transform* child : node->children())
            if (child->gameObject()->name() == MyEffectHelper::kRedDotName && !child->gameObject()->IsDestroying()) ++n;
        return n;
    }
};

}  // namespace

TEST_F(RedDotTest, ANodeGetsOneBadgeWhereverItIsAskedFor) {
    engine::Transform* button = Button();
    EXPECT_FALSE(MyEffectHelper::ExistRedDot(button));
    MyEffectHelper::CreateRedDot(button, {45, 60}, 0.8f, 0);
    // The node already has a badge, so this call does nothing: there is still one badge, at (45,
    // 60) and not at (70, 50).
    MyEffectHelper::CreateRedDot(button, {70, 50}, 0.8f, 0);
    EXPECT_EQ(Badges(button), 1);
    EXPECT_TRUE(MyEffectHelper::ExistRedDot(button));
    engine::Transform* badge = button->FindChild(MyEffectHelper::kRedDotName);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->gameObject()->rectTransform()->anchoredPosition(), (engine::Vector2{45, 60}));
    EXPECT_EQ(badge->localScale().x, 0.8f);
    EXPECT_EQ(badge->gameObject()->GetComponent<engine::Canvas>(), nullptr) << "layer 0: no canvas of its own";

    // Taken away and put back in one frame: one live badge, not none.
    MyEffectHelper::DestoryRedDot(button);
    EXPECT_FALSE(MyEffectHelper::ExistRedDot(button));
    MyEffectHelper::CreateRedDot(button, {30, 25}, 0.8f, 0);
    // The step clears the old badge away, so the lookup by name below can find none but the new
    // one, at (30, 25).
    Step();
    EXPECT_EQ(Badges(button), 1);
    EXPECT_EQ(button->FindChild(MyEffectHelper::kRedDotName)->gameObject()->rectTransform()->anchoredPosition(),
              (engine::Vector2{30, 25}));
}

// With layer 5 the badge gets a canvas that overrides sorting, and a raycaster beside it; with
// layer 0, as in the test before, it gets no canvas.
TEST_F(RedDotTest, ALayerGivesTheBadgeASortingCanvasOfItsOwn) {
    engine::Transform* button = Button();
    MyEffectHelper::CreateRedDot(button, {70, 50}, 0.8f, 5);
    engine::GameObject* badge = button->FindChild(MyEffectHelper::kRedDotName)->gameObject();
    auto* canvas = badge->GetComponent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->sortingOrder(), 5);
    EXPECT_NE(badge->GetComponent<engine::GraphicRaycaster>(), nullptr);
}

// The two kinds of badge have different names, so removing the mission badge leaves the red dot. A
// null node is accepted by both calls: nothing is removed, and none exists.
TEST_F(RedDotTest, TheMissionBadgeIsRemovedByItsOwnName) {
    engine::Transform* button = Button();
    MyEffectHelper::CreateRedDot(button, {70, 50}, 0.8f, 0);
    MyEffectHelper::DestoryDailyMission(button);
    EXPECT_TRUE(MyEffectHelper::ExistRedDot(button));
    MyEffectHelper::DestoryRedDot(nullptr);
    EXPECT_FALSE(MyEffectHelper::ExistRedDot(nullptr));
}

TEST_F(RedDotTest, ALiftForAWhileIsReplacedByTheNextAndLeavesOtherTweensAlone) {
    auto* panel = engine::GameObject::CreateUI("daily_3");
    // A pulse of the node operations, which carries the object's instance id.
    engine::DOScale(panel->transform(), 1.1f, 10).SetId(panel->GetInstanceID());
    // Raised to order 7 for 2 s. On its own this would end at 2.0 s.
    ParticleSystemHelper::UpdateLayer(panel, 2, 7);
    struct Instant {
        double at;
        int order;  // -1: no canvas
    } timeline[] = {{0.5, 7}, {1.0, 9}, {2.5, 9}, {2.9, 9}, {3.1, -1}};
    bool lifted = false;
    for (const Instant& i : timeline) {
        StepTo(i.at);
        // The second lift comes at 1.0 s and runs to 3.0 s. If the first timer were still alive,
        // it would strip the canvas at 2.0 s and the checks at 2.5 and 2.9 would fail.
        if (!lifted && i.at >= 1.0) {
            ParticleSystemHelper::UpdateLayer(panel, 2, 9);
            lifted = true;
        }
        SCOPED_TRACE(i.at);
        auto* canvas = panel->GetComponent<engine::Canvas>();
        if (i.order < 0) {
            EXPECT_EQ(canvas, nullptr);
            // The raycaster that came with the lift leaves together with the canvas.
            EXPECT_EQ(panel->GetComponent<engine::GraphicRaycaster>(), nullptr);
        } else {
            ASSERT_NE(canvas, nullptr);
            EXPECT_EQ(canvas->sortingOrder(), i.order);
        }
    }
    // The pulse lasts 10 s and must still run: replacing a lift may not kill tweens by the
    // object's bare instance id.
    EXPECT_TRUE(engine::TweenManager::Get().IsTweening(panel->GetInstanceID()));
}
