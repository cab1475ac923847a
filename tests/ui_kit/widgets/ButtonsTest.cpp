// Toggles, rating stars and press feedback, pressed through the event system.
#include "WidgetFixture.h"

#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/widgets/Button.h"
#include "support/NearExpect.h"
#include "ui_kit/LightButton.h"
#include "ui_kit/UIButton.h"
#include "ui_kit/UIComplex.h"
#include "ui_kit/UILongButton.h"
#include "ui_kit/UIPointerHandler.h"
#include "ui_kit/UIRateStar.h"
#include "ui_kit/UIRepeatButton.h"
#include "ui_kit/UIToggle.h"

#include <string>
#include <vector>

using Tarnwick::UI::UIs::LightButton;
using Tarnwick::UI::UIs::UIComplex;
using Tarnwick::UI::UIs::UILongButton;
using Tarnwick::UI::UIs::UIPointerHandler;
using Tarnwick::UI::UIs::UIRateStar;
using Tarnwick::UI::UIs::UIRepeatButton;
using Tarnwick::UI::UIs::UIToggle;

namespace {

// Keeps a clock, now_, that only StepTo advances. Plain Step calls and the driver's own steps are
// not counted, so a test that mixes them must either measure from now_ or set it by hand.
class ButtonsTest : public spider::testing::WidgetFixture {
protected:
    void TearDown() override {
        // The time scale is global and would otherwise carry over into the next test.
        engine::Time::setTimeScale(1);
        WidgetFixture::TearDown();
    }
    // Steps in 0.05 s frames to `seconds` since the test's clock started.
    void StepTo(double seconds) {
        // Goes on to the first multiple of 0.05 s at or past the target: from 0, a target of 0.36
        // ends at 0.4. A target already reached steps nothing, and the 1e-9 margin stops summed
        // rounding errors from adding a frame.
        while (now_ + 1e-9 < seconds) {
            Step(0.05);
            now_ += 0.05;
        }
    }
    // Neither a press nor a release steps the world; the test has to step afterwards for the
    // widget to react.
    void Press(const char* path) { driver->PointerDown(driver->ScreenCenter(driver->Find(path))); }
    void Release(const char* path) { driver->PointerUp(driver->ScreenCenter(driver->Find(path))); }
    double now_ = 0;
};

// A switch whose "off" and "on" children show its state.
constexpr const char* kToggle = R"({"name": "toggle", "rectTransform": {"sizeDelta": [200, 100]},
    "components": [{"type": "Image"}, {"type": "Button"},
                   {"type": "UIComplex", "DefaultObject": "off", "LightObject": "on", "IsDefault": true},
                   {"type": "UIToggle"}],
    "children": [{"name": "off", "rectTransform": {}}, {"name": "on", "rectTransform": {}}]})";

TEST_F(ButtonsTest, TheTwoStateWidgetReportsOnlyChanges) {
    engine::GameObject* toggle = Build(kToggle);
    auto* complex = toggle->GetComponent<UIComplex>();
    std::vector<bool> changes;
    complex->onChanged.Add([&changes](bool isDefault) { changes.push_back(isDefault); });
    // Its objects were set when it woke; a same-state call still re-applies them.
    EXPECT_TRUE(Child(toggle, "off")->activeSelf());
    EXPECT_FALSE(Child(toggle, "on")->activeSelf());
    // Puts the child out of line with the state on purpose, so that the same-state call below has
    // something to correct.
    Child(toggle, "on")->SetActive(true);
    complex->SetState(true);
    EXPECT_FALSE(Child(toggle, "on")->activeSelf());
    EXPECT_TRUE(changes.empty());
    complex->SetState(false);
    EXPECT_TRUE(Child(toggle, "on")->activeSelf());
    EXPECT_FALSE(Child(toggle, "off")->activeSelf());
    EXPECT_EQ(changes, (std::vector<bool>{false}));
}

// Two clicks flip it twice; each SetState with an action adds one more
// listener, so after two every change reaches the action twice.
TEST_F(ButtonsTest, ClickingAToggleFlipsItAndActionsPileUp) {
    engine::GameObject* toggle = Build(kToggle);
    auto* uiToggle = toggle->GetComponent<UIToggle>();
    std::vector<bool> seen;
    // The toggle is already in its default state, so this call adds the listener without reporting
    // a change; the first entry in the list comes from the first click.
    uiToggle->SetState(true, [&seen](bool isDefault) { seen.push_back(isDefault); });
    Step();
    EXPECT_TRUE(driver->Click("toggle"));
    EXPECT_TRUE(driver->Click("toggle"));
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    seen.clear();
    uiToggle->SetState(true, [&seen](bool isDefault) { seen.push_back(isDefault); });
    driver->Click("toggle");
    // One click, two entries: both listeners hear the same change away from the default.
    EXPECT_EQ(seen, (std::vector<bool>{false, false}));
    // Disabled: the default state shows and clicks do nothing.
    seen.clear();
    uiToggle->Disable();
    // The last click had left the default state, so disabling changes it back, and both listeners
    // hear that as well.
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
    EXPECT_FALSE(toggle->GetComponent<engine::Button>()->interactable());
    driver->Click("toggle");
    EXPECT_TRUE(toggle->GetComponent<UIComplex>()->IsDefault);
    // Still the two entries from disabling: the click after it reported nothing.
    EXPECT_EQ(seen.size(), 2u);
}

std::string FiveStars() {
    std::string stars;
    // The centres run from -240 to 240 in steps of 120, so stars 100 wide stand 20 apart and no
    // click can land on two of them.
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "star" + std::to_string(i);
        stars += std::string(i > 1 ? "," : "") + R"({"name": ")" + name +
                 R"(", "rectTransform": {"anchoredPosition": [)" + std::to_string(i * 120 - 360) +
                 R"(, 0], "sizeDelta": [100, 100]},
                 "components": [{"type": "Image"}, {"type": "UIPointerHandler"},
                                {"type": "UIComplex", "DefaultObject": ")" +
                 name + R"(/dim", "LightObject": ")" + name + R"(/lit"}, {"type": "UIRateStarItem"}],
                 "children": [{"name": "dim", "rectTransform": {}}, {"name": "lit", "rectTransform": {}}]})";
    }
    return R"({"name": "stars", "rectTransform": {"sizeDelta": [700, 120]}, "components": [{"type": "UIRateStar"}],
               "children": [)" +
           stars + "]}";
}

TEST_F(ButtonsTest, RatingStarsLightUpToTheOneClicked) {
    engine::GameObject* row = Build(FiveStars());
    std::vector<int> chosen;
    row->GetComponent<UIRateStar>()->OnStart([&chosen](int star) { chosen.push_back(star); });
    Step();
    // Draws the row as text, '*' for lit and '.' for dim, and checks on the way that each star
    // shows exactly one of its two pictures.
    auto lit = [row] {
        std::string out;
        for (int i = 1; i <= 5; ++i) {
            const std::string star = "star" + std::to_string(i);
            const bool on = row->transform()->Find(star + "/lit")->gameObject()->activeSelf();
            EXPECT_NE(on, row->transform()->Find(star + "/dim")->gameObject()->activeSelf());
            out += on ? '*' : '.';
        }
        return out;
    };
    EXPECT_EQ(lit(), ".....");
    driver->Click("stars/star3");
    EXPECT_EQ(lit(), "***..");
    driver->Click("stars/star1");
    EXPECT_EQ(lit(), "*....");
    driver->Click("stars/star5");
    EXPECT_EQ(lit(), "*****");
    EXPECT_EQ(chosen, (std::vector<int>{3, 1, 5}));
    // Setting the number from code redraws the row but does not call the choice callback, so the
    // list of choices keeps its three entries.
    row->GetComponent<UIRateStar>()->UpdateNumber(2);
    EXPECT_EQ(lit(), "**...");
    EXPECT_EQ(chosen.size(), 3u);
}

TEST_F(ButtonsTest, LeavingAPointerHandlerRaisesItsUpEvent) {
    Build(R"({"name": "pad", "rectTransform": {"sizeDelta": [200, 200]},
              "components": [{"type": "Image"}, {"type": "UIPointerHandler"}]})");
    auto* handler = driver->Find("pad")->GetComponent<UIPointerHandler>();
    std::vector<std::string> seen;
    handler->onPointerDown.Add([&seen](engine::PointerEventData&) { seen.push_back("down"); });
    handler->onPointerUp.Add([&seen](engine::PointerEventData&) { seen.push_back("up"); });
    handler->onPointerClick.Add([&seen](engine::PointerEventData&) { seen.push_back("click"); });
    Step();
    const engine::Vector2 centre = driver->ScreenCenter(driver->Find("pad"));
    driver->PointerMove(centre);
    driver->PointerDown(centre);
    driver->Step();
    driver->PointerMove({1, 1});  // out of it
    driver->Step();
    driver->PointerUp({1, 1});
    driver->Step();
    // The first "up" comes from leaving the pad, the second from the real release outside it. A
    // handler of the up event must therefore expect it twice for one press. No click follows, as
    // the release is not over the pad.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "up", "up"}));
}

// Holding: a step every 0.2 s; 1 s and a release cancels without a click,
// 1.2 s reaches step 6 and the click, and the release still cancels.
TEST_F(ButtonsTest, PressAndHoldStepsUntilTheClick) {
    Build(R"({"name": "hold", "rectTransform": {"sizeDelta": [200, 200]},
              "components": [{"type": "Image"}, {"type": "UILongButton"}]})");
    auto* hold = driver->Find("hold")->GetComponent<UILongButton>();
    std::vector<std::string> seen;
    hold->onClickStart.Add([&seen] { seen.push_back("start"); });
    hold->onClickUpdate.Add([&seen](int step) { seen.push_back(std::to_string(step)); });
    hold->onClick.Add([&seen] { seen.push_back("click"); });
    hold->onClickCancel.Add([&seen] { seen.push_back("cancel"); });
    struct Case {
        double holdSeconds;
        std::vector<std::string> seen;
    };
    // With a step every 0.2 s, 1.0 s gives five steps and 1.2 s the sixth, which brings the click.
    // 0.1 s ends before the first step, leaving just the start and the cancel.
    const Case cases[] = {
        {1.0, {"start", "1", "2", "3", "4", "5", "cancel"}},
        {1.2, {"start", "1", "2", "3", "4", "5", "6", "click", "cancel"}},
        {0.1, {"start", "cancel"}},
    };
    Step();
    for (const Case& c : cases) {
        seen.clear();
        Press("hold");
        StepTo(now_ + 0.05);  // the press arrives
        StepTo(now_ + c.holdSeconds);
        // Holds in the 1.2 s case too: the click does not end the run, the release does, which is
        // why "cancel" follows "click" there.
        EXPECT_TRUE(hold->isRunning);
        Release("hold");
        // Half a second would be time for two more steps, so a hold that went on after the release
        // would show up in the list.
        StepTo(now_ + 0.5);
        EXPECT_FALSE(hold->isRunning);
        EXPECT_EQ(seen, c.seen) << "held " << c.holdSeconds;
    }
}

// A tap raises once; holding raises every interval and once more with the
// click that ends the press; switched off mid-hold it stops.
TEST_F(ButtonsTest, AutoRepeatRaisesWhileHeld) {
    Build(R"({"name": "plus", "rectTransform": {"sizeDelta": [200, 200]},
              "components": [{"type": "Image"}, {"type": "UIRepeatButton", "interval": 0.1}]})");
    auto* plus = driver->Find("plus")->GetComponent<UIRepeatButton>();
    int clicks = 0;
    plus->onClick.Add([&clicks] { ++clicks; });
    Step();
    driver->Click("plus");
    EXPECT_EQ(clicks, 1);
    clicks = 0;
    Press("plus");
    StepTo(now_ + 0.36);
    // These three come from the repeat alone, over the 0.4 s that StepTo really runs; the release
    // then adds the fourth.
    EXPECT_EQ(clicks, 3);
    Release("plus");
    StepTo(now_ + 0.5);
    EXPECT_EQ(clicks, 4);
    clicks = 0;
    Press("plus");
    StepTo(now_ + 0.16);
    plus->SetRepeatButton(false);
    StepTo(now_ + 0.5);
    // The pointer is never released here, so the single raise is a repeat from before the
    // switch-off, not the click that ends a press.
    EXPECT_EQ(clicks, 1);
}

constexpr const char* kRippleButton = R"({"name": "ripple", "rectTransform": {"sizeDelta": [300, 120]},
    "components": [{"type": "Image"}, {"type": "RectMask2D"}, {"type": "UIButton", "timer": 0.4}]})";

// The ripple grows over `timer` on unscaled time, fades for 0.5 s after the
// release (which waits for the growth to end) and is then destroyed.
TEST_F(ButtonsTest, ARippleGrowsFadesAndGoes) {
    Build(kRippleButton);
    Step();
    engine::Time::setTimeScale(0.5f);  // unscaled: the game's speed does not matter
    Press("ripple");
    Step(0.05);
    // The step above went past StepTo, so the clock is set by hand to match it.
    now_ = 0.05;
    engine::Transform* ripple = driver->Find("ripple")->transform()->FindChild("GrayImage");
    ASSERT_NE(ripple, nullptr);
    auto* image = ripple->gameObject()->GetComponent<engine::Image>();
    EXPECT_EQ(ripple->gameObject()->rectTransform()->sizeDelta(), (engine::Vector2{900, 900}));
    EXPECT_FALSE(image->raycastTarget());
    EXPECT_NE(image->sprite(), nullptr);
    EXPECT_NEAR(image->color().a, 0.1f, 1e-4f);
    EXPECT_EQ(image->color().r, 0);
    // Let go at 0.05 s, long before the growth ends at 0.4 s. The alpha is therefore still the
    // full 0.1 at 0.2 s and at 0.4 s, and the fade runs from 0.4 to 0.9 s. Halfway through it
    // OutQuad has covered 1 - 0.5 x 0.5 = 0.75, leaving 0.1 x 0.25 = 0.025.
    Release("ripple");
    struct Instant {
        double at;
        float scale;  // negative: gone
        float alpha;
    };
    // The press took effect from the frame's start, 1/60 s before the clock
    // here: growth ends at 0.4, the fade (OutQuad) halfway at 0.65 shows a quarter.
    const Instant timeline[] = {{0.2, -1, 0.1f}, {0.4, 1, 0.1f}, {0.65, 1, 0.025f}, {0.95, -2, 0}};
    // The handle reads as null once the object is destroyed, which the plain pointers to the
    // ripple and its image cannot show.
    engine::Handle<engine::GameObject> held(ripple->gameObject());
    for (const Instant& i : timeline) {
        StepTo(i.at);
        // Of the negative scales only -2 means gone, and it skips the image, which no longer
        // exists by then. -1 just leaves the scale unchecked, because the ripple is still growing
        // at 0.2 s; its alpha is checked all the same.
        if (i.scale == -2) {
            EXPECT_EQ(held.get(), nullptr) << "at " << i.at;
            continue;
        }
        ASSERT_NE(held.get(), nullptr) << "at " << i.at;
        if (i.scale > 0) {
            EXPECT_NEAR(held->transform()->localScale().x, i.scale, 1e-3f) << "at " << i.at;
        }
        EXPECT_NEAR(image->color().a, i.alpha, 0.002f) << "at " << i.at;
    }
}

TEST_F(ButtonsTest, AReleaseWhileThePauseHoldsTheGameRemovesTheRippleAtOnce) {
    Build(kRippleButton);
    Step();
    Press("ripple");
    Step();
    engine::Handle<engine::GameObject> held(driver->Find("ripple")->transform()->FindChild("GrayImage")->gameObject());
    // Stopped after the press and before the release, so the ripple starts in a running game and
    // only its end meets the pause. One step then has to remove it, with neither the rest of the
    // growth nor the fade.
    engine::Time::setTimeScale(0);
    Release("ripple");
    Step();
    EXPECT_EQ(held.get(), nullptr);
    // The button must also drop its own entry for the ripple, not just destroy the object.
    EXPECT_TRUE(driver->Find("ripple")->GetComponent<Spider::UIButton>()->images.empty());
}

// The flash shows for 0.5 s unless the object's button is off.
TEST_F(ButtonsTest, ALightFlashFollowsThePressOfAnInteractableButton) {
    engine::GameObject* go = Build(R"({"name": "flash", "rectTransform": {"sizeDelta": [200, 200]},
        "components": [{"type": "Image"}, {"type": "Button"}, {"type": "LightButton"}],
        "children": [{"name": "light_button", "rectTransform": {}}]})");
    engine::GameObject* light = Child(go, "light_button");
    EXPECT_FALSE(light->activeSelf());
    Step();
    Press("flash");
    StepTo(0.1);
    EXPECT_TRUE(light->activeSelf());
    Release("flash");
    // The press was at clock 0, as the plain Step before it is not counted, so 0.6 s is past the
    // end of the 0.5 s flash.
    StepTo(0.6);
    EXPECT_FALSE(light->activeSelf());
    go->GetComponent<engine::Button>()->SetInteractable(false);
    Press("flash");
    // Only 0.1 s after the press, when an interactable button would still be showing its flash, so
    // a hidden light here means that none was started.
    StepTo(0.7);
    EXPECT_FALSE(light->activeSelf());
}

}  // namespace
