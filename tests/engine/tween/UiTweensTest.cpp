/*
 * Runs the tween helpers for images, groups, sliders, scroll views, texts and rectangles against
 * real components and checks the values they reach. A test builds its widgets under a shared
 * canvas, starts the tweens, then moves time on with Step and reads the components back. Where a
 * value is checked midway the ease is set to linear, so it can be worked out by hand. The
 * destruction tests use the fixture's trace to show that no completion callback ran.
 */
#include "engine/tween/UiTweens.h"


#include "TweenFixture.h"

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/canvas/Text.h"

using namespace engine;

namespace {

class UiTweensTest : public spider::testing::TweenFixture {
protected:
    void SetUp() override {
        TweenFixture::SetUp();
        canvas = GameObject::CreateUI("canvas");
        canvas->AddComponent<Canvas>();
    }
    template <typename T>
    T* Add(const char* name) {
        auto* go = GameObject::CreateUI(name);
        go->transform()->SetParent(canvas->transform(), false);
        return go->AddComponent<T>();
    }
    // Made anew in SetUp; Add dereferences it, so widgets can't be added before that.
    GameObject* canvas = nullptr;
};

}  // namespace

TEST_F(UiTweensTest, ColourAlphaGroupFillAndSliderValues) {
    auto* faded = Add<Image>("faded");
    auto* tinted = Add<Image>("tinted");
    auto* group = Add<CanvasGroup>("group");
    auto* bar = Add<Image>("bar");
    auto* slider = Add<Slider>("slider");
    faded->SetColor(Color::red());
    slider->SetMaxValue(10);
    int changes = 0;
    // Added after SetMaxValue, so the count covers the tween's own changes: 5 at the half and 10
    // at the end.
    slider->onValueChanged.Add([&](float) { ++changes; });
    DOFade(faded, 0, 1.0f).SetEase(Ease::Linear);
    DOColor(tinted, Color::blue(), 1.0f).SetEase(Ease::Linear);
    DOFade(group, 0, 1.0f).SetEase(Ease::Linear);
    DOFillAmount(bar, 0.25f, 1.0f).SetEase(Ease::Linear);
    DOValue(slider, 10, 1.0f).SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_EQ(faded->color(), (Color{1, 0, 0, 0.5f}));
    EXPECT_NEAR(tinted->color().r, 0.5f, 1e-5);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-5);
    // The fill starts at 1: 1 + (0.25 - 1) * 0.5 = 0.625.
    EXPECT_NEAR(bar->fillAmount(), 0.625f, 1e-5);
    EXPECT_NEAR(slider->value(), 5, 1e-4);
    Step(0.5);
    EXPECT_EQ(tinted->color(), Color::blue());
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_EQ(slider->value(), 10);
    EXPECT_EQ(changes, 2);
}

TEST_F(UiTweensTest, ScrollPositionsPerAxisAndTogether) {
    auto* scroll = Add<ScrollRect>("scroll");
    auto* view = scroll->rectTransform();
    view->SetSizeDelta({100, 100});
    auto* content = GameObject::CreateUI("content")->rectTransform();
    content->SetParent(view, false);
    // Content of 300 in a view of 100 leaves 200 units to scroll on both axes; without that room a
    // normalized position would mean nothing.
    content->SetSizeDelta({300, 300});
    scroll->SetContent(content);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    scroll->SetInertia(false);
    // Starts at the left and top, so the vertical tween runs from 1 down to 0 while the horizontal
    // position must stay at 0.
    scroll->SetNormalizedPosition({0, 1});
    DOVerticalNormalizedPos(scroll, 0, 1.0f).SetEase(Ease::Linear);
    Step(0.5);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-3);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-3);
    Step(0.5);
    DONormalizedPos(scroll, {1, 1}, 0.5f);
    Step(0.5);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3);
}

TEST_F(UiTweensTest, TextTypesOverTheOldTextAndCounts) {
    auto* typed = Add<Text>("typed");
    auto* overwritten = Add<Text>("overwritten");
    auto* counter = Add<Text>("counter");
    auto* grouped = Add<Text>("grouped");
    overwritten->SetText("abcdef");
    DOText(typed, "Hello, 世界", 1.0f).SetEase(Ease::Linear);
    DOText(overwritten, "XY", 1.0f).SetEase(Ease::Linear);
    DOCounter(counter, 0, 1000, 1.0f).SetEase(Ease::Linear);
    // A comma goes in where the digits left are a multiple of three, and i > 0 keeps one off the
    // front. For 1234567 that is at i = 1 (six left) and i = 4 (three left).
    DOCounter(grouped, 0, 1234567, 1.0f, [](std::int64_t v) {
        std::string digits = std::to_string(v), out;
        for (std::size_t i = 0; i < digits.size(); ++i) {
            if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
            out += digits[i];
        }
        return out;
    });
    Step(0.4);
    // Progress counts characters, not bytes: 9 * 0.4 = 3.6 shows four, and 9 * 0.9 = 8.1 later
    // shows eight, ending on a whole 世.
    EXPECT_EQ(typed->text(), "Hell");
    EXPECT_EQ(overwritten->text(), "Xbcd");  // one typed, the old rest shrinking
    EXPECT_EQ(counter->text(), "400");
    Step(0.5);
    EXPECT_EQ(typed->text(), "Hello, 世");
    Step(0.1);
    EXPECT_EQ(typed->text(), "Hello, 世界");
    EXPECT_EQ(overwritten->text(), "XY");
    EXPECT_EQ(counter->text(), "1000");
    EXPECT_EQ(grouped->text(), "1,234,567");
}

TEST_F(UiTweensTest, ADestroyedGraphicEndsItsTween) {
    auto* image = Add<Image>("image");
    Tween fade = DOFade(image, 0, 1.0f).OnComplete(Mark("complete"));
    Step(0.5);
    // Destroys the component alone, halfway through. The next step passes the tween's full second,
    // so a fade still running would have left its mark in the trace.
    Object::Destroy(image);
    Step(0.5);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_TRUE(trace.empty());
}


TEST_F(UiTweensTest, SizeDeltaTweenResizesTheRectangleAndItsStretchedChildren) {
    auto* box = Add<Image>("box")->rectTransform();
    box->SetSizeDelta({100, 40});
    auto* fill = GameObject::CreateUI("fill")->rectTransform();
    fill->SetParent(box, false);
    fill->SetAnchors({0, 0}, {1, 1});
    // With anchors at the parent's corners the size delta is added to the parent's size, so a box
    // 150 wide gives a fill of 150 - 10 = 140.
    fill->SetSizeDelta({-10, -10});
    Tween grow = DOSizeDelta(box, {300, 80}, 1.0f).SetEase(Ease::Linear);
    // A quarter of the way: 100 + 200 * 0.25 = 150 and 40 + 40 * 0.25 = 50.
    Step(0.25);
    EXPECT_NEAR(box->sizeDelta().x, 150, 1e-3);
    EXPECT_NEAR(box->sizeDelta().y, 50, 1e-3);
    EXPECT_NEAR(fill->rect().width, 140, 1e-3);
    Step(0.75);
    EXPECT_EQ(box->sizeDelta(), (Vector2{300, 80}));
    EXPECT_FALSE(grow.IsActive());

    Tween shrink = DOSizeDelta(box, {0, 0}, 1.0f).OnComplete(Mark("complete"));
    Step(0.5);
    // Here the whole game object goes, not just one component; the tween must end without
    // completing all the same.
    Object::Destroy(box->gameObject());
    Step(0.5);
    EXPECT_FALSE(shrink.IsActive());
    EXPECT_TRUE(trace.empty());
    // A null target gives back an inactive tween, so callers may still query the handle.
    EXPECT_FALSE(DOSizeDelta(nullptr, {1, 1}, 1.0f).IsActive());
}
