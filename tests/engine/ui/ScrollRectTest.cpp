/*
 * Checks how a scroll view moves its content: by normalised position, by dragging, by inertia
 * after release, and by the elastic or clamped limits at the ends. The fixture builds a vertical
 * list, and DragBy plays a whole press, drag and release through UiDriver, so pointer events take
 * the same route as in play. Tests then read the content's anchored position and the velocity,
 * stepping the world further where motion over time matters.
 */
#include "engine/ui/canvas/RectMask2D.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "engine/ui/UiDriver.h"
#include "UiFixture.h"

using namespace engine;

namespace {

class ScrollRectTest : public spider::testing::UiFixture {
protected:
    // The view is 400 high and the content 1200, which leaves 800 units to scroll.
    void SetUp() override {
        UiFixture::SetUp();
        auto* canvas = MakeCanvas("c");
        auto* view = ImageBox(canvas, "list", {100, 100, 400, 400})->gameObject();
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        content = GameObject::CreateUI("content")->rectTransform();
        content->transform()->SetParent(view->transform(), false);
        // With anchors and pivot at the top left, an anchored y of 0 shows the top of the content,
        // and y grows to 800 as the list scrolls to its end.
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta({400, 1200});
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        // Collects the reported vertical values, so a test can look at the last one after a step.
        scroll->onValueChanged.Add([this](Vector2 v) { reported.push_back(v.y); });
        Step();
    }

    // Press at (300, 300), cross the threshold, then move `dy` more and release.
    void DragBy(float dy, int moveFrames = 1) {
        UiDriver ui(*world);
        ui.PointerDown({300, 300});
        // These first 10 units only start the drag and do not move the content, which is why
        // DragBy(200) shifts it by exactly 200 and not 210.
        ui.PointerMove({300, 310});
        ui.Step();
        for (int i = 1; i <= moveFrames; ++i) {
            // Spreads dy evenly over the frames. For DragBy(100, 4) the pointer goes to 335, 360,
            // 385 and 410, which is 25 units a frame.
            ui.PointerMove({300, 310 + dy * static_cast<float>(i) / static_cast<float>(moveFrames)});
            ui.Step();
        }
        ui.PointerUp({300, 310 + dy});
        ui.Step();
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> reported;
};

}  // namespace

TEST_F(ScrollRectTest, NormalisedPositionReadsAndSetsTheContentPlace) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);  // content top at the view top
    scroll->SetVerticalNormalizedPosition(0);
    // Normalised 0 is the bottom and 1 the top, so y is 800 * (1 - value): 800 here, and 600 for
    // 0.25.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 800.0f);
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 600.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
    Step();
    // Stops the test if no event came, since back() on an empty vector is undefined.
    ASSERT_FALSE(reported.empty());
    EXPECT_FLOAT_EQ(reported.back(), 0.25f);
    // Content no larger than the view cannot scroll.
    content->SetSizeDelta({400, 300});
    content->SetAnchoredPosition({0, 0});
    // For taller content, a y of 0 would read as 1. With 300 in a 400 view there is nothing to
    // scroll, and the position reads 0.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

TEST_F(ScrollRectTest, DragMovesTheContentAndInertiaCarriesItOn) {
    scroll->SetInertia(false);
    DragBy(200);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.75f);
    EXPECT_EQ(scroll->velocity(), (Vector2{0, 0}));

    scroll->SetInertia(true);
    DragBy(100, 4);  // 100 units over 4 frames: about 1500 units/s at release
    float released = content->anchoredPosition().y;
    float v0 = scroll->velocity().y;
    EXPECT_GT(v0, 600.0f);
    // Thirty frames make half a second, and 0.135 to the power 0.5 is about 0.37, which is under
    // the half that the velocity check allows.
    Step(1.0 / 60, 30);
    EXPECT_GT(content->anchoredPosition().y, released + 50);
    EXPECT_LT(scroll->velocity().y, v0 * 0.5f);  // 0.135 per second: about a third left after half a second
    scroll->StopMovement();
    float stopped = content->anchoredPosition().y;
    Step(1.0 / 60, 10);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, stopped);
}

TEST_F(ScrollRectTest, PastTheEndElasticStretchesAndSpringsBackClampedStops) {
    // Without inertia, the return to the top after release can come only from the elastic spring.
    scroll->SetInertia(false);
    UiDriver ui(*world);
    ui.PointerDown({300, 300});
    // Gets past the drag threshold first, so that the next move counts as a pull of exactly 100.
    ui.PointerMove({300, 290});
    ui.PointerMove({300, 190});  // pull the content down 100 past its top
    ui.Step();
    float stretched = content->anchoredPosition().y;
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -100);  // the rubber band gives way less than the pointer moved
    ui.PointerUp({300, 190});
    ui.Step();
    Step(1.0 / 60, 60);
    // The spring closes in on the end gradually, so the check allows half a unit.
    EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);

    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    DragBy(-100);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
    // The pointer runs far beyond the view, yet the drag stays with the list, and the content
    // stops at its limit of 800.
    DragBy(2000);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 800.0f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
}

namespace {

// A paging view's shape: it watches the drag's end and the glide.
struct PagedList : ScrollRect {
    int begins = 0;
    float velocityAtEnd = 0;
    void OnBeginDrag(PointerEventData& e) override {
        ++begins;
        ScrollRect::OnBeginDrag(e);
    }
    // The order matters: the base class ends the drag first, then the release velocity is read,
    // and only then does StopMovement clear it.
    void OnEndDrag(PointerEventData& e) override {
        ScrollRect::OnEndDrag(e);
        velocityAtEnd = velocity().y;
        StopMovement();  // snap instead of gliding
    }
};

}  // namespace

TEST_F(ScrollRectTest, SubclassesOverrideTheDragHooks) {
    auto* canvas = MakeCanvas("paged");
    // The fixture's own list fills the same rect, so this canvas has to sort above it for DragBy's
    // press at (300, 300) to land on the pages.
    canvas->GetComponent<Canvas>()->SetSortingOrder(10);
    auto* view = ImageBox(canvas, "pages", {100, 100, 400, 400})->gameObject();
    auto* paged = view->AddComponent<PagedList>();
    auto* pages = GameObject::CreateUI("content")->rectTransform();
    pages->transform()->SetParent(view->transform(), false);
    pages->SetAnchors({0, 1}, {0, 1});
    pages->SetPivot({0, 1});
    pages->SetSizeDelta({400, 1200});
    paged->SetContent(pages);
    Step();
    DragBy(100, 4);
    // One drag over several move frames must begin only once.
    EXPECT_EQ(paged->begins, 1);
    EXPECT_GT(paged->velocityAtEnd, 600.0f);
    float at = pages->anchoredPosition().y;
    Step(1.0 / 60, 10);
    EXPECT_FLOAT_EQ(pages->anchoredPosition().y, at);
}

// A popup growing from (or shrinking to) scale 0 collapses the view for a
// frame or two; the list must not measure nonsense bounds and drift meanwhile.
TEST_F(ScrollRectTest, AViewAtZeroScaleLeavesTheContentWhereItWas) {
    for (auto type : {ScrollRect::MovementType::Clamped, ScrollRect::MovementType::Elastic}) {
        scroll->SetMovementType(type);
        // Half way down is y 400, far from both ends, so a jump to either limit would show up.
        scroll->SetVerticalNormalizedPosition(0.5f);
        Step();
        float before = content->anchoredPosition().y;
        Transform* popup = scroll->transform();
        popup->SetLocalScale({0, 0, 0});
        for (int i = 0; i < 3; ++i) Step();
        popup->SetLocalScale({1, 1, 1});
        // One more step at normal scale, because a wrong measurement made while collapsed could
        // show only once the view is back.
        Step();
        EXPECT_FLOAT_EQ(content->anchoredPosition().y, before) << static_cast<int>(type);
        EXPECT_EQ(scroll->velocity(), Vector2::zero()) << static_cast<int>(type);
    }
}

TEST_F(ScrollRectTest, OnAPlainNodeWithoutAViewportItSaysSoOnceAndStaysStill) {
    // Create, unlike CreateUI, gives an object without a rectangle, and no viewport is set, so the
    // scroll view has nothing to measure against.
    auto* plain = GameObject::Create("plain");
    auto* bare = plain->AddComponent<ScrollRect>();
    auto* inner = GameObject::CreateUI("inner")->rectTransform();
    inner->transform()->SetParent(plain->transform(), false);
    inner->SetAnchoredPosition({0, -500});
    bare->SetContent(inner);
    // Gives the list a reason to move, so that staying put over the five steps proves something.
    bare->SetVelocity({0, 300});
    Step(1.0 / 60, 5);
    EXPECT_EQ(inner->anchoredPosition(), (Vector2{0, -500}));
    int said = 0;
    for (const LogRecord& r : log.Records())
        said += r.level == LogLevel::Warning && r.message.find("'plain' has no rectangle") != std::string::npos;
    // Five steps ran, so a warning repeated each frame would count 5 here.
    EXPECT_EQ(said, 1);
}
