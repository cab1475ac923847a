/*
 * Sends clicks, presses and drags through UiDriver to buttons, toggles and a slider, then checks
 * the callbacks, widget state, transforms and drawn colours that result. Each test builds its
 * scene with the fixture and steps the world once before the driver acts on it. Tests of timed
 * transitions give the driver steps of 0.05 s, half of the 0.1 s they set for the transition, so a
 * single step lands midway and three go past the end.
 */
#include "engine/core/Time.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/ui/widgets/ToggleGroup.h"
#include "engine/ui/UiDriver.h"
#include "UiFixture.h"

using namespace engine;

namespace {

class WidgetTest : public spider::testing::UiFixture {
protected:
    Button* MakeButton(GameObject* parent, const std::string& n, Rect r) {
        auto* img = ImageBox(parent, n, r);
        // The image sits on the same object and no test assigns a target graphic, yet the tint
        // test reads one: the button finds it by itself.
        return img->gameObject()->AddComponent<Button>();
    }
    // The colour the last drawn frame gave the graphic at that path.
    Color DrawnColor(const std::string& source) {
        // Reads a vertex of the first matching command, because the tint shows up there and not in
        // the graphic's own colour. A missing path is a non-fatal failure, so the caller carries
        // on with a default colour.
        for (auto& cmd : renderer.last.commands)
            if (cmd.source == source && !cmd.vertices.empty()) return cmd.vertices[0].color;
        ADD_FAILURE() << "nothing drawn for " << source;
        return {};
    }
};

void ExpectColor(Color a, Color b, float eps = 1e-3f) {
    EXPECT_NEAR(a.r, b.r, eps);
    EXPECT_NEAR(a.g, b.g, eps);
    EXPECT_NEAR(a.b, b.b, eps);
    EXPECT_NEAR(a.a, b.a, eps);
}

}  // namespace

TEST_F(WidgetTest, ButtonClicksOnlyWhileInteractable) {
    auto* canvas = MakeCanvas("c");
    auto* panel = Box(canvas, "panel", {0, 0, 500, 500});
    Button* button = MakeButton(panel, "ok", {0, 0, 200, 100});
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Step();
    UiDriver ui(*world);
    ui.Click("c/panel/ok");
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    ui.Click("c/panel/ok");
    EXPECT_EQ(clicks, 1);
    // Switched back on first, so that the group on the parent is the only thing that can disable
    // the button below.
    button->SetInteractable(true);
    auto* group = panel->AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    ui.Click("c/panel/ok");
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    group->SetInteractable(true);
    ui.Click("c/panel/ok");
    EXPECT_EQ(clicks, 2);
}

TEST_F(WidgetTest, ColourTintFadesOnUnscaledTimeWithoutTouchingTheColour) {
    auto* canvas = MakeCanvas("c");
    Button* button = MakeButton(canvas, "ok", {0, 0, 200, 100});
    button->targetGraphic()->SetColor({1, 0, 0, 1});
    ColorBlock colors;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    colors.fadeDuration = 0.1f;
    button->SetColors(colors);
    Time::setTimeScale(0);  // a paused game still animates its buttons
    Step();
    ExpectColor(DrawnColor("c/ok"), {1, 0, 0, 1});

    UiDriver ui(*world, 0.05);
    ui.PointerDown({100, 50});
    ui.Step();                                          // the fade starts in this frame's input and advances 0.05 s
    ExpectColor(DrawnColor("c/ok"), {0.75f, 0, 0, 1});  // halfway from white to 0.5
    ui.Step(2);
    ExpectColor(DrawnColor("c/ok"), {0.5f, 0, 0, 1});
    // The tint is multiplied in when drawing: red times 0.5 was drawn while the stored colour
    // stayed plain red.
    EXPECT_EQ(button->targetGraphic()->color(), (Color{1, 0, 0, 1}));
    ui.PointerUp({100, 50});
    ui.Step(3);
    // The pointer is still over the button after release, so it fades to the highlighted colour
    // and not to the normal one.
    ExpectColor(DrawnColor("c/ok"), Color{1, 0, 0, 1} * colors.highlightedColor);
    // The time scale is global, so it must be put back. The checks above are all non-fatal; an
    // ASSERT among them could return before this line.
    Time::setTimeScale(1);
}

TEST_F(WidgetTest, ScaleTransitionShrinksWhilePressed) {
    auto* canvas = MakeCanvas("c");
    Button* button = MakeButton(canvas, "ok", {0, 0, 200, 100});
    button->SetTransition(Selectable::Transition::Scale);
    button->SetPressedScale(0.8f);
    button->SetScaleDuration(0.1f);
    // A base scale other than 1 shows that the pressed scale is relative: 2 x 0.8 = 1.6, and
    // release returns to 2, not to 1.
    button->transform()->SetLocalScale({2, 2, 1});
    Step();
    UiDriver ui(*world, 0.05);
    ui.PointerDown({100, 50});
    ui.Step(3);
    EXPECT_NEAR(button->transform()->localScale().x, 1.6f, 1e-4f);
    ui.PointerUp({100, 50});
    ui.Step();
    EXPECT_GT(button->transform()->localScale().x, 1.6f);
    ui.Step(3);
    EXPECT_NEAR(button->transform()->localScale().x, 2.0f, 1e-4f);
}

TEST_F(WidgetTest, TogglesInAGroupKeepOneOn) {
    auto* canvas = MakeCanvas("c");
    auto* groupGo = Box(canvas, "tabs", {0, 0, 900, 100});
    auto* group = groupGo->AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        auto* t = ImageBox(groupGo, "tab" + std::to_string(i), {300.0f * i, 0, 300, 100})
                      ->gameObject()
                      ->AddComponent<Toggle>();
        auto* check = ImageBox(t->gameObject(), "check", {0, 0, 50, 50});
        t->SetGraphic(check);
        // Without a fade the check mark's tint alpha flips at once and can be read right after a
        // click.
        t->SetToggleTransition(Toggle::ToggleTransition::None);
        t->SetGroup(group);
        t->onValueChanged.Add([&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    Step();  // the group's start turns the first one on (none was)
    EXPECT_TRUE(toggles[0]->isOn());
    UiDriver ui(*world);
    ui.Click("c/tabs/tab2");
    // The toggle going off reports before the one coming on. Nothing is recorded for the first
    // toggle's automatic start, so that one ran no callback.
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_FLOAT_EQ(toggles[0]->graphic()->tint().a, 0.0f);
    EXPECT_FLOAT_EQ(toggles[2]->graphic()->tint().a, 1.0f);
    ui.Click("c/tabs/tab2");  // the only one on cannot be switched off
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(changes.size(), 2u);
    group->SetAllowSwitchOff(true);
    ui.Click("c/tabs/tab2");
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(changes.back(), "2-");
}

TEST_F(WidgetTest, SliderFollowsThePointerOnItsTrack) {
    auto* canvas = MakeCanvas("c");
    auto* sliderGo = ImageBox(canvas, "volume", {100, 100, 400, 40})->gameObject();  // the track
    auto* slider = sliderGo->AddComponent<Slider>();
    auto* area = Box(sliderGo, "area", {0, 0, 400, 40});
    auto* fill = ImageBox(area, "fill", {0, 0, 0, 40})->rectTransform();
    auto* handle = ImageBox(area, "handle", {0, 0, 20, 40})->rectTransform();
    // The slider moves the anchors, and size deltas add to the span between them. The fill gets
    // zero, so its width comes from the anchors alone; the handle keeps 20 units, centred on its
    // anchor by the pivot.
    handle->SetSizeDelta({20, 0});
    handle->SetPivot({0.5f, 0.5f});
    handle->SetAnchoredPosition({0, 0});
    fill->SetSizeDelta({0, 0});
    fill->SetAnchoredPosition({0, 0});
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    slider->SetMaxValue(10);
    slider->SetWholeNumbers(true);
    std::vector<float> values;
    slider->onValueChanged.Add([&](float v) { values.push_back(v); });
    Step();
    UiDriver ui(*world);
    ui.PointerDown({100 + 300, 120});  // 3/4 along the track
    ui.Step();
    EXPECT_FLOAT_EQ(slider->value(), 8);  // 7.5 rounds to the even neighbour
    // The anchors follow the rounded value, 8 of 10, and not the pointer's 0.75.
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.8f);
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 0.8f);
    ui.PointerMove({100 + 42, 120});  // drags start at once: no threshold for sliders
    // Left of the track, so the value stops at 0; the move before it gave 42 / 400 x 10 = 1.05,
    // rounded to 1.
    ui.PointerMove({100 - 50, 120});
    ui.PointerUp({100 - 50, 120});
    ui.Step();
    EXPECT_FLOAT_EQ(slider->value(), 0);
    // One call for each change of value: the release at the same spot adds none.
    EXPECT_EQ(values, (std::vector<float>{8, 1, 0}));
}
