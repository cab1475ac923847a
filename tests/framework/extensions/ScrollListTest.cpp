#include "ExtensionFixture.h"

#include "engine/ui/canvas/Image.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "framework/ScrollRectExtensions.h"

#include <string>
#include <vector>

using namespace engine;
using Tarnwick::Extensions::ScrollRectExtensions;

namespace {

// A 400-high list (its top at its origin) of six items 200 high, laid out from the content's top.
class ScrollListTest : public spider::testing::ExtensionFixture {
protected:
    void SetUp() override {
        ExtensionFixture::SetUp();
        RectTransform* list = Node(canvas, "list", {400, 400}, {0.5f, 1});
        list->gameObject()->AddComponent<Image>();
        view = list->gameObject()->AddComponent<ScrollRect>();
        view->SetHorizontal(false);
        content = Node(list->gameObject(), "content", {400, 0}, {0.5f, 1});
        view->SetContent(content);
        layout = content->gameObject()->AddComponent<VerticalLayoutGroup>();
        layout->SetChildControlHeight(false);
        layout->SetChildForceExpandHeight(false);
        auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
        fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
        for (int i = 0; i < 6; ++i)  // placed by their middles: item i at y = -100 - 200 i
            Node(content->gameObject(), "item" + std::to_string(i), {400, 200}, {0.5f, 1})->SetPivot({0.5f, 0.5f});
        Step();
    }

    RectTransform* Item(const std::string& name) const { return content->Find(name)->rectTransform(); }
    std::string Order() const {
        std::string out;
        for (Transform* t : content->children()) out += t->gameObject()->name().back();
        return out;
    }

    ScrollRect* view = nullptr;
    RectTransform* content = nullptr;
    VerticalLayoutGroup* layout = nullptr;
};

}  // namespace

TEST_F(ScrollListTest, CentringAnItemStopsAtTheListsEnds) {
    ASSERT_FLOAT_EQ(content->rect().height, 1200);
    struct Row {
        float y;  // the item's place in the content
        float normalized, stands;
    };
    const Row rows[] = {
        {-600, 0.5f, -200},   // can be centred
        {-100, 1.0f, -100},   // near the top: the list stops there, the item 100 above the middle
        {-1100, 0.0f, -300},  // near the bottom: 100 below the middle
    };
    RectTransform* probe = Item("item5");
    layout->SetEnabled(false);
    for (const Row& row : rows) {
        probe->SetLocalPosition({0, row.y, 0});
        float normalized = -1, stands = 0;
        ScrollRectExtensions::CalcCenterNormalized(view, probe, normalized, stands);
        EXPECT_FLOAT_EQ(normalized, row.normalized) << row.y;
        EXPECT_FLOAT_EQ(stands, row.stands) << row.y;
    }
    // A list no taller than its view cannot scroll: the item stays where it stands.
    content->gameObject()->GetComponent<ContentSizeFitter>()->SetEnabled(false);
    content->SetSizeDelta({400, 400});
    float normalized = -1, stands = 0;
    ScrollRectExtensions::CalcCenterNormalized(view, probe, normalized, stands);
    EXPECT_FLOAT_EQ(normalized, 1);
    EXPECT_FLOAT_EQ(stands, -1100);
}

TEST_F(ScrollListTest, CentringScrollsWithScrollingSwitchedOffUntilItArrives) {
    int called = 0;
    EXPECT_EQ(ScrollRectExtensions::IndexOf(view, Item("item3")), 3);
    EXPECT_EQ(ScrollRectExtensions::IndexOf(view, canvas->transform()), -1);
    for (int bad : {-1, 6}) {
        auto r = ScrollRectExtensions::CenterTo(view, bad, 0.5f, [&] { ++called; });
        EXPECT_FALSE(r) << bad;
        EXPECT_EQ(r.error().code, ErrorCode::Invalid);
    }
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 1);

    ASSERT_TRUE(ScrollRectExtensions::CenterTo(view, 3, 0, [&] { ++called; }));  // at once
    EXPECT_FLOAT_EQ(view->verticalNormalizedPosition(), 0.375f);
    EXPECT_EQ(called, 1);

    ASSERT_TRUE(ScrollRectExtensions::CenterTo(view, 1, 0.5f, [&] { ++called; }));  // item 1 centres at 0.875
    struct Instant {
        double at;
        float position;
        bool scrolling;
        int called;
    };
    for (const Instant& i : {Instant{0.2, 0.375f + 0.5f * 0.4f, false, 1}, Instant{0.5, 0.875f, true, 2}}) {
        StepTo(i.at);
        EXPECT_NEAR(view->verticalNormalizedPosition(), i.position, 1e-4) << i.at;
        EXPECT_EQ(view->vertical(), i.scrolling) << i.at;
        EXPECT_EQ(view->inertia(), i.scrolling) << i.at;
        EXPECT_EQ(called, i.called) << i.at;
    }
}

TEST_F(ScrollListTest, MovingAnItemFliesACopyThenReordersTheList) {
    int called = 0;
    EXPECT_FALSE(ScrollRectExtensions::MoveItem(view, 0, 6, 1.2f, [&] { ++called; }));
    EXPECT_FALSE(ScrollRectExtensions::MoveItem(view, -1, 2, 1.2f, [&] { ++called; }));
    EXPECT_FALSE(ScrollRectExtensions::MoveItem(view, canvas->transform(), Item("item2"), 1.2f, [&] { ++called; }));
    EXPECT_EQ(Order(), "012345");

    // Item 3 centres at 0.375 in the middle of the view: a direct flight. The list scrolls
    // 1.8 s x 0.625 = 1.125 s; the copy lifts to 1.2 in 0.15 s, moves to the middle in
    // 0.35 s and shrinks back over the 0.15 s after the scroll.
    ASSERT_TRUE(ScrollRectExtensions::MoveItem(view, 0, 3, 1.2f, [&] { ++called; }));
    Transform* list = view->transform();
    ASSERT_EQ(list->children().size(), 2u);
    Transform* copy = list->children().back();
    struct Instant {
        double at;
        float scale, y;  // of the copy; y in the view, from its top
    };
    const float lifted = 0.2f / 0.35f;  // InQuad from -100 to -200
    for (const Instant& i : {Instant{0.2, 1.2f, -100 - 100 * lifted * lifted}, Instant{0.4, 1.2f, -200},
                             Instant{1.2, 1.2f - 0.2f * 0.075f / 0.15f, -200}}) {
        StepTo(i.at);
        EXPECT_EQ(Order(), "012345") << i.at;
        EXPECT_FALSE(Item("item0")->gameObject()->activeSelf()) << i.at;
        EXPECT_FALSE(layout->enabled()) << i.at;
        EXPECT_FALSE(view->vertical()) << i.at;
        EXPECT_NEAR(copy->localScale().x, i.scale, 1e-3) << i.at;
        EXPECT_NEAR(copy->localPosition().y, i.y, 0.01f) << i.at;
    }
    EXPECT_EQ(called, 0);
    StepTo(1.3);
    EXPECT_EQ(Order(), "123045");
    EXPECT_TRUE(Item("item0")->gameObject()->activeSelf());
    EXPECT_TRUE(layout->enabled());
    EXPECT_TRUE(view->vertical() && view->inertia());
    EXPECT_EQ(called, 1);
    EXPECT_NEAR(view->verticalNormalizedPosition(), 0.375f, 1e-4);
    StepTo(1.4);
    EXPECT_EQ(list->children().size(), 1u);  // the copy is gone
}

TEST_F(ScrollListTest, SnappingBringsTheChildToTheViewportOriginOnScrollingAxesOnly) {
    RectTransform* child = Item("item2");
    const Vector3 viewport = view->rectTransform()->localPosition(), at = child->localPosition();
    const float x = content->localPosition().x;
    ScrollRectExtensions::SnapToPositionToBringChildIntoView(view, child);
    EXPECT_FLOAT_EQ(content->localPosition().y, -(viewport.y + at.y));
    EXPECT_FLOAT_EQ(content->localPosition().x, x);
}
