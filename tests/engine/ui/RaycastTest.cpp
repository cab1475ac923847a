/*
 * Checks which UI object a screen point hits, and in which order stacked objects are hit. The
 * tests build small canvas trees with the fixture's helpers, step the world once, then query
 * EventSystem for the full hit list or just the top object. After that first step they change a
 * component and query again straight away, so the later checks also need the raycast to see
 * current state without another step.
 */
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/EmptyGraphic.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/canvas/Mask.h"
#include "engine/ui/canvas/RectMask2D.h"
#include "UiFixture.h"

#include <vector>

using namespace engine;

namespace {

class RaycastTest : public spider::testing::UiFixture {
protected:
    // Keeps the order RaycastAll returns, topmost first, so a test can compare a whole stack of
    // hits in one line.
    std::vector<std::string> HitNames(Vector2 p) {
        std::vector<RaycastResult> hits;
        EventSystem::Of(*world).RaycastAll(p, hits);
        std::vector<std::string> names;
        for (auto& h : hits) names.push_back(h.gameObject()->name());
        return names;
    }
    // Gives null when nothing is hit. Tests that call name() on the result directly count on some
    // object, usually a full-size "back" image, lying under the point.
    GameObject* Top(Vector2 p) { return EventSystem::Of(*world).HitAt(p); }
};

// A game-side filter: lets hits through only on the right half of its rect.
struct RightHalfOnly : Component, ICanvasRaycastFilter {
    // The cut is a fixed x of 150 and is not worked out from the rect, so it means "right half"
    // only for a rect spanning x 100 to 200.
    bool IsRaycastLocationValid(Vector2 p, Camera*) override { return p.x >= 150; }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(RaycastTest, CanvasesFromTheTopThenChildrenLastToFirst) {
    auto* low = MakeCanvas("low", 10);
    auto* high = MakeCanvas("high", 20);
    auto* same = MakeCanvas("same_order_later", 10);  // ties go by hierarchy: drawn after "low"
    ImageBox(low, "low_a", {0, 0, 100, 100});
    ImageBox(low, "low_b", {0, 0, 100, 100});
    // Covers 50 to 150 on both axes, so (60, 60) is inside it and (10, 10) is not. That is why
    // high_a is missing from the lists for the second point.
    ImageBox(high, "high_a", {50, 50, 100, 100});
    ImageBox(same, "same_a", {0, 0, 100, 100});
    auto* nestedHost = ImageBox(low, "nested_host", {0, 0, 100, 100})->gameObject();
    auto* nested = Box(nestedHost, "nested", {0, 0, 100, 100});
    // Overriding the sorting lets this canvas compete by its own order with the root canvases. Its
    // host stays in the list of "low", so the two can end up far apart in the results.
    nested->AddComponent<Canvas>()->SetOverrideSorting(true);
    nested->GetComponent<Canvas>()->SetSortingOrder(30);
    nested->AddComponent<GraphicRaycaster>();
    nested->AddComponent<Image>();
    Step();

    EXPECT_EQ(HitNames({60, 60}), (Names{"nested", "high_a", "same_a", "nested_host", "low_b", "low_a"}));
    EXPECT_EQ(HitNames({10, 10}), (Names{"nested", "same_a", "nested_host", "low_b", "low_a"}));
    // 15 lies between high's 20 and the 10 shared by the other two, so nested drops below high_a
    // but stays above the rest.
    nested->GetComponent<Canvas>()->SetSortingOrder(15);
    EXPECT_EQ(HitNames({60, 60}), (Names{"high_a", "nested", "same_a", "nested_host", "low_b", "low_a"}));
    // Equal orders: the later sibling is on top; moving it first puts it below.
    same->transform()->SetAsFirstSibling();
    EXPECT_EQ(HitNames({10, 10}), (Names{"nested", "nested_host", "low_b", "low_a", "same_a"}));
}

TEST_F(RaycastTest, SkippedTargetsAndBlockers) {
    auto* canvas = MakeCanvas("c");
    auto* below = ImageBox(canvas, "below", {0, 0, 300, 300});
    auto* target = ImageBox(canvas, "target", {0, 0, 300, 300});
    Step();
    // The rows share one target, so each undo must put back exactly what its change altered, or
    // the next row starts from the wrong state. A null expectTop means that no object may be hit.
    struct Case {
        const char* name;
        std::function<void()> change, undo;
        const char* expectTop;
    } cases[] = {
        {"plain", [] {}, [] {}, "target"},
        {"not a raycast target", [&] { target->SetRaycastTarget(false); }, [&] { target->SetRaycastTarget(true); },
         "below"},
        {"inactive", [&] { target->gameObject()->SetActive(false); }, [&] { target->gameObject()->SetActive(true); },
         "below"},
        {"graphic disabled", [&] { target->SetEnabled(false); }, [&] { target->SetEnabled(true); }, "below"},
        {"zero scale",
         [&] {
             // A zero x scale leaves the rect without any width, so no point may count as inside
             // it and the hit falls to the image below.
             target->transform()->SetLocalScale({0, 1, 1});
         },
         [&] {
             target->transform()->SetLocalScale({1, 1, 1});
         },
         "below"},
        {"transparent still catches", [&] { target->SetColor(Color::clear()); },
         [&] { target->SetColor(Color::white()); }, "target"},
        {"raycaster off", [&] { canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false); },
         [&] { canvas->GetComponent<GraphicRaycaster>()->SetEnabled(true); }, nullptr},
    };
    for (auto& c : cases) {
        c.change();
        GameObject* top = Top({150, 150});
        if (c.expectTop) {
            // Asserts because the next line dereferences top. A failure leaves the test before
            // undo runs, which does no harm as no later row follows.
            ASSERT_NE(top, nullptr) << c.name;
            EXPECT_EQ(top->name(), c.expectTop) << c.name;
        } else {
            EXPECT_EQ(top, nullptr) << c.name;
        }
        c.undo();
    }
    (void)below;
}

TEST_F(RaycastTest, CanvasGroupsBlockSubtreesUnlessAChildIgnoresParents) {
    auto* canvas = MakeCanvas("c");
    ImageBox(canvas, "back", {0, 0, 300, 300});
    auto* panel = ImageBox(canvas, "panel", {0, 0, 300, 300})->gameObject();
    auto* button = ImageBox(panel, "button", {0, 0, 100, 100})->gameObject();
    auto* group = panel->AddComponent<CanvasGroup>();
    Step();
    EXPECT_EQ(Top({50, 50})->name(), "button");
    // The panel's group takes out the panel's own image as well as the button under it, so the hit
    // falls through to "back".
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(Top({50, 50})->name(), "back");
    // A group below that ignores its parents restores hits for its own subtree only.
    auto* own = button->AddComponent<CanvasGroup>();
    own->SetIgnoreParentGroups(true);
    EXPECT_EQ(Top({50, 50})->name(), "button");
    // (200, 200) lies outside the 100 by 100 button, over the panel alone, which its own group
    // still keeps from being hit.
    EXPECT_EQ(Top({200, 200})->name(), "back");
    // An alpha-0 group still takes hits (a faded dim layer keeps catching presses).
    group->SetBlocksRaycasts(true);
    group->SetAlpha(0);
    EXPECT_EQ(Top({200, 200})->name(), "panel");
}

TEST_F(RaycastTest, MasksCutHitsOfTheirDescendants) {
    auto* canvas = MakeCanvas("c");
    ImageBox(canvas, "back", {0, 0, 500, 500});
    auto* viewport = ImageBox(canvas, "viewport", {100, 100, 100, 100})->gameObject();
    viewport->GetComponent<Image>()->SetRaycastTarget(false);
    // Child boxes are placed relative to their parent: -50 from the viewport's 100 gives a world
    // span of 50 to 350. So (60, 60) is on the item but outside the viewport, while (150, 150) is
    // inside both.
    auto* item = ImageBox(viewport, "item", {-50, -50, 300, 300});  // spills outside the viewport
    Step();
    EXPECT_EQ(Top({60, 60})->name(), "item");
    auto* rect = viewport->AddComponent<RectMask2D>();
    EXPECT_EQ(Top({60, 60})->name(), "back");
    EXPECT_EQ(Top({150, 150})->name(), "item");
    // The rect mask is switched off first, so that the cut seen below can come only from the Mask.
    rect->SetEnabled(false);
    viewport->AddComponent<Mask>();
    EXPECT_EQ(Top({60, 60})->name(), "back");
    EXPECT_EQ(Top({150, 150})->name(), "item");

    // A filter component on an ancestor decides too.
    auto* filtered = ImageBox(canvas, "filtered", {100, 300, 100, 100})->gameObject();
    filtered->AddComponent<RightHalfOnly>();
    // x 120 is under the filter's 150, so the hit is refused and passes on to "back"; 180 is let
    // through.
    EXPECT_EQ(Top({120, 350})->name(), "back");
    EXPECT_EQ(Top({180, 350})->name(), "filtered");
    (void)item;
}

TEST_F(RaycastTest, NestedCanvasesNeedTheirOwnRaycaster) {
    auto* canvas = MakeCanvas("c");
    ImageBox(canvas, "back", {0, 0, 300, 300});
    auto* layer = Box(canvas, "effect_layer", {0, 0, 300, 300});
    layer->AddComponent<Canvas>()->SetOverrideSorting(true);
    layer->AddComponent<EmptyGraphic>();
    Step();
    // The layer has its own Canvas, so the parent's raycaster does not report its graphics, even
    // though the layer is drawn over "back".
    EXPECT_EQ(Top({10, 10})->name(), "back");
    layer->AddComponent<GraphicRaycaster>();
    EXPECT_EQ(Top({10, 10})->name(), "effect_layer");
    // Turning the parent's raycaster off leaves the nested one working.
    canvas->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(Top({10, 10})->name(), "effect_layer");
}
