/*
 * Checks how the kit's graphics take presses, reshape their mesh and report frame times. The press
 * tests place nodes around the middle of the 1080 x 1920 screen and ask the driver what lies at a
 * point. The mesh test compares altered vertices with a plain copy taken beforehand, and the frame
 * rate test feeds made-up clock readings to the component, so no real time passes.
 */
#include "ScrollFixture.h"

#include "engine/core/AnimationCurve.h"
#include "engine/ui/UiDriver.h"
#include "engine/ui/widgets/Button.h"
#include "ui_kit/UICurved.h"
#include "ui_kit/UIEmpty.h"
#include "ui_kit/UIFlippable.h"
#include "ui_kit/UIForceRenderRate.h"
#include "ui_kit/UIRaycasts.h"

#include <string>
#include <vector>

using namespace engine;
using namespace Tarnwick::UI::UIs;

namespace {

class GraphicsTest : public spider::testing::ScrollFixture {};

std::string NameAt(UiDriver& ui, Vector2 p) {
    GameObject* hit = ui.HitAt(p);
    return hit ? hit->name() : "nothing";
}

}  // namespace

// The table's undo debounce switches the flag: off, presses must reach what lies below.
TEST_F(GraphicsTest, AnEmptyAreaCatchesPressesOnlyWhileItIsARaycastTarget) {
    // Created before the cover, so it lies under it as the earlier sibling, and the larger cover
    // hides it completely.
    GameObject* below = Node(canvas, "below", {0, 0}, {400, 400});
    below->AddComponent<Image>();
    int clicks = 0;
    below->AddComponent<Button>()->onClick.Add([&] { ++clicks; });
    auto* cover = Node(canvas, "cover", {0, 0}, {600, 600})->AddComponent<UIEmpty>();
    UiDriver ui(*world);
    ui.Step();
    struct Row {
        bool target;
        const char* hit;
        int clicks;
    };
    const Row rows[] = {{true, "cover", 0}, {false, "below", 1}, {true, "cover", 1}, {false, "below", 2}};
    // The rows share one scene and one click counter, so their order matters: the counts run 0, 1,
    // 1, 2, growing only while the cover lets presses through.
    for (const Row& row : rows) {
        cover->SetRaycastTarget(row.target);
        ui.Click("below");
        EXPECT_EQ(NameAt(ui, {540, 960}), row.hit) << row.target;
        EXPECT_EQ(clicks, row.clicks) << row.target;
    }
    EXPECT_EQ(cover->GetMesh().currentVertCount(), 0);  // it never draws
}

TEST_F(GraphicsTest, ARaycastsAreaCatchesPressesOnlyOverItsTargetChildren) {
    Node(canvas, "below", {0, 0}, {900, 400})->AddComponent<Image>();
    // With the row in the middle of the screen, x = 540, child a spans 140 to 340 and b spans 740
    // to 940. The points 240, 540 and 840 thus test a, the gap between them and b.
    GameObject* row = Node(canvas, "row", {0, 0}, {900, 200});
    Node(row, "a", {-300, 0}, {200, 200})->AddComponent<Image>()->SetRaycastTarget(false);
    Node(row, "b", {300, 0}, {200, 200})->AddComponent<Image>()->SetRaycastTarget(false);
    Node(row, "plain", {0, 0}, {200, 200});  // no graphic: skipped
    auto* area = row->AddComponent<UIRaycasts>();
    // The list is already filled when AddComponent returns, so the children have to exist before
    // the area is added. Their being no targets doesn't keep them out of it.
    EXPECT_EQ(area->graphics.size(), 2u);
    UiDriver ui(*world);
    ui.Step();
    // No child is a pointer target: everything passes through, over the children and between them.
    EXPECT_EQ(NameAt(ui, {240, 960}), "below");
    EXPECT_EQ(NameAt(ui, {540, 960}), "below");
    // The first graphic is a, in child order. Only the points over it change; b is still no
    // target, so 840 keeps passing through.
    area->graphics.front()->SetRaycastTarget(true);
    EXPECT_EQ(NameAt(ui, {240, 960}), "a");
    EXPECT_EQ(NameAt(ui, {540, 960}), "below");
    EXPECT_EQ(NameAt(ui, {840, 960}), "below");
}

TEST_F(GraphicsTest, MeshEffectsBendAndMirrorAboutTheRectangleNotThePivot) {
    Image* image = Node(canvas, "picture", {0, 0}, {200, 100})->AddComponent<Image>();
    image->rectTransform()->SetPivot({0, 0});  // the centre is (100, 50) in local space
    // A copy, not a reference, because the mesh is built again once effects are attached. With the
    // pivot in the corner, x runs from 0 to 200 and y from 0 to 100.
    const std::vector<UIVertex> plain = image->GetMesh().vertices();
    auto* flip = image->gameObject()->AddComponent<UIFlippable>();
    struct Row {
        bool horizontal, vertical;
    };
    // Mirroring about the centre sends x = 0 to 200, while mirroring about the pivot would leave
    // it at 0. The setters alone must bring the new mesh; the vertices aren't marked dirty here.
    for (const Row& row : {Row{false, false}, Row{true, false}, Row{false, true}, Row{true, true}}) {
        flip->SetHorizontal(row.horizontal);
        flip->SetVertical(row.vertical);
        const auto& verts = image->GetMesh().vertices();
        ASSERT_EQ(verts.size(), plain.size());
        for (std::size_t i = 0; i < verts.size(); ++i) {
            const Vector3 p = plain[i].position;
            EXPECT_FLOAT_EQ(verts[i].position.x, row.horizontal ? 200 - p.x : p.x);
            EXPECT_FLOAT_EQ(verts[i].position.y, row.vertical ? 100 - p.y : p.y);
        }
    }
    // The last row left both mirrors on, and they would disturb the bend checks, so the effect
    // goes at once.
    Object::DestroyImmediate(flip);

    auto* curved = image->gameObject()->AddComponent<UICurved>();
    struct Bend {
        AnimationCurve curve;
        float leftRise, rightRise;  // the rectangle's height is 100
    };
    const Bend bends[] = {
        {AnimationCurve{}, 0, 0},  // no keys: unchanged
        {AnimationCurve::Constant(0, 1, 0.5f), 50, 50},
        {AnimationCurve::Linear(0, 0, 1, 1), 0, 100},  // 0 at the left edge, 1 at the right, whatever the pivot
    };
    for (const Bend& bend : bends) {
        curved->curveForText = bend.curve;
        // The curve is a plain field, so assigning it can't announce the change; without this call
        // the mesh of the previous bend could be read again.
        image->SetVerticesDirty();
        const auto& verts = image->GetMesh().vertices();
        for (std::size_t i = 0; i < verts.size(); ++i) {
            const Vector3 p = plain[i].position;
            // A vertex not at x = 0 is taken to be on the right edge, which holds for a plain
            // image with vertices only at its sides. A curve value of 0.5 lifts by 0.5 * 100 = 50.
            EXPECT_FLOAT_EQ(verts[i].position.y, p.y + (p.x == 0 ? bend.leftRise : bend.rightRise)) << i;
        }
    }
}

TEST_F(GraphicsTest, TheFrameRateReadOutAveragesTheLastFiftyFrames) {
    auto* rate = Node(canvas, "fps", {0, 0}, {600, 200})->AddComponent<UIForceRenderRate>();
    float real = 1, game = 1;
    // Measure gets clock readings, not steps, and the clocks move on after it. A new pace
    // therefore shows only from the second call, which is why 26 calls give 25 samples of it.
    auto frames = [&](int n, float realStep, float gameStep) {
        for (int i = 0; i < n; ++i) {
            rate->Measure(real, game);
            real += realStep;
            game += gameStep;
        }
    };
    frames(51, 1 / 60.0f, 1 / 30.0f);  // the first frame only remembers; then 50 samples fill the history
    // A full history alone shows nothing; the text appears with the next call.
    EXPECT_EQ(rate->text(), "");
    frames(1, 1 / 60.0f, 1 / 30.0f);
    EXPECT_EQ(rate->text(), "Render FPS: 60.0 (16.7ms)\nGame FPS: 30.0 (33.3ms)");
    // Each frame measures the step since the one before: 25 more at the new pace
    // make half the window, (25/60 + 25/30) / 50 s per frame.
    frames(26, 1 / 30.0f, 1 / 30.0f);
    EXPECT_EQ(rate->text(), "Render FPS: 40.0 (25.0ms)\nGame FPS: 30.0 (33.3ms)");
    // The last 25 samples are all 1/30 s, so any 10 of the newest average 30 frames a second, with
    // no trace of the 1/60 s ones.
    rate->Rate = 10;  // a shorter window keeps the newest frames
    frames(1, 1 / 30.0f, 1 / 30.0f);
    EXPECT_EQ(rate->text(), "Render FPS: 30.0 (33.3ms)\nGame FPS: 30.0 (33.3ms)");
}
