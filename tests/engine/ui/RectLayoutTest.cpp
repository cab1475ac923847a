/*
 * Checks rectangle layout in both directions: from anchors, pivot, position and size to a world
 * rect, and from a screen point back to local coordinates. The expected rects are worked out by
 * hand from a parent of known place. The first two tests read the rects straight after the
 * setters, while the screen test steps once so that the canvas has taken up the smaller screen
 * size.
 */
#include "engine/ui/canvas/RectTransformUtility.h"
#include "UiFixture.h"
#include "support/NearExpect.h"

using namespace engine;

namespace {

class RectLayoutTest : public spider::testing::UiFixture {};

using spider::testing::ExpectRect;

}  // namespace

TEST_F(RectLayoutTest, AnchorsAndPivotsGiveWorldRects) {
    auto* canvas = MakeCanvas("c");
    auto* panel = Box(canvas, "panel", {100, 200, 400, 600});  // world 100..500 x 200..800
    // The size is the anchor span times the parent size plus sizeDelta, and pos moves the pivot
    // from the anchor point, with y pointing up. For "stretch with insets", 400 - 40 by 600 - 60
    // gives 360 by 540, centred on (300, 500), so the corner is (120, 230). For the top-left row,
    // the anchor (100, 800) plus (10, -20) puts the top edge at 780 and the bottom at 730.
    struct Case {
        const char* name;
        Vector2 amin, amax, pivot, pos, size;
        Rect world;
    } cases[] = {
        {"centre anchor, centre pivot",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {250, 475, 100, 50}},
        {"top-left anchor, top-left pivot", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {110, 730, 100, 50}},
        {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, {120, 230, 360, 540}},
        {"stretch horizontally, bottom", {0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {0, 30}, {100, 205, 400, 30}},
        {"right pivot moves the rect left", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {80, 80}, {420, 460, 80, 80}},
    };
    for (auto& c : cases) {
        auto* go = GameObject::CreateUI(c.name);
        go->transform()->SetParent(panel->transform(), false);
        auto* rt = go->rectTransform();
        rt->SetAnchors(c.amin, c.amax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.pos);
        rt->SetSizeDelta(c.size);
        ExpectRect(RectTransformUtility::WorldRect(rt), c.world, c.name);
    }
}

TEST_F(RectLayoutTest, PivotChangesInPlaceAndOffsetsEditEdges) {
    auto* canvas = MakeCanvas("c");
    auto* go = Box(canvas, "box", {100, 100, 200, 100});
    auto* rt = go->rectTransform();
    rt->SetLocalScale({2, 2, 1});  // the place must hold under scale too
    Rect before = RectTransformUtility::WorldRect(rt);
    // Moving the pivot inside the rect has to be made up for in the position, and under scale 2
    // that correction doubles: 50 units across the box are 100 in the world.
    rt->SetPivotKeepingPlace({0.25f, 0.75f});
    ExpectRect(RectTransformUtility::WorldRect(rt), before, "pivot kept in place");
    EXPECT_EQ(rt->pivot(), (Vector2{0.25f, 0.75f}));

    rt->SetLocalScale({1, 1, 1});
    // Goes back to a plain rect of 100..300 by 100..200, so that the offset edits below start from
    // known edges.
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({100, 100});
    rt->SetOffsetMax({350, 260});  // right and top edges
    ExpectRect(RectTransformUtility::WorldRect(rt), {100, 100, 250, 160}, "offsetMax");
    // Moves only the left and bottom edges. The right and top stay at 350 and 260, so the size
    // becomes 230 by 170.
    rt->SetOffsetMin({120, 90});
    ExpectRect(RectTransformUtility::WorldRect(rt), {120, 90, 230, 170}, "offsetMin");
}

TEST_F(RectLayoutTest, ScreenPointsToLocalPointsThroughScaleRotationAndCollapse) {
    Screen::SetSize(540, 960);  // scale factor 0.5: reference pixels are two screen pixels
    auto* canvas = MakeCanvas("c");
    auto* go = Box(canvas, "box", {200, 400, 200, 100});
    auto* rt = go->rectTransform();
    Step();
    Vector2 local;
    // At factor 0.5, screen (110, 210) is (220, 420) in canvas units. Taking off the box corner
    // (200, 400) leaves (20, 20).
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {110, 210}, nullptr, local));
    EXPECT_NEAR(local.x, 20, 1e-3f);
    EXPECT_NEAR(local.y, 20, 1e-3f);
    // On screen the box covers x 100 to 200 and y 200 to 250, so these two points lie just either
    // side of its right edge.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {199, 249}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {201, 249}));

    // A quarter turn about the pivot (bottom-left): the rect now extends left.
    rt->SetLocalEulerAngles({0, 0, 90});
    // The width of 200 now points up and the height of 100 points left, so on screen the box
    // covers x 50 to 100 and y 200 to 300.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rt, {90, 240}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {110, 240}));

    // A zero scale cannot be inverted, so the conversion must report failure. The point used is
    // the pivot's own screen place, the one most likely to pass by accident.
    rt->SetLocalScale({0, 1, 1});
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, {100, 200}, nullptr, local));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rt, {100, 200}));
}
