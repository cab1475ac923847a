#include "ScrollFixture.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/widgets/Button.h"
#include "ui_kit/UIPageView.h"

#include <cmath>
#include <string>
#include <vector>

using namespace engine;
using Tarnwick::UI::UIs::UIPageItem;
using Tarnwick::UI::UIs::UIPageView;

namespace {

// A page that writes down what the view tells it.
struct RecordingPage : UIPageItem {
    std::vector<std::string>* said = nullptr;
    void OnSelect() override { Say("select"); }
    void UnSelect() override { Say("unselect"); }
    void JoinClick() override { Say("join"); }
    void Say(const std::string& what) {
        if (said) said->push_back(gameObject()->name() + " " + what);
    }
};

// An 800-wide view in the middle of the screen over pages 400 wide: page i
// stands in the middle at the normalised position i / (pages - 1).
class PageViewTest : public spider::testing::ScrollFixture {
protected:
    UIPageView* MakeView(int pages) {
        GameObject* viewObject = Node(canvas, "pages", {0, 0}, {800, 400});
        viewObject->AddComponent<Image>();
        view = viewObject->AddComponent<UIPageView>();
        view->SetVertical(false);
        RectTransform* content = Node(viewObject, "content", {0, 0}, {400.0f * (pages + 1), 400})->rectTransform();
        content->SetAnchors({0, 0.5f}, {0, 0.5f});
        content->SetPivot({0, 0.5f});
        view->SetContent(content);
        for (int i = 0; i < pages; ++i) {
            const std::string name = "page" + std::to_string(i);
            GameObject* page = Node(content->gameObject(), name, {400.0f + 400 * i, 0}, {400, 400});
            page->rectTransform()->SetAnchors({0, 0.5f}, {0, 0.5f});
            page->AddComponent<Image>();
            page->AddComponent<Button>();
            page->AddComponent<RecordingPage>()->said = &said;
        }
        view->PageChanged.Add([this](int i) { reached.push_back({i, now}); });
        view->PageUpdateChanged.Add([this](int i) { nearest = i; });
        Step();
        return view;
    }

    float ScaleOf(int page) const { return view->GetIndex(page)->transform()->localScale().x; }

    void Release(float speed) {
        PointerEventData data;
        view->SetVelocity({speed, 0});
        view->OnEndDrag(data);
    }

    struct Reached {
        int page;
        double at;
        bool operator==(const Reached& o) const { return page == o.page && std::fabs(at - o.at) < 1e-6; }
    };
    UIPageView* view = nullptr;
    std::vector<Reached> reached;
    std::vector<std::string> said;
    int nearest = -1;
};

}  // namespace

TEST_F(PageViewTest, SidePagesShrinkWithTheirDistanceFromTheMiddle) {
    MakeView(3);
    view->Init(0);
    struct Row {
        float position;
        float scales[3];
        int nearest;
    };
    // Distances are 400 * |i - 2p|: 200 gives 0.79, 400 or more the smallest 0.58; a tie goes to the first page.
    const Row rows[] = {
        {0.0f, {1.0f, 0.58f, 0.58f}, 0},
        {0.125f, {0.895f, 0.685f, 0.58f}, 0},
        {0.25f, {0.79f, 0.79f, 0.58f}, 0},
        {0.5f, {0.58f, 1.0f, 0.58f}, 1},
        {1.0f, {0.58f, 0.58f, 1.0f}, 2},
    };
    for (const Row& row : rows) {
        view->SetHorizontalNormalizedPosition(row.position);
        Step();
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(ScaleOf(i), row.scales[i], 1e-4) << row.position << " page " << i;
        EXPECT_EQ(nearest, row.nearest) << row.position;
    }
}

TEST_F(PageViewTest, AReleaseBelowSixtySnapsAtOnceAboveItGlidesFirst) {
    MakeView(3);
    view->Init(0);
    struct Row {
        float speed;
        double snapsAt;  // when the glide ends and the snap starts
    };
    // Inertia keeps 0.135 of the speed per second: 120 falls under 60 in the fourth tenth.
    const Row rows[] = {{59, 0.0}, {-59, 0.0}, {61, 0.1}, {120, 0.4}};
    for (const Row& row : rows) {
        view->SetIndex(0, false, {}, 0);
        view->SetHorizontalNormalizedPosition(0.3f);  // nearest: page 1
        reached.clear();
        now = 0;
        Release(row.speed);
        EXPECT_EQ(view->isUnderInertia(), row.snapsAt > 0) << row.speed;
        while (view->isUnderInertia() && now < 2) StepTo(now + 0.1);
        EXPECT_NEAR(now, row.snapsAt, 1e-6) << row.speed;
        EXPECT_EQ(view->PageIndex(), 1) << row.speed;
        EXPECT_TRUE(reached.empty()) << row.speed;
        // The snap takes 0.2 s: made after the frame's tweens ran, it steps from the next frame.
        const double snapped = now;
        StepTo(snapped + 0.1);
        EXPECT_TRUE(reached.empty()) << row.speed;
        StepTo(snapped + 0.2);
        EXPECT_EQ(reached, (std::vector<Reached>{{1, snapped + 0.2}})) << row.speed;
        EXPECT_NEAR(view->horizontalNormalizedPosition(), 0.5f, 1e-4) << row.speed;
    }
}

TEST_F(PageViewTest, ReachingAPageMarksItAndADragUnmarksAll) {
    MakeView(3);
    view->Init(0);
    said.clear();
    reached.clear();
    view->SetIndex(2, true, [this] { said.push_back("callback"); }, 0.2f);
    StepTo(0.2);
    EXPECT_EQ(said, (std::vector<std::string>{"callback"}));  // SetIndex itself marks nothing
    EXPECT_EQ(reached, (std::vector<Reached>{{2, 0.2}}));

    said.clear();
    view->SetHorizontalNormalizedPosition(0.6f);  // page 1 is 80 from the middle
    view->OnMovementStopped();
    StepTo(0.4);
    EXPECT_EQ(said, (std::vector<std::string>{"page1 select", "page0 unselect", "page2 unselect"}));

    said.clear();
    view->SetIndex(0, true, {}, 0.2f);
    StepTo(0.5);
    PointerEventData data;
    view->OnBeginDrag(data);  // a drag begun mid-way stops the snap
    const float at = view->horizontalNormalizedPosition();
    StepTo(0.8);
    EXPECT_FLOAT_EQ(view->horizontalNormalizedPosition(), at);
    EXPECT_EQ(reached, (std::vector<Reached>{{2, 0.2}, {1, 0.4}}));
    EXPECT_EQ(said, (std::vector<std::string>{"page0 unselect", "page1 unselect", "page2 unselect"}));
}

TEST_F(PageViewTest, ClickingASidePageGoesThereClickingTheShownOneJoinsIt) {
    MakeView(3);
    view->Init(1);
    said.clear();
    reached.clear();
    UiDriver ui(*world, 0.1);
    ASSERT_TRUE(ui.Click("pages/content/page1"));
    EXPECT_EQ(said, (std::vector<std::string>{"page1 join"}));
    // Page 2 shows at 0.58 right of the middle, from 284 to 516 out: a click there goes to it.
    ui.PointerDown({540 + 300, 960});
    ui.PointerUp({540 + 300, 960});
    ui.Step(3);
    EXPECT_EQ(view->PageIndex(), 2);
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(reached[0].page, 2);
    EXPECT_EQ(said, (std::vector<std::string>{"page1 join", "page2 select", "page0 unselect", "page1 unselect"}));
}

TEST_F(PageViewTest, IndexesOutsideThePagesChangeNothing) {
    MakeView(3);
    view->Init(2);
    reached.clear();
    int called = 0;
    for (int index : {-1, 3}) EXPECT_FALSE(view->SetIndex(index, true, [&] { ++called; }, 0.2f)) << index;
    EXPECT_FALSE(view->NextPage([&] { ++called; }));  // from the last page
    EXPECT_EQ(view->GetIndex(-1), nullptr);
    EXPECT_EQ(view->GetIndex(3), nullptr);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(view->PageIndex(), 2);
    EXPECT_TRUE(reached.empty());

    // Already there (within 0.001): reached at once, in the same call.
    EXPECT_TRUE(view->CurrentPage([&] { ++called; }));
    EXPECT_EQ(called, 1);
    EXPECT_EQ(reached, (std::vector<Reached>{{2, 0}}));
    view->SetIndex(0, false, {}, 0);
    reached.clear();
    EXPECT_TRUE(view->PreviousPage());  // on page 0 it stays there
    EXPECT_EQ(view->PageIndex(), 0);
    EXPECT_EQ(reached, (std::vector<Reached>{{0, 0}}));
}

TEST_F(PageViewTest, InitKeepsItsIndexWithinThePages) {
    struct Row {
        int pages, init, page;
        float position;
        int raised;  // PageChanged reports
    };
    const Row rows[] = {
        {3, -3, 0, 0.0f, 1}, {3, 7, 2, 1.0f, 1}, {1, 0, 0, 0.0f, 1}, {1, 5, 0, 0.0f, 1}, {0, 0, 0, 0.0f, 0},
    };
    for (const Row& row : rows) {
        if (view) Object::DestroyImmediate(view->gameObject());
        reached.clear();
        MakeView(row.pages);
        view->Init(row.init);
        Step();
        EXPECT_EQ(view->GetChildCount(), row.pages);
        EXPECT_EQ(view->PageIndex(), row.page) << row.pages << " " << row.init;
        EXPECT_EQ(static_cast<int>(reached.size()), row.raised) << row.pages << " " << row.init;
        EXPECT_FALSE(std::isnan(view->GetNormalizedX(row.page)));
        if (row.pages > 1) {
            EXPECT_NEAR(view->horizontalNormalizedPosition(), row.position, 1e-4);
        }
        if (row.pages == 1) {
            EXPECT_FLOAT_EQ(view->GetNormalizedX(0), 0.0f);
            EXPECT_FLOAT_EQ(ScaleOf(0), 1.0f);
            EXPECT_TRUE(view->NextPage() == false && view->CurrentPage());
        }
        if (row.pages == 0) {
            EXPECT_FALSE(view->SetIndex(0, false, {}, 0));
        }
    }
}

// Grabbing a gliding view ends the glide: a slow drag afterwards is not snapped away under the pointer.
TEST_F(PageViewTest, GrabbingAGlidingViewEndsTheGlide) {
    MakeView(3);
    view->Init(0);
    view->SetHorizontalNormalizedPosition(0.3f);
    Release(120);
    StepTo(0.2);
    ASSERT_TRUE(view->isUnderInertia());
    PointerEventData grab;
    view->OnBeginDrag(grab);
    EXPECT_FALSE(view->isUnderInertia());
    StepTo(1.0);  // held still: the velocity falls under 60, yet nothing snaps
    EXPECT_FALSE(TweenManager::Get().IsTweening(view->GetInstanceID()));
    view->OnEndDrag(grab);  // the release snaps
    StepTo(1.2);
    EXPECT_NEAR(view->horizontalNormalizedPosition(), 0.5f, 1e-4);
}
