/*
 * Checks how canvases are scaled to the screen, how cameras map between screen, viewport and
 * world, and in which order canvases are drawn and hit. The expected numbers rest on a reference
 * size of 1080 x 1920 and 100 reference pixels to a world unit. Tests change the screen size and
 * call Step before reading a canvas's layout, while camera conversions are also read straight
 * after a resize. The overlay test compares the frame's draw commands with the event system's
 * hits, which must be the same list reversed.
 */
#include "engine/ui/canvas/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/canvas/RectTransformUtility.h"
#include "UiFixture.h"
#include "support/NearExpect.h"

#include <map>
#include <string>
#include <vector>

using namespace engine;

namespace {

class CanvasTest : public spider::testing::UiFixture {};

using spider::testing::ExpectNear;

}  // namespace

TEST_F(CanvasTest, ScalerTakesTheSmallerFactorAndSizesTheRootCanvas) {
    // The factor is the smaller of w / 1080 and h / 1920. For 720 x 1920 that is min(0.6667, 1),
    // so width decides; for 2160 x 1920 it is min(2, 1), so the extra width adds canvas units
    // instead of enlarging them.
    struct Case {
        int w, h;
        float factor;
    } cases[] = {
        {1080, 1920, 1.0f},   {540, 960, 0.5f},   {1080, 1080, 0.5625f},  // wide: height decides
        {720, 1920, 0.6667f}, {2160, 1920, 1.0f}, {1, 1, 1.0f / 1920.0f},
    };
    auto* canvas = MakeCanvas("main_canvas");
    for (auto& c : cases) {
        Screen::SetSize(c.w, c.h);
        Step();
        Canvas* cv = canvas->GetComponent<Canvas>();
        EXPECT_NEAR(cv->scaleFactor(), c.factor, 1e-3f) << c.w << "x" << c.h;
        // The canvas rectangle is the window in reference pixels and covers it exactly.
        Rect r = RectTransformUtility::ScreenRect(canvas->rectTransform(), nullptr);
        EXPECT_NEAR(r.width, static_cast<float>(c.w), 1e-2f);
        EXPECT_NEAR(r.height, static_cast<float>(c.h), 1e-2f);
        EXPECT_NEAR(r.x, 0, 1e-2f);
        // The rectangle is in canvas units, not pixels: at 1080 x 1080 it is 1920 units wide, and
        // 1920 * 0.5625 gives back the 1080 pixels.
        EXPECT_NEAR(canvas->rectTransform()->rect().width * cv->scaleFactor(), static_cast<float>(c.w), 1e-2f);
    }
}

TEST_F(CanvasTest, OtherMatchModesAndConstantSize) {
    Vector2 ref{1080, 1920};
    using M = CanvasScaler::ScreenMatchMode;
    // Shrink takes the larger factor instead: max(1080 / 1080, 1080 / 1920) = 1.
    EXPECT_NEAR(CanvasScaler::ScaleFactorFor({1080, 1080}, ref, M::Shrink, 0), 1.0f, 1e-4f);
    // Matching halfway in log space: width factor 2, height factor 0.5 balance to 1.
    EXPECT_NEAR(CanvasScaler::ScaleFactorFor({2160, 960}, ref, M::MatchWidthOrHeight, 0.5f), 1.0f, 1e-4f);
    // A match of 0 looks at width alone: 2160 / 1080 = 2.
    EXPECT_NEAR(CanvasScaler::ScaleFactorFor({2160, 960}, ref, M::MatchWidthOrHeight, 0), 2.0f, 1e-4f);

    auto* canvas = MakeCanvas("c");
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
    // A constant factor ignores the reference size: the 1080 pixel screen divided by 2 leaves a
    // canvas 540 units wide.
    scaler->SetConstantScaleFactor(2);
    Step();
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 2.0f);
    EXPECT_FLOAT_EQ(canvas->rectTransform()->rect().width, 540.0f);
    // A nested canvas reads the root's factor.
    auto* nested = Box(canvas, "nested", {0, 0, 10, 10});
    nested->AddComponent<Canvas>();
    EXPECT_FLOAT_EQ(nested->GetComponent<Canvas>()->scaleFactor(), 2.0f);
}

TEST_F(CanvasTest, CameraCanvasPutsHundredReferencePixelsInAWorldUnitAtAnySize) {
    auto* camGo = GameObject::Create("UI Camera");
    // Ten units back from the origin, so a screen point at depth 10 lands on the plane z = 0.
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    auto* canvas = MakeCanvas("main_canvas");
    auto* cv = canvas->GetComponent<Canvas>();
    cv->SetRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
    cv->SetWorldCamera(cam);
    // Its centre is at (540, 960), the middle of a canvas of the reference size.
    auto* card = Box(canvas, "card", {540 - 50, 960 - 50, 100, 100});

    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{540, 960}, std::pair{900, 1200}}) {
        Screen::SetSize(w, h);
        Step();
        // 100 canvas units are one world unit; the screen centre is the world origin.
        EXPECT_NEAR(canvas->transform()->lossyScale().x, 0.01f, 1e-6f) << w << "x" << h;
        Vector3 centre = cam->ScreenToWorldPoint({w * 0.5f, h * 0.5f, 10});
        ExpectNear(centre, {0, 0, 0});
        // The card sits at its canvas place on screen through the camera.
        Rect onScreen = RectTransformUtility::ScreenRect(card->rectTransform(), cam);
        float s = cv->scaleFactor();
        // The card keeps its distance from the canvas's left edge, not from its middle. At 900 x
        // 1200 the factor is 0.625, so its centre is at x = 337.5 although the screen's middle is
        // at 450.
        EXPECT_NEAR(onScreen.width, 100 * s, 1e-2f);
        EXPECT_NEAR(onScreen.center().x, 540 * s, 1e-2f);
        EXPECT_NEAR(onScreen.center().y, 960 * s, 1e-2f);
        // The round trip needs the depth that WorldToScreenPoint leaves in z, here 3 + 10 = 13;
        // without it the point would come back on another plane.
        Vector3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint({1.5f, -2.25f, 3}));
        ExpectNear(back, {1.5f, -2.25f, 3});
    }
    // At the reference, a world unit is 100 pixels and the view is 19.2 units tall.
    Screen::SetSize(1080, 1920);
    // The orthographic size is half the view's height: 1920 / 100 / 2 = 9.6.
    EXPECT_NEAR(cam->orthographicSize(), 9.6f, 1e-4f);
    // One unit right and up of the centre is 540 + 100 and 960 + 100 pixels; z is the distance
    // from the camera.
    ExpectNear(cam->WorldToScreenPoint({1, 1, 0}), {640, 1060, 10});
}

TEST_F(CanvasTest, SortingOrderIsSixteenBitAndNestedCanvasesInheritUnlessOverriding) {
    // Orders out of range are clamped, not wrapped: cut to sixteen bits, 40000 would turn negative
    // and sort below everything.
    auto* root = MakeCanvas("root", 40000);
    Canvas* cv = root->GetComponent<Canvas>();
    EXPECT_EQ(cv->sortingOrder(), 32767);
    cv->SetSortingOrder(-70000);
    EXPECT_EQ(cv->sortingOrder(), -32768);
    cv->SetSortingOrder(300);
    auto* child = Box(root, "child", {0, 0, 1, 1})->AddComponent<Canvas>();
    // The child's own order is stored but hidden behind the root's 300 until overriding is
    // switched on, when the 5 shows without being set again.
    child->SetSortingOrder(5);
    EXPECT_FALSE(child->isRootCanvas());
    EXPECT_EQ(child->rootCanvas(), cv);
    EXPECT_EQ(child->sortingOrder(), 300);
    child->SetOverrideSorting(true);
    EXPECT_EQ(child->sortingOrder(), 5);
}

// The overlay pass comes after every other canvas, whatever their sorting
// orders; within each pass sorting order and hierarchy decide as before.
// Hit testing walks the same order from the top.
TEST_F(CanvasTest, OverlayPassCanvasesDrawAfterAndAreHitBeforeAllOthers) {
    // The orders span the whole range, with B at the very bottom, so a canvas rising above A can
    // be due to the overlay pass alone.
    auto* a = MakeCanvas("A", 32767);
    auto* b = MakeCanvas("B", -32768);
    auto* c = MakeCanvas("C", -5);
    Rect all{0, 0, 1080, 1920};
    ImageBox(a, "a", all);
    ImageBox(b, "b", all);
    ImageBox(c, "c", all);
    // A nested canvas drawing a batch of its own.
    auto* n = ImageBox(a, "n", all)->gameObject()->AddComponent<Canvas>();
    // No order is set for this canvas; the first case expects it between C at -5 and A at 32767.
    n->SetOverrideSorting(true);
    n->gameObject()->AddComponent<GraphicRaycaster>();
    std::map<std::string, Canvas*> canvases = {
        {"A", a->GetComponent<Canvas>()}, {"B", b->GetComponent<Canvas>()}, {"C", c->GetComponent<Canvas>()}, {"N", n}};
    // The overlay names are keys of the map above; an unknown one would insert a null canvas and
    // then be dereferenced. With B and C both in the pass, their orders still put B below C. With
    // N alone, the nested canvas leaves its parent's place and rises over A.
    struct Case {
        std::vector<std::string> overlay;
        std::vector<std::string> drawn;  // bottom first
    } cases[] = {
        {{}, {"B/b", "C/c", "A/n", "A/a"}},
        {{"B"}, {"C/c", "A/n", "A/a", "B/b"}},
        {{"B", "C"}, {"A/n", "A/a", "B/b", "C/c"}},
        {{"N"}, {"B/b", "C/c", "A/a", "A/n"}},
        {{"A", "N"}, {"B/b", "C/c", "A/n", "A/a"}},
    };
    for (const Case& k : cases) {
        std::string name;
        // The canvases are shared by all cases, so flags from the case before must be cleared
        // first.
        for (auto& [key, canvas] : canvases) canvas->SetOverlayPass(false);
        for (auto& key : k.overlay) {
            canvases[key]->SetOverlayPass(true);
            name += key + " ";
        }
        SCOPED_TRACE("overlay: " + name);
        std::vector<std::string> drawn;
        for (auto& cmd : Frame().commands) drawn.push_back(cmd.source);
        EXPECT_EQ(drawn, k.drawn);
        std::vector<RaycastResult> hits;
        // The point lies inside all four full-size images, so every one of them must be hit,
        // topmost first.
        EventSystem::Of(*world).RaycastAll({540, 960}, hits);
        std::vector<std::string> hit;
        for (auto& h : hits) hit.push_back(UiRenderService::PathOf(h.gameObject()->transform()));
        EXPECT_EQ(hit, std::vector<std::string>(k.drawn.rbegin(), k.drawn.rend()));
    }
}

TEST_F(CanvasTest, ViewportPointsAreScreenFractionsThroughTheCamera) {
    auto* cam = GameObject::Create("UI Camera")->AddComponent<Camera>();
    // Off the origin on purpose, so a conversion that left out the camera's position would fail.
    cam->transform()->SetPosition({1.5f, -2, -10});
    // At the reference a world unit is 100 pixels: the view is 10.8 x 19.2 units.
    ExpectNear(cam->ViewportToWorldPoint({0, 0, 10}), {1.5f - 5.4f, -2 - 9.6f, 0});
    // The right edge is 5.4 units from the centre, half height is the camera's own y, and depth 4
    // from z = -10 gives -6.
    ExpectNear(cam->ViewportToWorldPoint({1, 0.5f, 4}), {1.5f + 5.4f, -2, -6});
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{540, 960}, std::pair{900, 1200}}) {
        Screen::SetSize(w, h);
        ExpectNear(cam->ViewportToWorldPoint({0.5f, 0.5f, 10}), {1.5f, -2, 0});
        ExpectNear(cam->ViewportToWorldPoint({1, 1, 3}), cam->ScreenToWorldPoint({float(w), float(h), 3}));
        // Out through the viewport and back in pixels: at 900 x 1200, (0.25, 0.75) must come back
        // as (225, 900) with its depth of 10 unchanged.
        Vector3 screen = cam->WorldToScreenPoint(cam->ViewportToWorldPoint({0.25f, 0.75f, 10}));
        ExpectNear(screen, {0.25f * w, 0.75f * h, 10});
    }
}
