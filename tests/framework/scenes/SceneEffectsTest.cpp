/*
 * Runs the screen transitions on a manual clock and checks position, scale, alpha, active state
 * and completion at chosen instants. A table drives the main test: each case gets a fresh screen,
 * calls its effect once and steps the clock through its instants in order. The other tests cover a
 * canvas without a fade group, another reference height, overlapping calls and a screen without a
 * canvas. Time moves in frames of 0.05 s, so an end that falls between two frames is seen on the
 * later one.
 */
#include "SceneFixture.h"

#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/SceneEffects.h"

#include <cmath>

using namespace Tarnwick::ScenesManager;

namespace {

class SceneEffectsTest : public spider::testing::SceneFixture {};

// What the main canvas shows at an instant after the effect was called.
struct Instant {
    // Seconds after the call. Instants must ascend within a case, since RunTo only moves the clock
    // forward.
    double t;
    float y, scaleX, scaleY, alpha;
    bool active, done;
};

struct EffectCase {
    const char* name;
    // A plain function pointer carries no default arguments, so each case has to state its wait.
    void (*effect)(BaseScene*, float, std::function<void()>);
    float wait;
    float startAlpha;  // the fade group's alpha before the effect
    std::vector<Instant> instants;
};

// H = 1920 (the reference height); the eases are the default OutQuad, e(p) = p (2 - p).
const std::vector<EffectCase>& Cases() {
    // The fade from 0.4 lasts 0.25 s: at 0.1 s p = 0.4 and e = 0.64, so alpha = 0.4 + 0.6 * 0.64 =
    // 0.784. The slide starts at -(1920 + 300) = -2220 and first aims past rest, at 0.05 H = 96:
    // -2220 + 2316 * 0.64 = -737.76. Its 0.1 s way back is at p = 0.5 at 0.3 s: 96 - 96 * 0.75 =
    // 24.
    static const std::vector<EffectCase> cases = {
        {"DelayEffect", SceneEffects::DelayEffect, 0, 1, {{0.0, 0, 1, 1, 1, true, false}, {0.05, 0, 1, 1, 1, true, true}}},
        {"DelayEffect", SceneEffects::DelayEffect, 0.3f, 1, {{0.3, 0, 1, 1, 1, true, false}, {0.35, 0, 1, 1, 1, true, true}}},
        {"ColorFadeInEffect", SceneEffects::ColorFadeInEffect, 0, 0.4f,
         {{0.1, 0, 1, 1, 0.784f, true, false}, {0.3, 0, 1, 1, 1, true, true}}},
        {"ColorFadeInEffect", SceneEffects::ColorFadeInEffect, 0.1f, 1,
         {{0.3, 0, 1, 1, 1, true, false}, {0.4, 0, 1, 1, 1, true, true}}},
        {"ColorFadeOutEffect", SceneEffects::ColorFadeOutEffect, 0, 1,
         {{0.1, 0, 1, 1, 0.36f, true, false}, {0.3, 0, 1, 1, 0, false, true}}},
        {"DownFadeInEffect", SceneEffects::DownFadeInEffect, 0, 1,
         {{0.0, -2220, 1, 1, 1, true, false},
          {0.1, -737.76f, 1, 1, 1, true, false},
          {0.3, 24, 1, 1, 1, true, false},
          {0.4, 0, 1, 1, 1, true, true}}},
        {"DownFadeOutEffect", SceneEffects::DownFadeOutEffect, 0, 1,
         {{0.05, 72, 1, 1, 1, true, false}, {0.2, -1386.24f, 1, 1, 1, true, false}, {0.4, -2220, 1, 1, 1, false, true}}},
        {"ScaleFadeInEffect", SceneEffects::ScaleFadeInEffect, 0.2f, 1,
         {{0.0, 0, 0.85f, 0.85f, 0, true, false},
          {0.15, 0, 0.85f, 0.85f, 0, true, false},
          {0.3, 0, 1.01f, 0.98889f, 0.75f, true, false},
          {0.55, 0, 1.025f, 1.04444f, 1, true, false},
          {0.6, 0, 1, 1.01111f, 1, true, false},
          {0.7, 0, 1, 1, 1, true, true}}},
        {"ScaleFadeOutEffect", SceneEffects::ScaleFadeOutEffect, 0, 1,
         {{0.05, 0, 1.075f, 1.05556f, 1, true, false},
          {0.25, 0, 0.9125f, 0.94f, 0.25f, true, false},
          {0.45, 0, 0.85f, 0.85f, 0, false, true}}},
    };
    return cases;
}

}  // namespace

TEST_F(SceneEffectsTest, EachTransitionAtItsInstants) {
    for (const EffectCase& c : Cases()) {
        BaseScene* scene = MakeScene("screen");
        engine::RectTransform* root = scene->MainCanvas()->Root.get();
        auto* group = scene->MainCanvas()->gameObject()->AddComponent<engine::CanvasGroup>();
        group->SetAlpha(c.startAlpha);
        // A count, not a flag, so that a completion called twice fails too.
        int done = 0;
        // Instants are relative to this start, because the cases share one world whose clock runs
        // on.
        const double start = engine::Time::timeAsDouble();
        c.effect(scene, c.wait, [&] { ++done; });
        for (const Instant& at : c.instants) {
            RunTo(start + at.t);
            const std::string where = std::string(c.name) + " wait " + std::to_string(c.wait) + " at " + std::to_string(at.t);
            EXPECT_NEAR(root->anchoredPosition().y, at.y, 0.01f) << where;
            EXPECT_NEAR(root->localScale().x, at.scaleX, 1e-4f) << where;
            // The axes are timed apart: 0.1 s into the scale-in, x = 0.85 + 0.25 * 0.64 = 1.01,
            // but y = 0.85 + 0.25 * 5/9 = 0.98889.
            EXPECT_NEAR(root->localScale().y, at.scaleY, 1e-4f) << where;
            EXPECT_NEAR(group->alpha(), at.alpha, 1e-4f) << where;
            EXPECT_EQ(scene->gameObject()->activeSelf(), at.active) << where;
            EXPECT_EQ(done, at.done ? 1 : 0) << where;
        }
        engine::Object::Destroy(scene->gameObject());
        // Destruction takes effect at the end of a frame, so one is run before the next screen is
        // made.
        Step(0.05);
    }
}

TEST_F(SceneEffectsTest, TheFadeGroupIsAddedWhenTheCanvasHasNone) {
    BaseScene* scene = MakeScene("screen");
    engine::GameObject* canvas = scene->MainCanvas()->gameObject();
    ASSERT_FALSE(canvas->GetComponent<engine::CanvasGroup>());
    // A null completion is accepted. The start values are set within the call, so alpha reads 0
    // before a frame has run.
    SceneEffects::ScaleFadeInEffect(scene, 0, nullptr);
    ASSERT_TRUE(canvas->GetComponent<engine::CanvasGroup>());
    EXPECT_EQ(canvas->GetComponent<engine::CanvasGroup>()->alpha(), 0);
    RunTo(0.5);
    EXPECT_EQ(canvas->GetComponent<engine::CanvasGroup>()->alpha(), 1);
}

TEST_F(SceneEffectsTest, TheSlideFollowsTheReferenceHeight) {
    BaseScene* scene = MakeScene("screen");
    scene->MainCanvas()->CanvasScaler->SetReferenceResolution({1080, 2400});
    engine::RectTransform* root = scene->MainCanvas()->Root.get();
    root->SetAnchoredPosition({40, 0});
    SceneEffects::DownFadeInEffect(scene, 0, nullptr);
    EXPECT_EQ(root->anchoredPosition(), (engine::Vector2{40, -2700}));
    RunTo(0.2);
    // At 0.2 s p = 0.8 and e = 0.96, which gives y = 7.2, already past rest.
    EXPECT_NEAR(root->anchoredPosition().y, -2700 + 2820 * 0.96f, 0.01f);  // bound for 0.05 H = 120
    RunTo(0.5);
    EXPECT_EQ(root->anchoredPosition(), (engine::Vector2{40, 0}));
    SceneEffects::DownFadeOutEffect(scene, 0, nullptr);
    RunTo(1.0);
    EXPECT_EQ(root->anchoredPosition(), (engine::Vector2{40, -2700}));
}

// Called directly (not through PlayEffect) the same effect twice makes two
// sequences, and each calls its own completion.
TEST_F(SceneEffectsTest, TwoCallsRunTwoSequencesEachWithItsCompletion) {
    BaseScene* scene = MakeScene("screen");
    std::vector<std::string> ends;
    // 0.02 s of wait and 0.25 s of fade end at 0.27, seen on the frame at 0.3. The second call,
    // made at 0.1, ends at 0.37 and is seen at 0.4.
    SceneEffects::ColorFadeInEffect(scene, 0.02f, [&] { ends.push_back("first@" + Now()); });
    RunTo(0.1);
    SceneEffects::ColorFadeInEffect(scene, 0.02f, [&] { ends.push_back("second@" + Now()); });
    RunTo(0.5);
    EXPECT_EQ(ends, (std::vector<std::string>{"first@0.3", "second@0.4"}));
}

TEST_F(SceneEffectsTest, AScreenWithoutCanvasStillTakesTheEffectsTime) {
    BaseScene* scene = engine::GameObject::Create("bare")->AddComponent<BaseScene>();
    int done = 0;
    SceneEffects::ScaleFadeOutEffect(scene, 0.1f, [&] { ++done; });
    // The wait of 0.1 s and the effect's 0.4 s end at 0.5, so the checks stand one frame to either
    // side.
    RunTo(0.45);
    EXPECT_EQ(done, 0);
    RunTo(0.55);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(scene->gameObject()->activeSelf());
}
