/*
 * Checks a single scene without a stack: its sorting orders, its input locks, its state listeners
 * and the effects that carry it from one state to another. PlayEffect is the centre: it sets the
 * first state, locks input and marks the back key busy, then on completion sets the second state,
 * runs the callback and releases both. The tests move the clock by hand and compare what the scene
 * reports before and after the expected end, including when an effect is interrupted or its scene
 * is destroyed.
 */
#include "SceneFixture.h"

#include "engine/core/Guid.h"
#include "engine/tween/ValueTweens.h"
#include "engine/tween/TweenManager.h"
#include "framework/SceneEffects.h"

using namespace Tarnwick::ScenesManager;
using Tarnwick::UI::UIs::UICanvas;
using Trace = std::vector<std::string>;

namespace {


// Opens by its own animation: a timer of `duration` + 0.5 s, and records which hook ran.
class AnimatedScene : public BaseScene {
public:
    bool CustomizeOpenEffect(std::function<void()> callAction, float duration) override {
        return Own("open", std::move(callAction), duration);
    }
    bool CustomizeCloseEffect(std::function<void()> callAction, float duration) override {
        return Own("close", std::move(callAction), duration);
    }
    std::vector<std::string> hooks;

private:
    // Returning true tells PlayEffect that the scene animates itself. From then on the effect ends
    // only when callAction runs, so the timer must call it or the scene would stay locked.
    bool Own(const char* which, std::function<void()> callAction, float duration) {
        hooks.push_back(which);
        engine::DelayedCall(duration + 0.5f, std::move(callAction)).LinkTo(this);
        return true;
    }
};

class BaseSceneTest : public spider::testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The type is registered under its name so that MakeScene can build a screen that asks for
        // "AnimatedScene".
        Tarnwick::Helpers::RegisterScene<AnimatedScene>("AnimatedScene");
    }
};

}  // namespace

TEST_F(BaseSceneTest, LayersPutTheBackgroundCanvasThirtyBelow) {
    // In the first case the background canvas is detached, so UpdateLayer must leave it at 0. In
    // the others it follows the main canvas: 2800 gives 2770 and 5300 gives 5270.
    struct Case {
        bool background;
        int layer, main, back;
    } cases[] = {{false, 2800, 2800, 0}, {true, 2800, 2800, 2770}, {true, 5300, 5300, 5270}};
    for (const Case& c : cases) {
        BaseScene* scene = MakeScene("screen");
        // Taken before the reference may be cleared, so the detached canvas can still be inspected
        // afterwards.
        UICanvas* back = scene->BackgroundCanvasUI.get();
        ASSERT_TRUE(back);
        if (!c.background) scene->BackgroundCanvasUI = nullptr;
        scene->UpdateLayer(c.layer);
        EXPECT_EQ(scene->GetLayer(), c.main);
        EXPECT_EQ(back->GetLayer(), c.back) << c.layer;
        engine::Object::Destroy(scene->gameObject());
        Step(0.01);
    }
}

TEST_F(BaseSceneTest, AMainCanvasNotSetIsTheFirstAmongTheChildren) {
    // A scene added to a tree that names no canvas (a template without a scene component).
    engine::GameObject* object = MakeScreen("screen", "");
    auto* scene = object->AddComponent<BaseScene>();
    EXPECT_FALSE(scene->UICanvas);
    // The canvas is looked up here and not when the component is added. The background canvas
    // comes first among the children, so it is taken as the main one and receives the order 3100.
    scene->UpdateLayer(3100);
    ASSERT_TRUE(scene->UICanvas);
    EXPECT_EQ(scene->UICanvas->gameObject()->name(), "background_canvas");
    EXPECT_EQ(scene->GetLayer(), 3100);
}

TEST_F(BaseSceneTest, InputIsOnOnlyWhenNoLockKeyIsHeld) {
    BaseScene* scene = MakeScene("screen");
    std::string a, b;
    // The scene writes a fresh key into the string passed in. The caller has to keep it, since
    // that same key releases the lock later.
    scene->AppendGraphicRaycaster(a);
    scene->AppendGraphicRaycaster(b);
    EXPECT_TRUE(engine::Guid::IsValid(a));
    EXPECT_NE(a, b);
    EXPECT_FALSE(scene->GetGraphicRaycaster());
    EXPECT_FALSE(scene->BackgroundCanvasUI->GetGraphicRaycaster());

    // Releasing an unknown key, or the same key twice, must not count as releasing another
    // holder's lock. A plain counter would fail here: two appends and two of these calls would
    // already switch input on.
    scene->DeleteGraphicRaycaster("not-a-held-key");
    scene->DeleteGraphicRaycaster(a);
    EXPECT_FALSE(scene->GetGraphicRaycaster()) << "b is still held";
    scene->DeleteGraphicRaycaster(a);
    EXPECT_FALSE(scene->GetGraphicRaycaster()) << "a second release of a does not count";
    scene->DeleteGraphicRaycaster(b);
    EXPECT_TRUE(scene->GetGraphicRaycaster());
    EXPECT_TRUE(scene->BackgroundCanvasUI->GetGraphicRaycaster());

    scene->AppendGraphicRaycaster(a);
    // Clearing drops held keys without naming them, so input comes back although a was never
    // released.
    scene->ClearGraphicRaycasters();
    EXPECT_TRUE(scene->raycasters.empty());
    EXPECT_TRUE(scene->GetGraphicRaycaster());
}

TEST_F(BaseSceneTest, AnEffectWithoutTransitionTakesTwoHundredthsWithInputLockedAndTheBackKeyBusy) {
    BaseScene* scene = MakeScene("screen");
    Watch(scene);
    int done = 0;
    scene->PlayEffect({}, 0, BaseScene::Opening, BaseScene::Opened, true, [&] { ++done; });
    EXPECT_EQ(trace, (Trace{"Opening@0"}));
    EXPECT_EQ(scene->SceneState, BaseScene::Opening);
    EXPECT_FALSE(scene->Available());
    EXPECT_FALSE(scene->GetGraphicRaycaster());
    EXPECT_TRUE(Busy());
    // The busy key holds the instance id, which keeps two scenes with running effects from
    // releasing each other's entry.
    ASSERT_EQ(Tarnwick::Helpers::EscapeInputHelper::Instance()->busys,
              (std::vector<std::string>{std::to_string(scene->GetInstanceID()) + "_Scene_Effect"}));

    // The effect lasts 0.02 s: at 0.015 it is still running, and the second step to 0.03 is the
    // first one past its end.
    Step(0.015);
    EXPECT_EQ(done, 0);
    Step(0.015);
    EXPECT_EQ(trace, (Trace{"Opening@0", "Opened@0.03"}));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(scene->Available());
    EXPECT_TRUE(scene->GetGraphicRaycaster());
    EXPECT_FALSE(Busy());
}

TEST_F(BaseSceneTest, AnEffectEndingKeepsTheScenesOwnLock) {
    BaseScene* scene = MakeScene("screen");
    std::string own;
    // The scene now holds two keys during the effect, this one and the effect's. The end of the
    // effect may release only its own, so input stays off until this key is given back.
    scene->AppendGraphicRaycaster(own);
    scene->PlayEffect({}, 0, BaseScene::Hiding, BaseScene::Hided, false, nullptr);
    Step(0.05);
    EXPECT_EQ(scene->SceneState, BaseScene::Hided);
    EXPECT_FALSE(scene->GetGraphicRaycaster());
    scene->DeleteGraphicRaycaster(own);
    EXPECT_TRUE(scene->GetGraphicRaycaster());
}

TEST_F(BaseSceneTest, AScenesOwnHookReplacesTheTransitionAndMayCallTheEndLater) {
    struct Case {
        bool showing;
        const char* hook;
    } cases[] = {{true, "open"}, {false, "close"}};
    for (const Case& c : cases) {
        auto* scene = MakeScene<AnimatedScene>("screen", "AnimatedScene");
        engine::RectTransform* root = scene->MainCanvas()->Root.get();
        int done = 0;
        scene->PlayEffect(SceneEffects::DownFadeInEffect, 0.2f, "a", "b", c.showing, [&] { ++done; });
        EXPECT_EQ(scene->hooks, (std::vector<std::string>{c.hook}));
        EXPECT_EQ(root->anchoredPosition().y, 0) << "the effect passed in is not run";
        // The clock runs on from the first case to the second, so times are taken from here. The
        // hook's timer lasts 0.2 + 0.5 = 0.7 s, which lies between the checks at 0.65 and 0.75.
        const double start = engine::Time::timeAsDouble();
        RunTo(start + 0.65);
        EXPECT_EQ(done, 0);
        EXPECT_TRUE(Busy());
        RunTo(start + 0.75);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(scene->SceneState, "b");
        EXPECT_FALSE(Busy());
        engine::Object::Destroy(scene->gameObject());
        Step(0.05);
    }
}

TEST_F(BaseSceneTest, WithoutATransitionTheHooksAreNotAsked) {
    auto* scene = MakeScene<AnimatedScene>("screen", "AnimatedScene");
    // An empty effect goes straight to the short built-in wait, even for a scene that has an
    // opening hook of its own.
    scene->PlayEffect({}, 0, "a", "b", true, nullptr);
    EXPECT_TRUE(scene->hooks.empty());
    Step(0.05);
    EXPECT_EQ(scene->SceneState, "b");
}

// A new effect on a scene ends the running one first, completion and all, so
// the states come in order, each completion runs once, and an old "Out"
// effect cannot hide the scene after it was shown again.
TEST_F(BaseSceneTest, ANewEffectEndsTheRunningOneWithItsCompletion) {
    BaseScene* scene = MakeScene("screen");
    Watch(scene);
    Trace ends;
    scene->PlayEffect(SceneEffects::DownFadeOutEffect, 0, BaseScene::Hiding, BaseScene::Hided, false,
                      [&] { ends.push_back("hid@" + Now()); });
    RunTo(0.1);
    // The scene is made active before the new effect, as for a scene shown again while its hiding
    // still runs.
    scene->gameObject()->SetActive(true);
    // This call first finishes the hiding, so Hided and its callback come at 0.1 before Showing is
    // set. The new effect then waits 0.2 s and takes 0.02 s, due at 0.32 and recorded at 0.35.
    scene->PlayEffect({}, 0.2f, BaseScene::Showing, BaseScene::Showed, true, [&] { ends.push_back("shown@" + Now()); });
    EXPECT_EQ(trace, (Trace{"Hiding@0", "Hided@0.1", "Showing@0.1"}));
    EXPECT_EQ(ends, (Trace{"hid@0.1"}));
    EXPECT_EQ(scene->raycasters.size(), 1u) << "the old lock key was released";
    EXPECT_TRUE(Busy()) << "the new effect holds the busy key";

    RunTo(0.5);  // past the end the old effect would have had (0.35)
    EXPECT_TRUE(scene->gameObject()->activeSelf());
    EXPECT_EQ(trace, (Trace{"Hiding@0", "Hided@0.1", "Showing@0.1", "Showed@0.35"}));
    EXPECT_EQ(ends, (Trace{"hid@0.1", "shown@0.35"}));
    EXPECT_TRUE(scene->GetGraphicRaycaster());
    EXPECT_FALSE(Busy());
}

TEST_F(BaseSceneTest, AnEffectStartedFromTheCompletionOfTheLastOneRunsNormally) {
    BaseScene* scene = MakeScene("screen");
    Watch(scene);
    // The new effect starts from inside the first one's completion. Whatever the finished effect
    // still has to tidy up must not end the new one or take its lock and busy key, hence Hided
    // comes at a later time than Hiding.
    scene->AddListener([](const std::string& state, BaseScene* s) {
        if (state == BaseScene::Opened) s->PlayEffect({}, 0, BaseScene::Hiding, BaseScene::Hided, false, nullptr);
    });
    scene->PlayEffect(SceneEffects::ColorFadeInEffect, 0.02f, BaseScene::Opening, BaseScene::Opened, true, nullptr);
    RunTo(0.5);
    EXPECT_EQ(trace, (Trace{"Opening@0", "Opened@0.3", "Hiding@0.3", "Hided@0.35"}));
    EXPECT_TRUE(scene->GetGraphicRaycaster());
    EXPECT_FALSE(Busy());
}

TEST_F(BaseSceneTest, ADestroyedSceneReleasesItsBusyKeyAndLocks) {
    BaseScene* scene = MakeScene("screen");
    int done = 0;
    scene->PlayEffect(SceneEffects::ScaleFadeInEffect, 0, "a", "b", true, [&] { ++done; });
    std::string own;
    scene->AppendGraphicRaycaster(own);
    RunTo(0.2);
    ASSERT_TRUE(Busy());
    // Destroying the scene drops the running effect without completing it: the callback must not
    // run, no tween may remain, and the busy key has to go although the normal end never comes.
    engine::Object::Destroy(scene->gameObject());
    RunTo(1);
    EXPECT_FALSE(Busy()) << "the back key would stay blocked for the run";
    EXPECT_EQ(done, 0);
    EXPECT_EQ(engine::TweenManager::Get().ActiveCount(), 0);
}

TEST_F(BaseSceneTest, ListenersRunInOrderAndGoByToken) {
    BaseScene* scene = MakeScene("screen");
    Trace heard;
    scene->AddListener([&](const std::string& s, BaseScene*) { heard.push_back("1" + s); });
    auto second = scene->AddListener([&](const std::string& s, BaseScene*) { heard.push_back("2" + s); });
    // The third listener also records the state the scene holds while it is called.
    // SetSceneState("x") gives "3x/", since listeners run before the new state is stored;
    // EventInvoke("y") gives "3y/x", since x was stored by then and y never is.
    scene->AddListener([&](const std::string& s, BaseScene* from) {
        heard.push_back("3" + s + (from == scene ? "" : "?") + "/" + from->SceneState);
    });
    scene->SetSceneState("x");
    scene->RemoveListener(second);
    scene->EventInvoke("y");
    EXPECT_EQ(heard, (Trace{"1x", "2x", "3x/", "1y", "3y/x"}));
    EXPECT_EQ(scene->SceneState, "x") << "EventInvoke leaves the state";
    scene->RemoveAllListeners();
    scene->SetSceneState("z");
    EXPECT_EQ(heard.size(), 5u);
}

TEST_F(BaseSceneTest, TimeSinceLoadCountsUnscaledTime) {
    BaseScene* scene = MakeScene("screen");
    engine::Time::setTimeScale(0);
    // With the time scale at 0, scaled time stands still, so the four steps of 0.25 s can add up
    // to 1.0 only through unscaled time.
    Step(0.25, 4);
    EXPECT_NEAR(scene->TimeSinceSceneLoad, 1.0, 1e-9);
}
