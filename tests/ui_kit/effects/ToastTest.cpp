/*
 * Follows toasts through their whole life, from the template to their removal. The game-mode toast
 * grows, holds, folds its label, and flies its icon to an end point before calling back. The
 * new-goals toast does the same towards a button and leaves a badge on it. A plain message rises
 * and fades on the top effect canvas. Each test starts a toast, moves the clock with StepTo, and
 * compares scale, alpha and position at chosen instants.
 */
#include "EffectFixture.h"

#include "engine/platform/window/Input.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/Text.h"
#include "framework/MemoryStringExtensions.h"
#include "ui_kit/MouseHelper.h"
#include "ui_kit/MyEffectHelper.h"
#include "framework/TemplateInstance.h"
#include "ui_kit/UIEffectHelper.h"

#include <string>
#include <vector>

using Tarnwick::Extensions::MemoryStringExtensions;
using Tarnwick::Helpers::MyEffectHelper;

namespace {

class ToastTest : public spider::testing::EffectFixture {
protected:
    // The scene comes after the base SetUp, which registers the component types and the packs that
    // toasts are built from.
    void SetUp() override {
        EffectFixture::SetUp();
        scene = MakeScene();
    }
    // The live toast on the main canvas, or null. One being destroyed is skipped, so a finished
    // toast counts as gone before the frame has removed it. LabelAlpha and Icon use the result
    // unchecked and may be called just while a toast is up.
    engine::GameObject* TheToast() {
        for (engine::Transform* t : scene->MainCanvas()->transform()->children())
            if (t->gameObject()->name().starts_with("toast_icon_message_ui") && !t->gameObject()->IsDestroying())
                return t->gameObject();
        return nullptr;
    }
    float LabelAlpha() {
        return TheToast()->transform()->Find(MyEffectHelper::kLabelBackground)->gameObject()
            ->GetComponent<engine::CanvasGroup>()->alpha();
    }
    engine::Transform* Icon() { return TheToast()->transform()->Find(MyEffectHelper::kIconBackground); }
    // The press is queued, so the toast does not see it until the next step. The position does not
    // matter to these tests.
    void Press() {
        engine::Input::Of(*world).QueuePointerDown({5, 5});
        engine::Input::Of(*world).QueuePointerUp({5, 5});
    }

    Tarnwick::ScenesManager::BaseScene* scene = nullptr;
    const engine::Vector3 start{3, 2, 0};
    const engine::Vector3 end{4, -8, 0};
    int called = 0;
};

}  // namespace

TEST_F(ToastTest, TheGameModeToastGrowsHoldsFoldsAndFlies) {
    MyEffectHelper::CreateMessage(scene, start, "NEW GAME", "icon_deal.png", end, [this] { ++called; });
    engine::GameObject* toast = TheToast();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->transform()->Find(MyEffectHelper::kLabel)->gameObject()->GetComponent<engine::Text>()->text(),
              "NEW GAME");
    // The toast takes its height from `start` but its x from the canvas: the 3 in `start` is not
    // used for it.
    EXPECT_EQ(toast->transform()->position().x, scene->MainCanvas()->transform()->position().x) << "centred";
    EXPECT_NEAR(toast->transform()->position().y, start.y, 1e-4);
    const float iconX = Icon()->localPosition().x;
    // The icon must begin left of the centre, or finding it at x = 0 later would prove nothing.
    ASSERT_LT(iconX, 0);

    // Grown by 0.5 s, held until 2.5, label faded out by 2.8, icon at the centre by 3.0, then in
    // flight until 3.5. A false iconCentred means the position is not checked, not that it must be
    // off centre.
    struct Instant {
        double at;
        float scaleX;  // < 0: not checked
        float alpha;
        bool iconCentred;
        int calls;
    } timeline[] = {
        {0.2, -1, 1, false, 0},  {0.5, 1, 1, false, 0}, {2.5, 1, 1, false, 0},
        {2.8, 1, 0, false, 0},   {3.0, 1, 0, true, 0},  {3.4, 1, 0, false, 0},
        {3.5, -1, -1, false, 1},
    };
    for (const Instant& i : timeline) {
        StepTo(i.at);
        SCOPED_TRACE(i.at);
        // By the last row the toast may be gone, so the loop stops before TheToast() is
        // dereferenced.
        if (i.calls) break;
        EXPECT_EQ(called, 0);
        if (i.scaleX >= 0) {
            EXPECT_NEAR(TheToast()->transform()->localScale().x, i.scaleX, 1e-4);
        } else {
            EXPECT_LT(TheToast()->transform()->localScale().x, 1);
        }
        EXPECT_NEAR(LabelAlpha(), i.alpha, 1e-4);
        if (i.iconCentred) {
            EXPECT_NEAR(Icon()->localPosition().x, 0, 1e-4);
        }
    }
    EXPECT_EQ(called, 1);
    Step();
    EXPECT_EQ(TheToast(), nullptr);
}

// A press ends the hold early. What follows the hold takes 1 s, from 2.5 to 3.5 in the undisturbed
// run, so a press at 1.0 s brings the callback at about 2.0 s: not yet at 1.8, but by 2.1.
TEST_F(ToastTest, APressDuringTheHoldFoldsAtOnceAndLeavesOtherOnceListeners) {
    int others = 0;
    MyEffectHelper::CreateMessage(scene, start, "NEW GAME", "icon_deal.png", end, [this] { ++called; });
    StepTo(1.0);
    Press();
    StepTo(1.1);
    EXPECT_NEAR(TheToast()->transform()->localScale().x, 1, 1e-4) << "the grow is skipped to its end";
    EXPECT_LT(LabelAlpha(), 1);
    StepTo(1.8);
    EXPECT_EQ(called, 0);
    StepTo(2.1);
    EXPECT_EQ(called, 1);

    // A toast left to run out removes only its own listener.
    MyEffectHelper::CreateMessage(scene, start, "NEW GAME", "icon_deal.png", end, [this] { ++called; });
    // Added while the second toast is up. That toast runs out by itself at about 2.1 + 3.5 = 5.6 s
    // and must not take this listener along; the press after 6.0 s shows it is still there.
    Tarnwick::Helpers::MouseHelper::Get()->onMouseDownOnceClick.Add([&] { ++others; });
    StepTo(6.0);
    EXPECT_EQ(called, 2);
    Press();
    Step();
    EXPECT_EQ(others, 1);
}

TEST_F(ToastTest, TheNewGoalsToastLeavesTheMissionBadgeOnAButtonStillThere) {
    auto* button = engine::GameObject::CreateUI("icon")->transform();
    button->SetPosition(end);
    // The target is the button itself instead of a point, so the toast can pulse it and hang the
    // badge on it.
    MyEffectHelper::CreateDailyMission(scene, start, button, [this] { ++called; });
    StepTo(3.4);
    EXPECT_NE(TheToast(), nullptr);
    // The toast is gone at 3.7 s but the callback waits for the button's pulse, which is over by
    // 4.0 s with the scale back at exactly 1.
    StepTo(3.7);
    EXPECT_EQ(TheToast(), nullptr);
    EXPECT_GT(button->localScale().x, 1) << "the button pulses";
    EXPECT_EQ(called, 0);
    StepTo(4.0);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(button->localScale().x, 1);
    engine::Transform* badge = button->FindChild(MyEffectHelper::kDailyMissionName);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->gameObject()->rectTransform()->anchoredPosition(), (engine::Vector2{42, 30}));
    EXPECT_NEAR(badge->localScale().x, 0.8f, 1e-6);
    MyEffectHelper::DestoryDailyMission(button);
    Step();
    EXPECT_EQ(button->FindChild(MyEffectHelper::kDailyMissionName), nullptr);

    // Gone before the end: no badge, no callback.
    auto* other = engine::GameObject::CreateUI("icon")->transform();
    MyEffectHelper::CreateDailyMission(scene, start, other, [this] { ++called; });
    StepTo(5.0);
    // Started at 4.0 s, this toast would call back at about 8.0 s. The button goes at 5.0, and by
    // 9.0 the count is still the 1 from the first toast.
    engine::Object::Destroy(other->gameObject());
    StepTo(9.0);
    EXPECT_EQ(called, 1);
}

TEST_F(ToastTest, AMessageToastRisesHoldsAndFadesOnTheTopEffectCanvas) {
    engine::GameObject* toast =
        MemoryStringExtensions::showAsToast("Copied", 2, {0, 0, 0}, "toast_message_ui.prefab");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->transform()->parent(), Tarnwick::UI::UIs::UIEffectHelper::Get(32767)->transform());
    EXPECT_EQ(toast->GetComponentInChildren<engine::Text>()->text(), "Copied");
    // The toast destroys itself, so its end is read from a handle, not from the raw pointer.
    engine::Handle<engine::GameObject> held(toast);
    const float y0 = toast->transform()->localPosition().y;
    auto* group = toast->GetComponent<engine::CanvasGroup>();
    // The fade runs from 1.5 to 1.9 s. At 1.7 it is halfway and (1 - 0.5)^2 = 0.25 of the alpha is
    // left; at 1.8 it is three quarters through, leaving (1 - 0.75)^2 = 0.0625.
    struct Instant {
        double at;
        float rise;  // local y above the start
        float alpha;
    } timeline[] = {{1.0, 50, 1}, {1.5, 50, 1}, {1.7, 50, 0.25f}, {1.8, 50, 0.0625f}};  // the fade eases out
    for (const Instant& i : timeline) {
        StepTo(i.at);
        SCOPED_TRACE(i.at);
        ASSERT_TRUE(held.get());
        EXPECT_NEAR(toast->transform()->localPosition().y - y0, i.rise, 1e-3);
        EXPECT_NEAR(group->alpha(), i.alpha, 1e-4);
    }
    StepTo(1.9);
    EXPECT_FALSE(held.get()) << "destroyed as the fade ends";
}

// Builds the shipped templates directly and checks each child and component that the toast and
// badge code looks up by name. Renaming a child in a template is caught here, apart from the timed
// tests. The ASSERTs guard lines that dereference the same lookup.
TEST_F(ToastTest, TheKitTemplatesHoldWhatTheirCodeBinds) {
    auto* parent = engine::GameObject::CreateUI("parent")->transform();
    auto* toast = Tarnwick::Helpers::InstantiateTemplate(MyEffectHelper::kToastTemplate, parent, "test");
    ASSERT_NE(toast, nullptr);
    engine::Transform* root = toast->transform();
    EXPECT_LT(root->localScale().x, 1) << "the toast grows out of its template's x scale";
    ASSERT_NE(root->Find(MyEffectHelper::kLabelBackground), nullptr);
    EXPECT_NE(root->Find(MyEffectHelper::kLabelBackground)->gameObject()->GetComponent<engine::CanvasGroup>(), nullptr);
    ASSERT_NE(root->Find(MyEffectHelper::kLabel), nullptr);
    EXPECT_NE(root->Find(MyEffectHelper::kLabel)->gameObject()->GetComponent<engine::Text>(), nullptr);
    EXPECT_NE(root->Find(MyEffectHelper::kIconBackground), nullptr);
    ASSERT_NE(root->Find(MyEffectHelper::kIcon), nullptr);
    EXPECT_NE(root->Find(MyEffectHelper::kIcon)->gameObject()->GetComponent<engine::Image>(), nullptr);

    auto* message = Tarnwick::Helpers::InstantiateTemplate("toast_message_ui.prefab", parent, "test");
    ASSERT_NE(message, nullptr);
    EXPECT_NE(message->GetComponentInChildren<engine::Text>(), nullptr);
    auto* dot = Tarnwick::Helpers::InstantiateTemplate(MyEffectHelper::kRedDotTemplate, parent, "test");
    ASSERT_NE(dot, nullptr);
    // Needs the sprite itself, not just the Image: a badge without one would have no picture.
    EXPECT_NE(dot->GetComponent<engine::Image>()->sprite(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << "the templates build whole";
}
