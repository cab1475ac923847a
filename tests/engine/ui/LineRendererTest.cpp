#include "engine/ui/canvas/LineRenderer.h"
#include "UiFixture.h"

#include <cmath>

using namespace engine;

namespace {

class LineRendererTest : public spider::testing::UiFixture {
protected:
    LineRenderer* Line(std::vector<Vector3> points) {
        auto* line = Box(MakeCanvas("c"), "line", {0, 0, 100, 100})->AddComponent<LineRenderer>();
        line->SetPositions(std::move(points));
        return line;
    }
    static Vector2 At(const VertexHelper& mesh, int i) {
        const Vector3 p = mesh.vertices()[static_cast<std::size_t>(i)].position;
        return {p.x, p.y};
    }
};

}  // namespace

TEST_F(LineRendererTest, AStraightLineIsAStripThatTapersAndShadesAlongItsLength) {
    LineRenderer* line = Line({{0, 0, 0}, {100, 0, 0}, {300, 0, 0}});
    line->SetStartWidth(20);
    line->SetEndWidth(4);
    line->SetStartColor(Color::red());
    line->SetEndColor(Color::blue());
    const VertexHelper& mesh = line->GetMesh();
    ASSERT_EQ(mesh.currentVertCount(), 6);
    EXPECT_EQ(mesh.currentIndexCount(), 12);  // two quads
    // A third of the way along (by length): width 20 - 16 / 3, colour a third towards blue.
    const float w = 20 - 16 / 3.0f;
    EXPECT_NEAR(At(mesh, 2).y, w / 2, 1e-4);
    EXPECT_NEAR(At(mesh, 3).y, -w / 2, 1e-4);
    EXPECT_NEAR(mesh.vertices()[2].color.b, 1 / 3.0f, 1e-4);
    EXPECT_EQ(At(mesh, 0), (Vector2{0, 10}));
    EXPECT_EQ(At(mesh, 5), (Vector2{300, -2}));
    EXPECT_TRUE(line->raycastTarget() == false);
}

TEST_F(LineRendererTest, BendsKeepTheWidthAndSharpOnesAreCapped) {
    // A right angle: the corner lies sqrt(2) half widths out, on the bisector.
    const VertexHelper& square = Line({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}})->GetMesh();
    EXPECT_NEAR(At(square, 2).x, 95, 1e-3);
    EXPECT_NEAR(At(square, 2).y, 5, 1e-3);
    // Nearly turning back: the corner would fly out; it stops at twice the half width.
    const VertexHelper& sharp = Line({{0, 0, 0}, {100, 0, 0}, {0, 1, 0}})->GetMesh();
    EXPECT_LE((At(sharp, 2) - Vector2{100, 0}).magnitude(), 10 + 1e-3);
}

TEST_F(LineRendererTest, FewerThanTwoPointsDrawNothingAndALoopCloses) {
    LineRenderer* line = Line({{5, 5, 0}});
    EXPECT_EQ(line->GetMesh().currentVertCount(), 0);
    line->SetPositionCount(4);
    line->SetPosition(1, {100, 0, 0});
    line->SetPosition(2, {100, 100, 0});
    line->SetPosition(3, {0, 100, 0});
    line->SetPosition(9, {7, 7, 7});  // out of range: ignored
    EXPECT_EQ(line->GetPosition(9), (Vector3{}));
    EXPECT_EQ(line->GetPosition(0), (Vector3{5, 5, 0}));
    line->SetLoop(true);
    EXPECT_EQ(line->GetMesh().currentIndexCount(), 4 * 6);  // four sides
}
