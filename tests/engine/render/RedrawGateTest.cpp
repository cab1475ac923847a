// A window draws a frame only when what it shows would change: the world's
// update runs every frame, its draw list is compared with the one on screen
// (or, while nothing marked a change, not built at all).
#include "engine/platform/window/Screen.h"
#include "engine/render/RedrawGate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/routine/Routine.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/canvas/ParticleSystem.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/canvas/UiRenderService.h"
#include "engine/ui/UiTemplateTypes.h"
#include "support/WorldFixture.h"

#include <functional>

using namespace engine;

namespace {

// Draws as the game's window does: through the gate.
struct WindowRenderer final : Renderer {
    void Render(const DrawList& list) override {
        // The gate is asked before it is told: Drawn makes this list the one on screen, so asking
        // afterwards would find nothing new and no frame would be counted.
        if (!gate.Needed(list)) return;
        gate.Drawn(list);
        ++draws;
    }
    RedrawGate gate;
    int draws = 0;
};

// Changes a picture's colour once its wait is over.
struct LateTint final : Component {
    Routine TintAfter(Image* image, double seconds) {
        // The component runs this as a coroutine, so the colour changes inside a later step of the
        // world, not in the call that starts it.
        co_await WaitForSeconds(seconds);
        image->SetColor(Color::red());
    }
};

// Each test starts on a freshly built small UI whose renderer counts the frames let through. Tests
// change the scene through the pointers kept here and read the effect from Draws.
class RedrawGateTest : public spider::testing::WorldFixture {
public:
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterUiComponents();
        Build();
    }
    void TearDown() override {
        WorldFixture::TearDown();
        // The screen size is static and outlives the world, so a test that resized it (one case
        // leaves 600 x 960) would otherwise pass its size on to the next.
        Screen::SetSize(540, 960);
    }
    // A new world with a picture, a label and a picture no one sees.
    void Build() {
        Screen::SetSize(540, 960);
        // A new gate has no frame on screen and the count starts at 0, so the first step of the
        // new world draws. The object is assigned in place, so its address stays the same across
        // rebuilds.
        window = WindowRenderer();
        UiRenderService::Of(*world).SetRenderer(&window);
        UiRenderService::Of(*world).SetCheckSkips(false);  // as in a window: a still UI is not built
        canvas = GameObject::CreateUI("canvas");
        canvas->AddComponent<Canvas>();
        picture = Child("picture")->AddComponent<Image>();
        picture->rectTransform()->SetSizeDelta({100, 100});
        label = Child("label")->AddComponent<Text>();
        label->SetText("still");
        hidden = Child("hidden")->AddComponent<Image>();
        // Alpha 0 keeps the picture active in the scene while it adds nothing to see.
        hidden->SetColor({1, 1, 1, 0});
    }
    void Rebuild() {
        // The old world goes before the new one is constructed; assigning directly would have both
        // alive for a moment. The object pointers dangle from here until Build sets them again.
        world.reset();
        world = std::make_unique<World>();
        Build();
    }
    GameObject* Child(const char* name) {
        auto* go = GameObject::CreateUI(name);
        go->transform()->SetParent(canvas->transform(), false);
        return go;
    }
    // Frames drawn over `frames` steps.
    int Draws(int frames) {
        // The counter runs on across calls, so the result is the difference over these steps of
        // 1/120 s.
        const int before = window.draws;
        Step(1.0 / 120.0, frames);
        return window.draws - before;
    }

    WindowRenderer window;
    GameObject* canvas = nullptr;
    Image* picture = nullptr;
    Text* label = nullptr;
    Image* hidden = nullptr;
};

TEST_F(RedrawGateTest, OnlyAFrameThatWouldLookDifferentIsDrawn) {
    struct Case {
        const char* what;
        std::function<void(RedrawGateTest&)> change;
        // Expected draws in the four steps after the change: 0 if nothing visible differs, 1 for a
        // single change, 4 for one that goes on every step.
        int drawnOfFour;
    };
    // The changes take the fixture as an argument and capture nothing, because every case rebuilds
    // the world and a pointer captured here would be stale.
    const Case cases[] = {
        {"a still scene", [](RedrawGateTest&) {}, 0},
        {"a tween running", [](RedrawGateTest& t) { DOLocalMove(t.picture->transform(), {200, 0, 0}, 10.0f); }, 4},
        {"a picture tinted", [](RedrawGateTest& t) { t.picture->SetColor(Color::blue()); }, 1},
        {"a text changed", [](RedrawGateTest& t) { t.label->SetText("changed"); }, 1},
        {"a node hidden", [](RedrawGateTest& t) { t.label->gameObject()->SetActive(false); }, 1},
        {"a node resized", [](RedrawGateTest& t) { t.picture->rectTransform()->SetSizeDelta({50, 50}); }, 1},
        {"particles playing",
         [](RedrawGateTest& t) {
             auto* fx = t.Child("fx")->AddComponent<ParticleSystem>();
             // The lifetime far outlasts the four steps, so the picture keeps changing through
             // particles being added and moved, not through their dying.
             fx->SetStartLifetime(100);
             fx->SetRateOverTime(1000);
         },
         4},
        {"the window resized", [](RedrawGateTest&) { Screen::SetSize(600, 960); }, 1},
        {"the window uncovered", [](RedrawGateTest& t) { t.window.gate.PictureLost(); }, 1},
        {"an unseen picture tinted", [](RedrawGateTest& t) { t.hidden->SetColor({1, 0, 0, 0}); }, 0},
    };
    for (const auto& c : cases) {
        Rebuild();
        // These two checks set the baseline: the first frame is on screen and the scene is still,
        // so later draws can only come from the change.
        EXPECT_EQ(Draws(1), 1) << c.what << ": the first frame is drawn";
        EXPECT_EQ(Draws(3), 0) << c.what << ": then nothing changes";
        c.change(*this);
        EXPECT_EQ(Draws(4), c.drawnOfFour) << c.what;
    }
}

TEST_F(RedrawGateTest, TheUpdateRunsWhileNothingIsDrawnAndItsChangesAreDrawn) {
    canvas->AddComponent<LateTint>()->StartCoroutine(canvas->GetComponent<LateTint>()->TintAfter(picture, 0.1));
    // The waits add up around 0.1 s, which is 12 steps: 1 + 10 steps reach about 0.092 s, still
    // waiting, and four more reach 0.125 s, past the end.
    EXPECT_EQ(Draws(1), 1);
    EXPECT_EQ(Draws(10), 0) << "the routine waits";
    EXPECT_EQ(Draws(4), 1) << "its wait ended (0.1 s) and the picture turned red";
    EXPECT_EQ(picture->color(), Color::red());
    EXPECT_EQ(Draws(4), 0);
}

TEST(RedrawGateStampTest, AStampedListIsTakenAsTheFrameItsStampNames) {
    RedrawGate gate;
    DrawList shown;
    shown.width = 10;
    shown.stamp = 5;
    ASSERT_TRUE(gate.Needed(shown));
    gate.Drawn(shown);
    DrawList sameStamp = shown;
    // The width stands for any difference in content: it would show up if the lists were compared,
    // but the equal stamp 5 settles it first.
    sameStamp.width = 20;
    EXPECT_FALSE(gate.Needed(sameStamp)) << "its builder says it is the same frame: not compared";
    DrawList equal = shown;
    equal.stamp = 6;
    EXPECT_FALSE(gate.Needed(equal)) << "compared and equal";
    DrawList unstamped = shown;
    unstamped.stamp = 0;
    unstamped.width = 30;
    EXPECT_TRUE(gate.Needed(unstamped)) << "no stamp: compared";
    gate.PictureLost();
    EXPECT_TRUE(gate.Needed(shown)) << "a lost picture is drawn whatever the stamp";
}

}  // namespace
