// Pivots, widths by progress, widget centres and scroll centring.
#include "BindingFixture.h"

#include "engine/core/Quaternion.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "framework/TransformExtension.h"
#include "support/NearExpect.h"

using spider::testing::ExpectNear;
using Tarnwick::Extensions::TransformExtension;

namespace {

// Rectangles come from UiChild with the default pivot in the centre, which the expected numbers
// rely on.
class WidgetGeometryTest : public spider::testing::BindingFixture {
protected:
    engine::RectTransform* Rect(engine::Vector2 size, engine::Transform* parent = nullptr) {
        engine::RectTransform* r = UiChild(parent, "rect");
        r->SetSizeDelta(size);
        return r;
    }
};

TEST_F(WidgetGeometryTest, SetPivotLeavesTheRectangleWhereItWas) {
    struct Case {
        const char* what;
        float turn;
        engine::Vector3 scale;
    };
    // Moving the pivot must be offset by a shift of the position, and that shift has to pass
    // through the node's turn and scale. The second case uses unequal scales, so mixing up the
    // axes after the quarter turn would show.
    for (const Case& c : {Case{"plain", 0, {1, 1, 1}}, Case{"turned and scaled", 90, {2, 0.5f, 1}},
                          Case{"slanted", 30, {1.5f, 1.5f, 1}}}) {
        SCOPED_TRACE(c.what);
        engine::RectTransform* r = Rect({100, 50});
        r->SetLocalEulerAngles({0, 0, c.turn});
        r->SetLocalScale(c.scale);
        r->SetLocalPosition({10, 20, 0});
        // World corners do not depend on which point is the pivot, so they make a fair comparison
        // before and after.
        const auto before = r->GetWorldCorners();
        TransformExtension::SetPivot(r, {0, 0});
        EXPECT_EQ(r->pivot(), (engine::Vector2{0, 0}));
        const auto after = r->GetWorldCorners();
        for (int i = 0; i < 4; ++i) ExpectNear(after[i], before[i]);
    }
    engine::RectTransform* plain = Rect({100, 50});
    TransformExtension::SetPivot(plain, {0, 0});
    // From the centre to the lower left corner is half the size, 50 and 25, so the position moves
    // by exactly that.
    ExpectNear(plain->localPosition(), {-50, -25, 0});
}

TEST_F(WidgetGeometryTest, FillAmountWidthByProgress) {
    engine::RectTransform* bar = Rect({0, 30});
    // Between the bounds the width is min + progress * (max - min): 40 + 0.25 * 360 = 130.
    // Progress above 1 is held at 400, and zero or less gives -10 instead of min.
    for (auto [progress, width] : std::initializer_list<std::pair<float, float>>{
             {0, -10}, {-0.5f, -10}, {0.25f, 130}, {1, 400}, {3, 400}}) {
        SCOPED_TRACE(progress);
        TransformExtension::FillAmount(bar, 40, 400, progress);
        EXPECT_FLOAT_EQ(bar->sizeDelta().x, width);
        EXPECT_EQ(bar->sizeDelta().y, 30);
    }
}

TEST_F(WidgetGeometryTest, DOFillAmountTweensLinearlyFromMinAtLeast) {
    struct Case {
        float from, progress, jumpsTo, half, end;
    };
    // From a width below min the bar first jumps to min (not for progress 0);
    // a negative progress targets min, progress 0 the hidden -10.
    for (const Case& c : {Case{0, 0.5f, 40, 130, 220}, Case{300, -1, 300, 170, 40}, Case{20, 0, 20, 5, -10},
                          Case{100, 2, 100, 250, 400}}) {
        SCOPED_TRACE(c.progress);
        engine::RectTransform* bar = Rect({c.from, 30});
        engine::Tween t = TransformExtension::DOFillAmount(bar, 40, 400, c.progress, 1.0f);
        // Read before any step, so the jump to min belongs to the call itself.
        EXPECT_EQ(bar->sizeDelta().x, c.jumpsTo);
        Step(0.5);
        EXPECT_NEAR(bar->sizeDelta().x, c.half, 1e-3);
        Step(0.5);
        EXPECT_FLOAT_EQ(bar->sizeDelta().x, c.end);
        EXPECT_EQ(bar->sizeDelta().y, 30);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(WidgetGeometryTest, WidgetWorldPointIsTheCentreWhateverThePivot) {
    engine::RectTransform* parent = Rect({1000, 1000});
    parent->SetLocalScale({2, 2, 1});
    parent->SetLocalPosition({5, 7, 0});
    engine::RectTransform* r = Rect({100, 60}, parent);
    // With the pivot at the top left, the centre lies at (50, -30) from it. In the parent that is
    // (80, 10), and in the world (165, 27) after the scale of 2 and the shift.
    r->SetPivot({0, 1});
    r->SetLocalPosition({30, 40, 0});
    const auto corners = r->GetWorldCorners();
    // Corners 0 and 2 are opposite each other, so their mean is the centre.
    ExpectNear(TransformExtension::GetWidgetWorldPoint(r), (corners[0] + corners[2]) * 0.5f);
    // The way back: the lower left corner, expressed from the top left pivot, is the full height
    // of 60 below it.
    ExpectNear(TransformExtension::GetWorldPointInWidget(r, corners[0]), {0, -60, 0});
}

// A 400 x 400 view on 1600 x 1600 content holding an item; the view is its
// own viewport.
class ScrollCentringTest : public WidgetGeometryTest {
protected:
    void SetUp() override {
        WidgetGeometryTest::SetUp();
        view = Rect({400, 400});
        scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        content = Rect({1600, 1600}, view);
        // A top left pivot lets item positions count right and down from the content's corner.
        content->SetPivot({0, 1});
        scroll->SetContent(content);
        item = Rect({80, 80}, content);
        item->SetLocalPosition({1000, -700, 0});
        // Starts at the top left, as 0 is the left end and 1 the top end.
        scroll->SetNormalizedPosition({0, 1});
    }
    // The item's centre relative to the view's centre.
    engine::Vector3 Offset() const {
        // Both points are taken into the view's space, so zero means centred.
        return view->InverseTransformPoint(TransformExtension::GetWidgetWorldPoint(item)) -
               view->InverseTransformPoint(TransformExtension::GetWidgetWorldPoint(view));
    }
    engine::RectTransform *view = nullptr, *content = nullptr, *item = nullptr;
    engine::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollCentringTest, TheCentringPositionPutsTheItemInTheMiddleOfTheView) {
    // Content exceeds view by 1200 on each axis. The item's centre gives x = (1000 - 200) / 1200,
    // about 0.67, and y = 1 - (700 - 200) / 1200, about 0.58.
    scroll->SetNormalizedPosition(TransformExtension::CenterToSelectedNormalizedPosition(item));
    ExpectNear(Offset(), {0, 0, 0});
    // An item near the corner can only come as far as the content's edge.
    item->SetLocalPosition({50, -50, 0});
    // The same sums give x = -0.125 and y = 1.125, which are held to 0 and 1.
    const engine::Vector2 edge = TransformExtension::CenterToSelectedNormalizedPosition(item);
    EXPECT_EQ(edge, (engine::Vector2{0, 1}));
}

TEST_F(ScrollCentringTest, AnAxisWithNothingToScrollKeepsItsPosition) {
    // Content as wide as the view: the centring quotient would divide by zero.
    content->SetSizeDelta({400, 1600});
    item->SetLocalPosition({300, -700, 0});
    // With no width to scroll, this x is what the result must repeat, while y is still computed.
    const engine::Vector2 now = scroll->normalizedPosition();
    const engine::Vector2 centred = TransformExtension::CenterToSelectedNormalizedPosition(item);
    EXPECT_EQ(centred.x, now.x);
    EXPECT_GT(centred.y, 0);
    EXPECT_LT(centred.y, 1);
}

TEST_F(ScrollCentringTest, CenterToSelectedTweensOnlyTheAxesAsked) {
    const engine::Vector2 start = scroll->normalizedPosition();
    const engine::Vector2 centred = TransformExtension::CenterToSelectedNormalizedPosition(item);
    // The flags are horizontal, then vertical, so x must stay at its start.
    TransformExtension::CenterToSelected(item, false, true, 0.3f);
    Step(0.3);
    EXPECT_NEAR(scroll->normalizedPosition().x, start.x, 1e-4);
    EXPECT_NEAR(scroll->normalizedPosition().y, centred.y, 1e-4);

    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    // Now the switches allow x alone. y is expected to stay where the first tween left it, so
    // after both runs the item is centred on both axes.
    TransformExtension::CenterToSelected(item, 0.3f);  // the scroll view's own switches
    Step(0.3);
    EXPECT_NEAR(scroll->normalizedPosition().x, centred.x, 1e-4);
    EXPECT_NEAR(scroll->normalizedPosition().y, centred.y, 1e-4);

    // No scroll view lies above this rectangle, so there is nothing to tween.
    engine::RectTransform* loose = Rect({10, 10});
    EXPECT_FALSE(TransformExtension::CenterToSelected(loose, 0.3f).IsActive());
}

}  // namespace
