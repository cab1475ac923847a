/*
 * Drives the scene stacks through opening, covering, closing, parking and destroying screens, and
 * checks at chosen clock times what a player would meet: states, sorting orders, input and the dim
 * layer behind popups. Make builds a screen, Navigation or Popup puts it on a stack, and RunTo04
 * moves the clock. A closing scene leaves GetScenes at once but stays in GetScenesInHierarchy
 * until its object goes, so tests look at both. Orders start at 2800 on the default stack and 5300
 * on the front one, and rise by 300 per scene.
 */
#include "SceneFixture.h"

#include "framework/MySceneManager.h"
#include "framework/SceneEffects.h"
#include "ui_kit/BackgroundHelper.h"

#include <cmath>
#include <limits>
#include <optional>

using namespace Tarnwick::ScenesManager;
using spider::testing::PanelScene;
using spider::testing::TableScene;
using Tarnwick::UI::UIs::BackgroundHelper;
using Trace = std::vector<std::string>;

namespace {

// Marks a dim alpha that a row does not check. NaN compares unequal even to itself, so it has to
// be tested with std::isnan.
constexpr float kAny = std::numeric_limits<float>::quiet_NaN();

class MySceneManagerTest : public spider::testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Fetched after the base SetUp, which prepares the world the stack is created in.
        stack = MySceneManager::GetDefault();
    }

    // A screen whose button sits `y` above the centre, so screens do not cover each other's buttons.
    engine::GameObject* Make(const std::string& name, float y = 0, const std::string& type = "PanelScene") {
        engine::GameObject* object = MakeScreen(name, type);
        object->transform()->Find("main_canvas/root/button")->rectTransform()->SetAnchoredPosition({0, y});
        return object;
    }
    template <typename T = PanelScene>
    T* Of(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        // An object marked for destruction can still be found by name, so it is treated as gone
        // here. Callers therefore get null as soon as a scene has been destroyed.
        return object && !object->IsDestroying() ? object->GetComponent<T>() : nullptr;
    }
    bool Reachable(const std::string& name) {
        return engine::UiDriver(*world).IsReachable(name + "/main_canvas/root/button");
    }
    // The names among these whose buttons a click reaches.
    std::string ReachableOf(std::initializer_list<const char*> names) {
        // Names come out in the order given, joined by commas, and an empty string means no button
        // can be clicked. A missing object is skipped before it is asked about.
        std::string out;
        for (const char* name : names)
            if (engine::GameObject::Find(name) && Reachable(name)) out += (out.empty() ? "" : ",") + std::string(name);
        return out;
    }
    static float DimAlpha() { return BackgroundHelper::Get()->Background->color().a; }
    static int DimOrder() { return BackgroundHelper::Get()->UICanvas->GetLayer(); }
    static bool DimInput() { return BackgroundHelper::Get()->UICanvas->GetGraphicRaycaster(); }

    // Steps of 0.04 s: no effect length here is a whole number of them.
    void RunTo04(double t) {
        while (engine::Time::timeAsDouble() < t - 1e-6) world->Step(0.04);
    }

    MySceneManager* stack = nullptr;
};

// One screen in a row of the timeline: its state ("" when gone), sorting order, input.
struct Seen {
    // Also serves as the presence flag: an empty string says the scene must not exist, and then
    // its order and input are not compared.
    const char* state;
    int layer;
    bool input;
};
constexpr Seen kGone{"", 0, false};

float OutQuad(float p) { return p * (2 - p); }

}  // namespace

// The table opens, a popup opens over it, a second popup over that, then
// both close, on the manual clock (0.04 s frames). Each row is what shows
// once the clock reads `t` and the row's action, if any, has run.
TEST_F(MySceneManagerTest, TheStackTimelineOfTwoPopupsOverTheTable) {
    struct Row {
        double t;
        std::function<void()> act;
        Seen table, a, b;
        int dimOrder;  // -1: not placed yet
        float dimAlpha;
        bool dimInput;
        const char* reachable;
    };
    // The screens are made inside the lambdas, so each one comes into being only when its row
    // runs. Made earlier, they would be found by name before their turn.
    const auto open = [this] { stack->Navigation<TableScene>(Make("table", 0, "TableScene"), {}, {}, 0.8f); };
    const auto popupA = [this] { stack->Popup<PanelScene>(Make("a", 500), SceneEffects::DownFadeInEffect, {}, {}, 0.8f); };
    const auto popupB = [this] { stack->Popup<PanelScene>(Make("b", -500), SceneEffects::ScaleFadeInEffect, {}, {}, 0.8f); };
    const auto close = [this] { stack->Close(SceneEffects::DownFadeOutEffect, {}, {}, 0.8f); };
    const float full = 0.8f;
    // Rows sit around the frame where an effect ends. Popup a starts at 0.08 and takes 0.35 s, so
    // it is Opening at 0.40 and Opened by 0.48. Popup b waits 0.2 s and takes 0.45 s from 1.20,
    // due at 1.85, so 1.84 and 1.92 enclose it. Closing takes 0.35 s from 2.00 and is over by the
    // frame at 2.36.
    const std::vector<Row> rows = {
        {0.00, open, {"Opening", 2800, false}, kGone, kGone, -1, 0, false, ""},
        {0.04, {}, {"Opened", 2800, true}, kGone, kGone, -1, 0, false, "table"},
        // The table hides for 0.02 s without an effect; the popup opens at once, the dim layer 40 below it.
        {0.08, popupA, {"Hiding", 2800, false}, {"Opening", 3100, false}, kGone, 3060, 0, true, ""},
        {0.12, {}, {"Hided", 2800, true}, {"Opening", 3100, false}, kGone, 3060, full * OutQuad(0.04f), true, ""},
        {0.40, {}, {"Hided", 2800, true}, {"Opening", 3100, false}, kGone, 3060, full * OutQuad(0.32f), true, ""},
        {0.48, {}, {"Hided", 2800, true}, {"Opened", 3100, true}, kGone, 3060, full * OutQuad(0.4f), true, "a"},
        {1.12, {}, {"Hided", 2800, true}, {"Opened", 3100, true}, kGone, 3060, full, true, "a"},
        // Over a popup the new one waits 0.2 s, then takes its 0.45 s.
        {1.20, popupB, {"Hided", 2800, true}, {"Hiding", 3100, false}, {"Opening", 3400, false}, 3360, full, true, ""},
        {1.24, {}, {"Hided", 2800, true}, {"Hided", 3100, true}, {"Opening", 3400, false}, 3360, full, true, ""},
        {1.84, {}, {"Hided", 2800, true}, {"Hided", 3100, true}, {"Opening", 3400, false}, 3360, full, true, ""},
        {1.92, {}, {"Hided", 2800, true}, {"Hided", 3100, true}, {"Opened", 3400, true}, 3360, full, true, "b"},
        // The closing popup drops by one; the popup under it shows 0.2 s later; two remain, so no renumbering yet.
        {2.00, close, {"Hided", 2800, true}, {"Showing", 3100, false}, {"Closing", 3399, false}, 3360, full, true, ""},
        {2.24, {}, {"Hided", 2800, true}, {"Showed", 3100, true}, {"Closing", 3399, false}, 3360, full, true, ""},
        {2.36, {}, {"Hided", 2800, true}, {"Showed", 3100, true}, kGone, 3060, full, true, "a"},
        // One remains: the dim layer fades out at once but keeps taking input while the popup closes.
        {2.40, close, {"Showing", 2800, false}, {"Closing", 3099, false}, kGone, 3060, full, true, ""},
        {2.44, {}, {"Showed", 2800, true}, {"Closing", 3099, false}, kGone, 3060, full * (1 - OutQuad(0.04f)), true, ""},
        {2.72, {}, {"Showed", 2800, true}, {"Closing", 3099, false}, kGone, 3060, full * (1 - OutQuad(0.32f)), true, ""},
        {2.76, {}, {"Showed", 2800, true}, kGone, kGone, 3060, kAny, false, "table"},
        {3.80, {}, {"Showed", 2800, true}, kGone, kGone, 3060, 0, false, "table"},
    };
    // All rows share one run, so their times must rise: RunTo04 only moves forward, and each
    // action builds on the stack left by the rows before.
    for (const Row& row : rows) {
        RunTo04(row.t);
        if (row.act) row.act();
        const std::string at = "at " + std::to_string(row.t);
        const std::pair<const char*, Seen> seen[] = {{"table", row.table}, {"a", row.a}, {"b", row.b}};
        for (const auto& [name, expect] : seen) {
            BaseScene* scene = Of<BaseScene>(name);
            // Stops the test on a mismatch, since the later checks need the scene and the
            // following rows would fail for the same reason.
            ASSERT_EQ(scene != nullptr, *expect.state != 0) << name << " " << at;
            if (!scene) continue;
            EXPECT_EQ(scene->SceneState, expect.state) << name << " " << at;
            EXPECT_EQ(scene->GetLayer(), expect.layer) << name << " " << at;
            EXPECT_EQ(scene->GetGraphicRaycaster(), expect.input) << name << " " << at;
            // Holds for a closing scene too: lowered to 3399, its background canvas stands at
            // 3369.
            EXPECT_EQ(scene->BackgroundCanvasUI->GetLayer(), expect.layer - 30) << name << " " << at;
        }
        // Skipped until a popup has placed the dim layer for the first time.
        if (row.dimOrder >= 0) {
            EXPECT_EQ(DimOrder(), row.dimOrder) << at;
        }
        if (!std::isnan(row.dimAlpha)) {
            EXPECT_NEAR(DimAlpha(), row.dimAlpha, 1e-4f) << at;
        }
        EXPECT_EQ(DimInput(), row.dimInput) << at;
        EXPECT_EQ(ReachableOf({"table", "a", "b"}), row.reachable) << at;
        // Closing scenes still count here. At 2.00 popup b is Closing and the total is three,
        // though the stack itself has already dropped to two.
        EXPECT_EQ(stack->GetScenesInHierarchy().size(), (row.table.state[0] ? 1u : 0u) + (row.a.state[0] ? 1u : 0u) +
                                                             (row.b.state[0] ? 1u : 0u))
            << at;
    }
    EXPECT_EQ(stack->SceneCount(), 1);
    EXPECT_EQ(stack->GetTopScene(), Of<TableScene>("table"));
}

TEST_F(MySceneManagerTest, ThePopupsStatesComeInOrderWithTheirTimes) {
    auto* table = stack->Navigation<TableScene>(Make("table", 0, "TableScene"), {}, {}, 0.8f);
    // Attached after Navigation has set the first state, so the trace begins with Opened; the same
    // goes for the popup below.
    Watch(table, "table:");
    RunTo04(0.08);
    auto* popup = stack->Popup<PanelScene>(Make("a"), SceneEffects::DownFadeInEffect, {}, {}, 0.8f);
    Watch(popup, "a:");
    EXPECT_TRUE(popup->IsPopScene);
    EXPECT_FALSE(table->IsPopScene);
    RunTo04(1.0);
    stack->Close(SceneEffects::DownFadeOutEffect, {}, {}, 0.8f);
    RunTo04(2.0);
    // The two scenes overlap. On opening, the table is hidden by 0.12 while the popup runs on to
    // 0.44. On closing, the popup reports first, then the table starts to show in the same instant
    // and is ready at 1.04, well before the popup ends at 1.36.
    EXPECT_EQ(trace, (Trace{"table:Opened@0.04", "table:Hiding@0.08", "table:Hided@0.12", "a:Opened@0.44", "a:Closing@1", "table:Showing@1",
                            "table:Showed@1.04", "a:Closed@1.36"}));
}

TEST_F(MySceneManagerTest, APopupWaitsWhileAClosedOneIsStillOnScreen) {
    stack->Navigation<TableScene>(Make("table", 0, "TableScene"), {}, {}, 0.8f);
    stack->Popup<PanelScene>(Make("a"), {}, {}, {}, 0.8f);
    RunTo04(0.4);
    // The slide-out lasts from 0.4 to 0.75, so popup b at 0.48 finds a closed popup still on
    // screen and has to wait. It is due at 0.48 + 0.2 + 0.02 = 0.70, between the checks at 0.68
    // and 0.72.
    stack->Close(SceneEffects::DownFadeOutEffect, {}, {}, 0.8f);
    RunTo04(0.48);
    auto* late = stack->Popup<PanelScene>(Make("b", 300), {}, {}, {}, 0.8f);
    RunTo04(0.68);
    EXPECT_EQ(late->SceneState, BaseScene::Opening) << "0.2 s wait, then 0.02 s";
    RunTo04(0.72);
    EXPECT_EQ(late->SceneState, BaseScene::Opened);

    // With the closed popup gone, a popup over the table alone opens at once.
    stack->Close();
    // Long enough for both earlier popups to be gone. The third one then needs just 0.02 s and is
    // open one frame later.
    RunTo04(1.2);
    auto* next = stack->Popup<PanelScene>(Make("c"), {}, {}, {}, 0.8f);
    RunTo04(1.24);
    EXPECT_EQ(next->SceneState, BaseScene::Opened);
}

TEST_F(MySceneManagerTest, ClosingAScreenUnderTheTopLeavesTheOthersAsTheyAre) {
    stack->Navigation<TableScene>(Make("table", 0, "TableScene"), {}, {}, 0.8f);
    auto* a = stack->Popup<PanelScene>(Make("a"), {}, {}, {}, 0.8f);
    auto* b = stack->Popup<PanelScene>(Make("b"), {}, {}, {}, 0.8f);
    RunTo04(1.0);
    ASSERT_EQ(b->SceneState, BaseScene::Opened);

    // The scene leaves the stack at once although its effect is still running. As it was not on
    // top, the scene above gets no new state and keeps its order.
    EXPECT_TRUE(stack->Close(a, SceneEffects::ColorFadeOutEffect));
    EXPECT_EQ(a->SceneState, BaseScene::Closing);
    EXPECT_EQ(stack->GetScenes(), (std::vector<BaseScene*>{Of<BaseScene>("table"), b}));
    RunTo04(1.4);
    EXPECT_FALSE(Of("a"));
    EXPECT_EQ(b->SceneState, BaseScene::Opened);
    EXPECT_EQ(b->GetLayer(), 3400) << "kept until the next renumbering";
    EXPECT_EQ(DimOrder(), 3360);
    // Renumbering goes by the current position: b is now second after the table, so 3400 becomes
    // 3100.
    stack->UpdateLayer(0.8f);
    EXPECT_EQ(b->GetLayer(), 3100);

    // Scenes not on this stack, and an empty stack.
    EXPECT_FALSE(stack->Close(a));
    EXPECT_FALSE(stack->Close(nullptr));
    // A scene belongs to the stack that opened it. Asking another stack to close it returns false
    // and leaves it alone, here still at its order of 5300.
    auto* front = MySceneManager::GetFront()->Navigation<PanelScene>(Make("loading"), {}, {}, 0.8f);
    EXPECT_FALSE(stack->Close(front));
    EXPECT_EQ(front->GetLayer(), 5300);
    MySceneManager* back = MySceneManager::GetBack();
    // Closing on an empty stack does nothing, and there is no top scene to return.
    back->Close();
    EXPECT_EQ(back->SceneCount(), 0);
    EXPECT_EQ(back->GetTopScene(), nullptr);
}

TEST_F(MySceneManagerTest, CloseByTypeTakesTheFirstSceneOfExactlyThatType) {
    stack->Navigation<TableScene>(Make("table", 0, "TableScene"), {}, {}, 0.8f);
    stack->Popup<PanelScene>(Make("a"), {}, {}, {}, 0.8f);
    stack->Popup<BaseScene>(Make("b", 0, "BaseScene"), {}, {}, {}, 0.8f);
    RunTo04(1.0);
    // Popup a is taken although b lies above it, since the search goes by type and not by
    // position.
    EXPECT_TRUE(stack->Close<PanelScene>());
    // Popup a is still on screen, as the clock has not moved, but a closing scene is no longer on
    // the stack and cannot be closed twice.
    EXPECT_FALSE(stack->Close<PanelScene>());
    // The table is a BaseScene too and lies lower, yet it must be passed over. A match that
    // accepted derived types would close the table instead.
    EXPECT_TRUE(stack->Close<BaseScene>()) << "the base type is the exact type of b only";
    RunTo04(1.5);
    EXPECT_EQ(stack->GetScenes(), (std::vector<BaseScene*>{Of<BaseScene>("table")}));
    EXPECT_EQ(stack->GetTopScene()->SceneState, BaseScene::Showed);
}

TEST_F(MySceneManagerTest, ANavigationClosesTheStacksScenesAndOpensAtTheBottom) {
    auto* table = stack->Navigation<TableScene>(Make("table", 0, "TableScene"), {}, {}, 0.8f);
    auto* a = stack->Popup<PanelScene>(Make("a"), {}, {}, {}, 0.8f);
    RunTo04(1.6);
    // Unlike a popup, a navigation closes whatever the stack holds, the hidden table as well as
    // the popup, and leaves only the new scene. Its order is 2800 + 50 = 2850, which keeps it
    // apart from the scenes still fading out.
    auto* next = stack->Navigation<PanelScene>(Make("next", 300), {}, SceneEffects::ColorFadeOutEffect, 0.8f);
    EXPECT_EQ(table->SceneState, BaseScene::Closing);
    EXPECT_EQ(a->SceneState, BaseScene::Closing);
    EXPECT_EQ(stack->GetScenes(), (std::vector<BaseScene*>{next}));
    EXPECT_EQ(next->GetLayer(), 2850) << "a close effect raises the new scene by 50 over no popup";
    // Input below stays blocked as long as the old scenes exist, not just while they are on the
    // stack.
    EXPECT_TRUE(DimInput()) << "the closing scenes still exist";
    RunTo04(2.0);
    EXPECT_FALSE(Of<TableScene>("table"));
    EXPECT_FALSE(Of("a"));
    EXPECT_EQ(stack->GetScenesInHierarchy(), (std::vector<BaseScene*>{next}));
    EXPECT_FALSE(DimInput());
    // The dim layer's fade outlasts the closing effects, so its alpha is checked later than its
    // input.
    RunTo04(3.2);
    EXPECT_EQ(DimAlpha(), 0);
    EXPECT_EQ(ReachableOf({"next"}), "next");
}

TEST_F(MySceneManagerTest, StacksAreMadeOnceUnderOneRoot) {
    MySceneManager* front = MySceneManager::GetFront();
    // A second call returns the same stack; a new one would lose track of the scenes already
    // opened.
    EXPECT_EQ(MySceneManager::GetFront(), front);
    EXPECT_EQ(front->orderLayer, 2);
    EXPECT_EQ(stack->orderLayer, 1);
    EXPECT_EQ(front->gameObject()->name(), "front");
    EXPECT_EQ(front->transform()->parent(), stack->transform()->parent());
    EXPECT_EQ(front->transform()->parent()->gameObject()->name(), "_Scene_Manager");
    auto* loading = front->Navigation<PanelScene>(Make("loading"), {}, {}, 0.8f);
    auto* table = stack->Navigation<TableScene>(Make("table", 0, "TableScene"), {}, {}, 0.8f);
    // The first order of a stack depends on orderLayer: 1 gives 2800 and 2 gives 5300. A front
    // scene therefore stays above eight further scenes of the default stack, which reach 2800 + 8
    // * 300 = 5200.
    EXPECT_EQ(loading->GetLayer(), 5300);
    EXPECT_EQ(table->GetLayer(), 2800);
    EXPECT_EQ(loading->transform()->parent(), front->transform());
    // The table was opened last, but the dim layer goes by the highest order and not by the latest
    // call: 5300 - 40 = 5260.
    EXPECT_EQ(DimOrder(), 5260) << "across stacks, 40 below the highest shown scene";
}

TEST_F(MySceneManagerTest, TheBackKeyGoesToTheFirstStackWithAScene) {
    Step(0.01);  // the stacks register as they start
    auto& handlers = Tarnwick::Helpers::EscapeInputHelper::Get()->handlers;
    ASSERT_EQ(handlers.size(), 1u);
    // Made after the default stack has registered, so the checks below also show that handlers are
    // sorted by order and not by arrival.
    MySceneManager* front = MySceneManager::GetFront();
    Step(0.01);
    ASSERT_EQ(handlers.size(), 2u);
    EXPECT_EQ(handlers[0].order, 8);
    EXPECT_EQ(handlers[1].order, 9);
    EXPECT_EQ(handlers[0].guid, -1);

    stack->Navigation<TableScene>(Make("table", 0, "TableScene"), {}, {}, 0.8f);
    auto* popup = stack->Popup<PanelScene>(Make("a"), SceneEffects::DownFadeInEffect, {}, {}, 0.8f);
    int pressed = 0;
    popup->OnEscClick = [&] { ++pressed; };
    const auto press = [] { Tarnwick::Helpers::EscapeInputHelper::Get()->EscapeKeyDown(); };

    // The key is pressed while the opening effect holds the busy key, so it is used up without
    // reaching the popup's action.
    press();
    EXPECT_FALSE(front->OnEscape()) << "an empty stack passes the key on";
    EXPECT_EQ(pressed, 0) << "taken without effect while the popup opens";
    RunTo04(0.5);
    press();
    EXPECT_EQ(pressed, 1);
    // Returning true means the key was handled. False would pass it on to other handlers, although
    // a scene is open here.
    popup->OnEscClick = nullptr;
    EXPECT_TRUE(stack->OnEscape()) << "a scene without a back action swallows the key";

    // The front stack's loading screen takes the key before the table's popup.
    auto* loading = front->Navigation<PanelScene>(Make("loading"), {}, {}, 0.8f);
    int loadingPressed = 0;
    // Both scenes have an action now, so the counters tell which one ran: loadingPressed goes to 1
    // while pressed stays at the 1 from before.
    loading->OnEscClick = [&] { ++loadingPressed; };
    popup->OnEscClick = [&] { ++pressed; };
    RunTo04(0.6);
    press();
    EXPECT_EQ(loadingPressed, 1);
    EXPECT_EQ(pressed, 1);
}

TEST_F(MySceneManagerTest, APopupByNameComesFromThePacks) {
    // The pack must be loaded before the popup asks for the template by name.
    LoadPack("scenes.assetbundle", {{"test_screen.prefab", ScreenText("PanelScene")}});
    auto* popup = stack->Popup<PanelScene>("test_screen");
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->gameObject()->name(), "test_screen(Clone)");
    EXPECT_EQ(popup->transform()->parent(), stack->transform());
    // On an empty stack a popup gets the first order, the same as a navigation would, and still
    // counts as a popup.
    EXPECT_EQ(popup->GetLayer(), 2800);
    EXPECT_TRUE(popup->IsPopScene);

    EXPECT_EQ(stack->Popup<PanelScene>("no_such_screen"), nullptr);
    // A navigation closes the scenes of its stack, so the template has to be found before anything
    // is closed. Otherwise a wrong name would leave the player with an empty screen.
    EXPECT_EQ(stack->Navigation<PanelScene>("no_such_screen"), nullptr);
    EXPECT_TRUE(log.Contains("no template named 'no_such_screen'"));
    EXPECT_EQ(stack->SceneCount(), 1) << "a missing template closes nothing";
}

TEST_F(MySceneManagerTest, ASceneWithoutTheRequestedTypeGetsOne) {
    // The screen carries no scene component, so the stack adds the requested one. Exactly one must
    // result, since a second would give the object two states and two sets of locks.
    auto* scene = stack->Popup<PanelScene>(Make("plain", 0, ""), {}, {}, {}, 0.8f);
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->gameObject()->GetComponents<BaseScene>().size(), 1u);
}

// A popup hidden by a slide-out and shown again before the slide-out ended
// stays on screen: the slide-out is ended (with its completion) by the
// showing, and does not deactivate the popup later.
TEST_F(MySceneManagerTest, APopupShownAgainMidHidingStaysShown) {
    stack->Navigation<TableScene>(Make("table", 0, "TableScene"), {}, {}, 0.8f);
    auto* a = stack->Popup<PanelScene>(Make("a", 500), SceneEffects::DownFadeInEffect, SceneEffects::DownFadeOutEffect,
                                       {}, 0.8f);
    // The second place on the stack is 3100, and the hide effect adds 50. The gap keeps the new
    // popup above the table while that is still sliding out.
    EXPECT_EQ(a->GetLayer(), 3150) << "a hide effect raises the popup by 50 over the table";
    RunTo04(1.0);
    auto* b = stack->Popup<PanelScene>(Make("b", -500), SceneEffects::DownFadeInEffect,
                                       SceneEffects::DownFadeOutEffect, {}, 0.8f);
    // Here the third place is 3400, and only 10 is added because the scene below is itself a
    // popup.
    EXPECT_EQ(b->GetLayer(), 3410) << "and by 10 over a popup";
    // Attached after the hiding has begun, so Hiding is absent from the trace.
    Watch(a, "a:");
    RunTo04(1.2);
    stack->Close(SceneEffects::DownFadeOutEffect, SceneEffects::DownFadeInEffect, {}, 0.8f);
    RunTo04(2.2);
    // The slide-out began at 1.0 and would have ended at 1.35, but the showing at 1.2 finishes it
    // on the spot. The showing then waits 0.2 s and takes 0.35 s, due at 1.75 and seen by the
    // frame at 1.76.
    EXPECT_EQ(trace, (Trace{"a:Hided@1.2", "a:Showing@1.2", "a:Showed@1.76"}));
    EXPECT_TRUE(a->gameObject()->activeSelf());
    // The slide-out was cut short, so the root must still end at its resting place and not at some
    // point on the way.
    EXPECT_EQ(a->MainCanvas()->Root->anchoredPosition().y, 0);
    EXPECT_EQ(ReachableOf({"table", "a"}), "a");
}

TEST_F(MySceneManagerTest, APopupDestroyedMidEffectLeavesNothingBlocked) {
    stack->Navigation<TableScene>(Make("table", 0, "TableScene"), {}, {}, 0.8f);
    auto* popup = stack->Popup<PanelScene>(Make("a", 500), SceneEffects::ScaleFadeInEffect, {}, {}, 0.8f);
    RunTo04(0.2);
    ASSERT_TRUE(Busy());
    // Destroyed from outside, without Close, in the middle of its 0.45 s opening. The stack has to
    // notice this itself: drop the scene, free the back key and let input through to the table.
    engine::Object::Destroy(popup->gameObject());
    RunTo04(0.28);
    EXPECT_FALSE(Busy());
    EXPECT_EQ(stack->SceneCount(), 1);
    EXPECT_TRUE(stack->GetScenesInHierarchy().size() == 1);
    EXPECT_FALSE(DimInput());
    // The fade-out of the dim layer takes one second from the moment the popup is gone, so it is
    // over by now.
    RunTo04(1.4);
    EXPECT_EQ(DimAlpha(), 0);
    EXPECT_EQ(ReachableOf({"table"}), "table");
}

TEST_F(MySceneManagerTest, AClosingSceneDestroyedMidEffectLeavesTheDimLayer) {
    stack->Navigation<TableScene>(Make("table", 0, "TableScene"), {}, {}, 0.8f);
    auto* popup = stack->Popup<PanelScene>(Make("a", 500), {}, {}, {}, 0.8f);
    RunTo04(0.4);
    stack->Close(SceneEffects::DownFadeOutEffect, {}, {}, 0.8f);
    RunTo04(0.48);
    ASSERT_TRUE(DimInput()) << "a closing popup still shields the table";
    // This scene is no longer on the stack but still holds the dim layer's input. Its effect would
    // have ended at 0.75, so release by 0.56 must come from the destruction itself.
    engine::Object::Destroy(popup->gameObject());
    RunTo04(0.56);
    EXPECT_FALSE(DimInput());
    EXPECT_FALSE(Busy());
}

// Parking: the popups above the table step aside while one of them closes,
// then come back on top in their order, the top one shown again.
TEST_F(MySceneManagerTest, ParkedScenesComeBackOnTopInTheirOrder) {
    auto* table = stack->Navigation<TableScene>(Make("table", 0, "TableScene"), {}, {}, 0.8f);
    auto* a = stack->Popup<PanelScene>(Make("a", 300), {}, {}, {}, 0.8f);
    auto* b = stack->Popup<PanelScene>(Make("b", -300), {}, {}, {}, 0.8f);
    auto* c = stack->Popup<PanelScene>(Make("c"), {}, {}, {}, 0.8f);
    RunTo04(1.0);

    // Popup b is the one that closes; a and c are parked, which takes them out of both lists until
    // StayNormalScene. The table is then the top scene and is shown again.
    stack->StayDownScene(b);
    EXPECT_EQ(b->SceneState, BaseScene::Closing);
    EXPECT_EQ(stack->GetScenes(), (std::vector<BaseScene*>{table}));
    EXPECT_EQ(stack->GetScenesInHierarchy(), (std::vector<BaseScene*>{table, b})) << "parked scenes leave alls";
    RunTo04(2.0);
    EXPECT_FALSE(Of("b"));
    EXPECT_EQ(table->SceneState, BaseScene::Showed);

    // The listener is added after the table has been shown, so it hears only what the return of
    // the parked popups causes.
    Trace heard;
    table->AddListener([&](const std::string& state, BaseScene*) { heard.push_back(state); });
    // Popups a and c come back above the table without b between them. Only c is shown with the
    // effect, since a lies under it, and the table goes back to hiding.
    stack->StayNormalScene(SceneEffects::ScaleFadeInEffect);
    EXPECT_EQ(stack->GetScenes(), (std::vector<BaseScene*>{table, a, c}));
    EXPECT_EQ(c->SceneState, BaseScene::Showing);
    EXPECT_EQ(heard, Trace{BaseScene::Hiding});
    RunTo04(3.0);
    EXPECT_EQ(c->SceneState, BaseScene::Showed);
    // Popup c was opened fourth but is now third, so renumbering gives it 2800 + 2 * 300 = 3400.
    stack->UpdateLayer(0.8f);
    EXPECT_EQ(c->GetLayer(), 3400);
    EXPECT_EQ(ReachableOf({"table", "a", "c"}), "c");

    // With nothing parked the stack stays as it is.
    stack->StayNormalScene();
    EXPECT_EQ(stack->GetScenes(), (std::vector<BaseScene*>{table, a, c}));
}
