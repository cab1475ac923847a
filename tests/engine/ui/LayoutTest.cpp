/*
 * Checks where layout groups place and size their children, by building small canvases and reading
 * back world rectangles. A test adds a group to a box, fills it through Children, lets Step run a
 * frame and compares R of a child with sums worked out by hand. Expectations have to follow a Step
 * or a forced rebuild, because that is when the layout is applied. Rectangles start at their lower
 * left corner with y going up, so top padding is subtracted from the parent's height.
 */
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "engine/ui/canvas/Text.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "UiFixture.h"
#include "support/NearExpect.h"

using namespace engine;

namespace {

class LayoutTest : public spider::testing::UiFixture {
protected:
    // Names start again from item0 at every call, so a second call on one parent repeats them;
    // tell such children apart by pointer or child index. The size given here survives on an axis
    // that the group does not control.
    std::vector<RectTransform*> Children(GameObject* parent, int n, Vector2 size = {50, 50}) {
        std::vector<RectTransform*> out;
        for (int i = 0; i < n; ++i) {
            auto* c = Box(parent, "item" + std::to_string(i), {0, 0, size.x, size.y});
            out.push_back(c->rectTransform());
        }
        return out;
    }
    static Rect R(RectTransform* rt) { return RectTransformUtility::WorldRect(rt); }
};

using spider::testing::ExpectRect;

}  // namespace

TEST_F(LayoutTest, RowAndColumnPlaceChildrenWithSpacingAndPadding) {
    auto* canvas = MakeCanvas("c");
    auto* row = Box(canvas, "row", {0, 0, 400, 100});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    // The order is left, right, top, bottom, as the sums below show: 10 and 20 count towards the
    // width, 5 and 15 towards the height.
    h->SetPadding({10, 20, 5, 15});
    h->SetSpacing(10);
    h->SetChildControlWidth(false);
    h->SetChildControlHeight(false);
    h->SetChildForceExpandWidth(false);
    h->SetChildForceExpandHeight(false);
    auto items = Children(row, 3);
    Step();
    // Left to right from the padding, each at the top (top padding 5).
    for (int i = 0; i < 3; ++i)
        ExpectRect(R(items[static_cast<std::size_t>(i)]), {10.0f + 60 * i, 45, 50, 50}, "row item");
    // The sum is 200, half of the row's 400: the preferred width follows from the content, not
    // from the space at hand.
    EXPECT_FLOAT_EQ(h->preferredWidth(), 10 + 50 * 3 + 10 * 2 + 20);

    // Centre alignment and a controlled, stretched height.
    h->SetChildAlignment(TextAnchor::MiddleCenter);
    h->SetChildControlHeight(true);
    h->SetChildForceExpandHeight(true);
    Step();
    // Padding leaves 370 of the 400 and the items with their gaps take 170; half of the remaining
    // 200 goes to the left, so start is 110. The height is 100 - 5 - 15 = 80, resting on the
    // bottom padding at y 15.
    float start = 10 + (400 - 30 - 170) * 0.5f;
    ExpectRect(R(items[0]), {start, 15, 50, 80}, "centred, stretched");

    auto* column = Box(canvas, "column", {500, 0, 200, 600});
    auto* v = column->AddComponent<VerticalLayoutGroup>();
    v->SetSpacing(20);
    v->SetPadding({0, 0, 10, 0});
    auto rows = Children(column, 2);
    rows[1]->gameObject()->AddComponent<LayoutElement>()->SetFlexibleHeight(3);
    Step();
    // Force-expand gives each flexibility 1; the element asks 3: shares 1:3 of 570.
    ExpectRect(R(rows[0]), {500, 600 - 10 - 142.5f, 200, 142.5f}, "column first");
    // The 570 is 600 less the padding of 10 and one gap of 20. The children were made 50 wide but
    // fill all 200, because this test leaves the group's width settings at their defaults.
    ExpectRect(R(rows[1]), {500, 0, 200, 427.5f}, "column second");
}

TEST_F(LayoutTest, ChildrenAddedOrSwitchedOffRelayoutAtTheNextFrame) {
    auto* canvas = MakeCanvas("c");
    auto* row = Box(canvas, "row", {0, 0, 1000, 100});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->SetChildControlWidth(false);
    h->SetChildForceExpandWidth(false);
    h->SetSpacing(5);
    auto items = Children(row, 3);
    Step();
    EXPECT_FLOAT_EQ(R(items[2]).x, 110);
    items[1]->gameObject()->SetActive(false);  // no component on it: the group notices the change
    Step();
    // The gap of the inactive item goes with it: one item of 50 and one spacing of 5 remain in
    // front.
    EXPECT_FLOAT_EQ(R(items[2]).x, 55);
    items[0]->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    Step();
    EXPECT_FLOAT_EQ(R(items[2]).x, 0);
    Children(row, 1);
    Step();
    // The inactive and the ignored child keep their places in the hierarchy, so the new one has
    // index 3 although it is laid out second, at 50 + 5.
    EXPECT_FLOAT_EQ(R(row->transform()->GetChild(3)->rectTransform()).x, 55);
}

TEST_F(LayoutTest, GridFillsRowsFromTheStartCornerAndRebuildsAtOnceOnRequest) {
    auto* canvas = MakeCanvas("c");
    auto* grid = Box(canvas, "grid", {0, 0, 340, 1000});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->SetCellSize({100, 50});
    g->SetSpacing({10, 20});
    g->SetPadding({10, 0, 10, 0});
    auto cells = Children(grid, 7);
    // No Step here: the expectations below hold only if this call lays the grid out before it
    // returns.
    LayoutRebuilder::ForceRebuildLayoutImmediate(grid->rectTransform());
    // Three columns fit in 340 - 10; rows go down from the top-left.
    ExpectRect(R(cells[0]), {10, 1000 - 10 - 50, 100, 50}, "cell 0");
    // Three columns need 3 * 100 + 2 * 10 = 320 of the 330 available, and a fourth would need 430.
    // The cell size replaces the children's own 50 x 50.
    ExpectRect(R(cells[2]), {230, 940, 100, 50}, "cell 2");
    ExpectRect(R(cells[3]), {10, 870, 100, 50}, "cell 3");
    ExpectRect(R(cells[6]), {10, 800, 100, 50}, "cell 6");
    EXPECT_FLOAT_EQ(g->preferredHeight(), 10 + 3 * 50 + 2 * 20);

    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    g->SetConstraintCount(2);
    g->SetStartCorner(GridLayoutGroup::Corner::LowerRight);
    g->SetChildAlignment(TextAnchor::LowerRight);
    Step();
    // Four rows of two against the right edge (no right padding), filled from
    // the bottom-right corner leftwards and up.
    ExpectRect(R(cells[0]), {240, 0, 100, 50}, "lower right first");
    // One cell and one gap further left: 240 - 100 - 10 = 130. The next row up starts at 50 + 20 =
    // 70.
    ExpectRect(R(cells[1]), {130, 0, 100, 50}, "then left");
    ExpectRect(R(cells[2]), {240, 70, 100, 50}, "then up");
}

TEST_F(LayoutTest, FitterSizesAColumnOfTextsToTheirContent) {
    auto* canvas = MakeCanvas("c");
    auto* list = Box(canvas, "list", {0, 0, 300, 10});
    // With the pivot on the top edge, a change of height moves the bottom edge and leaves the top
    // at 1000; the last expectation depends on this.
    list->rectTransform()->SetPivot({0, 1});
    list->rectTransform()->SetAnchoredPosition({0, 1000});
    auto* v = list->AddComponent<VerticalLayoutGroup>();
    v->SetChildForceExpandHeight(false);
    v->SetSpacing(10);
    list->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    std::vector<Text*> texts;
    for (int i = 0; i < 3; ++i) {
        auto* t = Box(list, "line" + std::to_string(i), {0, 0, 10, 10})->AddComponent<Text>();
        t->SetFontSize(20);  // fixed metrics: a line is 20 high, a glyph 10 wide
        t->SetText("abc");
        texts.push_back(t);
    }
    Step();
    EXPECT_FLOAT_EQ(list->rectTransform()->rect().height, 3 * 20 + 2 * 10);
    // 40 glyphs wrap into two lines in 300 units: that row grows.
    texts[1]->SetText(std::string(40, 'x'));
    Step();
    EXPECT_FLOAT_EQ(texts[1]->rectTransform()->rect().height, 40);
    EXPECT_FLOAT_EQ(list->rectTransform()->rect().height, 20 + 40 + 20 + 2 * 10);
    // The third text ends where the list ends, so its lower edge has moved down to 900 once the
    // list is 100 high.
    EXPECT_FLOAT_EQ(R(texts[2]->rectTransform()).y, 1000 - 100);
}
